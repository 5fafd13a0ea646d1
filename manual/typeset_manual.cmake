# Typesets the manual: groff -ms -Tpdf on MAIN, with the folders of
# INCLUDE_DIRS ("|"-separated) searched by its .so requests, on PAPER
# (letter or a4), into OUTPUT.
# Any warning of groff fails the build, so that a broken request or a
# missing include cannot slip into the printed manual unseen.
string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
set(include_args)
foreach(dir ${include_dirs})
  list(APPEND include_args -I ${dir})
endforeach()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(
  COMMAND ${GROFF} -ms -Tpdf -dpaper=${PAPER} -P-p${PAPER} -ww ${include_args} ${MAIN}
  OUTPUT_FILE ${OUTPUT}.new
  ERROR_VARIABLE messages
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "groff could not typeset the manual cleanly (status ${status}):\n${messages}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
