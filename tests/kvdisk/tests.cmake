# kvdisk: a student's own readings made and checked by the code that makes
# and checks the bundled disk, and the progress records exported.
if(TARGET kestrave_kvdisk)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KESTRAVE_KVDISK_FIXTURE_LIBS REQUIRED IMPORTED_TARGET libzip cairo fontconfig)
  add_executable(kvdisk_tests
    ${CMAKE_CURRENT_LIST_DIR}/book_commands_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/books/fixture_books.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bundled_disk_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/disk_update_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drive_a_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/made_quizzes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/new_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plain_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_chart_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_summary_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/switch_test.cpp
  )
  target_include_directories(kvdisk_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/readings-content
    ${PROJECT_SOURCE_DIR}/tests/books)
  # cairo to read the charts' PNG back, fontconfig to empty its caches at the end.
  pkg_check_modules(KVDISK_TESTS_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  target_link_libraries(kvdisk_tests PRIVATE kestrave_kvdisk PkgConfig::CAIRO PkgConfig::KVDISK_TESTS_FONTCONFIG
    PkgConfig::KESTRAVE_KVDISK_FIXTURE_LIBS
    GTest::gtest_main)
  target_compile_definitions(kvdisk_tests PRIVATE KESTRAVE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kestrave_gtest_tests(kvdisk_tests TIMEOUT 180)
endif()
