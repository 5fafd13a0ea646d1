# Terminal tests: the installed programs in tmux.
find_program(PYTHON3 python3 REQUIRED)
foreach(test startup menus student printer window_size dates terminal_use)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py)
    add_test(NAME terminal_${test}
             COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_${test}.py ${PROJECT_BINARY_DIR})
    set_tests_properties(terminal_${test} PROPERTIES LABELS terminal TIMEOUT 120)
  endif()
endforeach()
