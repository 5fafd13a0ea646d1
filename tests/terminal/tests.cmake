# Terminal tests: the installed programs in tmux.
find_program(PYTHON3 python3 REQUIRED)
# A slow disk for the signal tests, loaded into the trainer with LD_PRELOAD.
add_library(slow_disk MODULE ${CMAKE_CURRENT_LIST_DIR}/slow_disk.cpp)
target_link_libraries(slow_disk PRIVATE ${CMAKE_DL_LIBS})
foreach(test startup menus student printer window_size dates terminal_use signals kvdisk report reading data_disk_gone ctrl_c
            crash_safety terminal_changes terminal_habits)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py)
    add_test(NAME terminal_${test}
             COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py ${PROJECT_BINARY_DIR})
    set_tests_properties(terminal_${test} PROPERTIES LABELS terminal TIMEOUT 120)
  endif()
endforeach()
if(TEST terminal_signals)
  # Each signal on each screen: longer than the others.
  set_tests_properties(terminal_signals PROPERTIES ENVIRONMENT "KESTRAVE_TEST_SLOW_DISK=$<TARGET_FILE:slow_disk>"
                       TIMEOUT 300)
endif()
# Twenty kills, each after a stored result or two.
set_tests_properties(terminal_crash_safety PROPERTIES TIMEOUT 300)
# The readings run a whole window reading in real time.
add_test(NAME terminal_readings
         COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_readings.py ${PROJECT_BINARY_DIR})
set_tests_properties(terminal_readings PROPERTIES LABELS terminal TIMEOUT 300)
