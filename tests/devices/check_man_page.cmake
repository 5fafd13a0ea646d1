# Formats one manual page with groff's man macros and every warning on;
# any warning, error or failure fails the test.
if(NOT GROFF)
  message(FATAL_ERROR "groff is not installed (Debian package groff-base)")
endif()
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "no manual page ${PAGE}")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z "${PAGE}"
  RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} (status ${status}):\n${messages}")
endif()
