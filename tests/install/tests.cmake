# What `cmake --install` leaves for a user.
if(TARGET kvtrain AND TARGET kvrept)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                   -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
endif()
