# Compresses IN into OUT with gzip -9n (no name or time stamp inside, so
# the same file gives the same bytes), as Debian compresses manual pages
# and changelogs.
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
execute_process(COMMAND gzip -9nc ${IN} OUTPUT_FILE ${OUT}.new RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.new)
  message(FATAL_ERROR "gzip could not compress ${IN} (status ${status})")
endif()
file(RENAME ${OUT}.new ${OUT})
