# The skill builders and drills on the fake machine: the recognition
# drills, the eye exercise and the reading drills.
add_executable(skills_tests
  ${CMAKE_CURRENT_LIST_DIR}/eye_exercise_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading_drills_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recognition_drill_test.cpp
)
target_include_directories(skills_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(skills_tests PRIVATE KESTRAVE_PROGRAM_DISK="${PROJECT_SOURCE_DIR}/content/program-disk")
target_link_libraries(skills_tests PRIVATE kestrave_trainer kestrave_skills kestrave_platform_fake GTest::gtest_main)
kestrave_gtest_tests(skills_tests TIMEOUT 60)
# Their terminal tests are in the list of tests/terminal/tests.cmake.
