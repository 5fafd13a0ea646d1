# Every C++ source file as the tree's .clang-format writes it.
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
  set(CLANG_FORMAT clang-format)  # the check says it is missing
endif()
add_test(NAME format COMMAND ${PROJECT_SOURCE_DIR}/tools/check-format.sh)
set_tests_properties(format PROPERTIES ENVIRONMENT "CLANG_FORMAT=${CLANG_FORMAT}" TIMEOUT 120)
