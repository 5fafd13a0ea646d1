# The report program's table and graph on the fake machine.
add_executable(report_tests
  ${CMAKE_CURRENT_LIST_DIR}/graph_bars_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_printout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/one_drive_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_graph_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_printout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/way_out_test.cpp
)
target_include_directories(report_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(report_tests PRIVATE kestrave_report kestrave_platform_fake GTest::gtest_main)
kestrave_gtest_tests(report_tests TIMEOUT 60)
