# The suite itself: every test has a time limit, and a test past its limit
# fails alone.
find_program(PYTHON3 python3 REQUIRED)
add_test(NAME suite_time_limits
         COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/time_limits_test.py ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
# It builds a small test program of its own: started early.
set_tests_properties(suite_time_limits PROPERTIES TIMEOUT 300 COST 200)
