# What `cmake --install` leaves for a user.
if(TARGET kvtrain AND TARGET kvrept)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                   -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
endif()

# ./run.sh and the install steps on a machine without the test packages,
# in a clean build folder of their own.
add_test(NAME run_sh_without_test_packages
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_sh_without_test_packages.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set_tests_properties(run_sh_without_test_packages PROPERTIES LABELS install TIMEOUT 900)
