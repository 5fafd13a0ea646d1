# Terminal tests: the installed programs in tmux, every one from this list.
# A name whose file is missing, or a test file not in the list, stops the
# configure: no test drops out of the suite unnoticed.
find_program(PYTHON3 python3 REQUIRED)
# A slow disk for the signal tests, loaded into the trainer with LD_PRELOAD.
add_library(slow_disk MODULE ${CMAKE_CURRENT_LIST_DIR}/slow_disk.cpp)
target_link_libraries(slow_disk PRIVATE ${CMAKE_DL_LIBS})

# Each entry: the name (test_NAME.py) and the timeout in seconds of each of
# its tests. The longest first: with no times measured yet (a clean clone)
# the tests start in this order.
set(terminal_tests
    readings 120
    reading 120
    reading_list 120
    signals 120
    crash_safety 120
    drills 120
    recognition 120
    terminal_changes 120
    ctrl_c 120
    own_book 120
    own_quizzes 120
    kvdisk 120
    eye_exercise 120
    data_disk_gone 120
    report 120
    data_disk_use 120
    dates 120
    menus 120
    terminal_use 120
    student 120
    terminal_habits 120
    printer 120
    window_size 120
    startup 120)

# A test file may hold parts (see run_terminal_test in kestrave_install.py):
# each part is a test of its own, terminal_NAME_PART, so the long files run
# side by side. The parts come from the files themselves (list_parts.py, one
# process for all), and the configure runs again when a file changes, so no
# part drops out either.
set(listed_files)
set(listed_names)
list(LENGTH terminal_tests entries)
math(EXPR last "${entries} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET terminal_tests ${i} test)
  set(file ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "terminal test ${test}: ${file} is missing")
  endif()
  list(APPEND listed_files ${file})
  list(APPEND listed_names ${test})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${listed_files}
                                                              ${CMAKE_CURRENT_LIST_DIR}/kestrave_install.py)
execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/list_parts.py ${listed_files}
                OUTPUT_VARIABLE listed_parts RESULT_VARIABLE listed ERROR_VARIABLE why)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "the terminal tests could not name their parts: ${why}")
endif()
cmake_language(EVAL CODE "${listed_parts}")

foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET terminal_tests ${i} test)
  list(GET terminal_tests ${j} timeout)
  set(file ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py)
  if(NOT DEFINED terminal_parts_${test})
    message(FATAL_ERROR "terminal test ${test}: no parts listed for ${file}")
  endif()
  set(terminal_${test}_tests)
  if(terminal_parts_${test})
    foreach(part ${terminal_parts_${test}})
      add_test(NAME terminal_${test}_${part} COMMAND ${PYTHON3} ${file} ${PROJECT_BINARY_DIR} ${part})
      list(APPEND terminal_${test}_tests terminal_${test}_${part})
    endforeach()
  else()
    add_test(NAME terminal_${test} COMMAND ${PYTHON3} ${file} ${PROJECT_BINARY_DIR})
    set(terminal_${test}_tests terminal_${test})
  endif()
  set_tests_properties(${terminal_${test}_tests} PROPERTIES LABELS terminal TIMEOUT ${timeout})
endforeach()

file(GLOB present_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.py)
foreach(file ${present_files})
  if(NOT file IN_LIST listed_files)
    message(FATAL_ERROR "${file} is not in the list of terminal tests in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()

set_tests_properties(${terminal_signals_tests} PROPERTIES ENVIRONMENT "KESTRAVE_TEST_SLOW_DISK=$<TARGET_FILE:slow_disk>")
