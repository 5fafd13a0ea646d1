# kvdisk's modules, loaded when a command first needs them, through the
# program itself.
if(TARGET kvdisk)
  find_program(PYTHON3 python3 REQUIRED)
  add_test(NAME kvdisk_modules
           COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/modules_test.py $<TARGET_FILE:kvdisk>
                   ${PROJECT_BINARY_DIR}/${KESTRAVE_MODULE_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(kvdisk_modules PROPERTIES TIMEOUT 120)
endif()
