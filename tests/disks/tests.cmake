# The disks: the recognition lists and the reading and quiz files as the
# programs load them, the program disk's generator and the disk checker.
if(TARGET kestrave_disk_check AND TARGET kestrave_disk_maker)
  add_executable(disk_tests
    ${CMAKE_CURRENT_LIST_DIR}/disk_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_disk_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reading_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recognition_list_test.cpp
  )
  target_link_libraries(disk_tests PRIVATE kestrave_disk_check kestrave_disk_maker kestrave_platform_fake GTest::gtest_main)
  target_compile_definitions(disk_tests PRIVATE KESTRAVE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kestrave_gtest_tests(disk_tests TIMEOUT 120)

  add_test(NAME check_bundled_program_disk COMMAND check_disk ${PROJECT_SOURCE_DIR}/content/program-disk)
  set_tests_properties(check_bundled_program_disk PROPERTIES TIMEOUT 60)
  if(EXISTS ${PROJECT_SOURCE_DIR}/content/readings-disk/r1)
    add_test(NAME check_bundled_readings_disk COMMAND check_disk ${PROJECT_SOURCE_DIR}/content/readings-disk)
    # Drive A as the build assembles it: both disks in one folder.
    add_test(NAME check_assembled_drive_a COMMAND check_disk ${KESTRAVE_BUILD_DISK_A})
    set_tests_properties(check_bundled_readings_disk check_assembled_drive_a PROPERTIES TIMEOUT 60)
  endif()
endif()
