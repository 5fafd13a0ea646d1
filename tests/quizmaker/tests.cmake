# The question maker: the quizzes of a student's own reading checked
# against the text on readings of several kinds, and the word classes.
if(TARGET kestrave_quiz_maker)
  add_executable(quizmaker_tests
    ${CMAKE_CURRENT_LIST_DIR}/quiz_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_classes_test.cpp
  )
  target_link_libraries(quizmaker_tests PRIVATE kestrave_quiz_maker GTest::gtest_main)
  target_compile_definitions(quizmaker_tests PRIVATE KESTRAVE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kestrave_gtest_tests(quizmaker_tests TIMEOUT 180)
endif()
