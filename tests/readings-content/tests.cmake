# The readings disk and the manual's readings: the generator's rules, the
# committed disk against its sources, and every file of the disk through
# the trainer's own loaders, its word counts against the manual's text.
if(TARGET kestrave_readings_disk_maker AND TARGET kestrave_readings)
  add_executable(readings_content_tests
    ${CMAKE_CURRENT_LIST_DIR}/disk_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readings_disk_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/source_rules_test.cpp
  )
  target_link_libraries(readings_content_tests PRIVATE
    kestrave_readings_disk_maker kestrave_readings kestrave_platform_fake GTest::gtest_main)
  target_compile_definitions(readings_content_tests PRIVATE
    KESTRAVE_READINGS_SOURCE_DIR="${KESTRAVE_READINGS_SOURCE_DIR}"
    KESTRAVE_READINGS_DISK_DIR="${KESTRAVE_READINGS_DISK_DIR}"
    KESTRAVE_MANUAL_READINGS="${KESTRAVE_MANUAL_READINGS}")
  # The manual's readings must be made before the tests count their words.
  add_dependencies(readings_content_tests manual_readings)
  kestrave_gtest_tests(readings_content_tests TIMEOUT 60)
endif()
