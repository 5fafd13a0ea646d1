# The one way a GoogleTest program's tests are registered: each test a
# ctest test of its own, with a time limit fitting the program's slowest
# test in the slowest build (the sanitizers' on two processors) with room
# to spare. A test that never ends then fails alone once its time is up,
# and the suite goes on, instead of holding everything for ctest's default
# of 25 minutes.
include(GoogleTest)

function(kestrave_gtest_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "kestrave_gtest_tests(${target}): give its tests a TIMEOUT in seconds")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()
