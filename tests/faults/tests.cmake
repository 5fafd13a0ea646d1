# Faults of the drives and the printer at every point where either program
# writes or prints, on the fake machine.
add_executable(fault_tests
  ${CMAKE_CURRENT_LIST_DIR}/fault_injection_test.cpp
)
target_include_directories(fault_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(fault_tests PRIVATE kestrave_trainer kestrave_report kestrave_readings kestrave_skills
  kestrave_platform_fake GTest::gtest_main)
kestrave_gtest_tests(fault_tests TIMEOUT 60)
