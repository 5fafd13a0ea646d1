# What `cmake --install` leaves for a user.
if(TARGET kvtrain AND TARGET kvrept)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                   -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
  set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
endif()

# ./run.sh and the install steps on a machine without the test packages,
# in a clean build folder of their own.
add_test(NAME run_sh_without_test_packages
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_sh_without_test_packages.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
# A build of its own: the longest test, started first when tests run side
# by side (ctest starts the costliest first).
set_tests_properties(run_sh_without_test_packages PROPERTIES LABELS install TIMEOUT 900 COST 1000)

# tools/install-packages.sh against a root folder of the test's own: the
# states that count as installed, and the waits for apt's locks.
find_program(KESTRAVE_APT_GET apt-get)
find_program(KESTRAVE_DPKG_QUERY dpkg-query)
find_program(PYTHON3 python3 REQUIRED)
if(KESTRAVE_APT_GET AND KESTRAVE_DPKG_QUERY)
  add_test(NAME install_packages_script
           COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/install_packages_test.py
                   ${PROJECT_SOURCE_DIR}/tools/install-packages.sh)
  set_tests_properties(install_packages_script PROPERTIES LABELS install TIMEOUT 300)
endif()
