# How the programs wait, on the fake machine's exact virtual clock: each
# wait sleeps until something can change and no longer, and the paced
# lines keep one running time.
add_executable(timing_tests
  ${CMAKE_CURRENT_LIST_DIR}/idle_waits_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pacing_test.cpp
)
target_include_directories(timing_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(timing_tests PRIVATE kestrave_trainer kestrave_reading_exercises kestrave_skills kestrave_platform_fake GTest::gtest_main)
kestrave_gtest_tests(timing_tests TIMEOUT 60)
