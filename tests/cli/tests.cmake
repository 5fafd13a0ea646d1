# The programs' command line and settings.
if(TARGET kvtrain AND TARGET kvrept)
  add_test(NAME command_line COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_test.sh $<TARGET_FILE:kvtrain> $<TARGET_FILE:kvrept>)
  set_tests_properties(command_line PROPERTIES TIMEOUT 60)
endif()
