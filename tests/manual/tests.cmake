# The printed manual in A4 and US Letter, and the pages of readings 11 to
# 20 that the README and kvtrain's manual page give for each.
find_program(KESTRAVE_PDFTOTEXT pdftotext)
find_program(KESTRAVE_PDFINFO pdfinfo)
find_program(PYTHON3 python3 REQUIRED)
if(TARGET manual AND KESTRAVE_PDFTOTEXT AND KESTRAVE_PDFINFO)
  add_test(NAME manual_readings_pages
           COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/readings_pages_test.py ${PROJECT_SOURCE_DIR}/README.md
                   ${PROJECT_BINARY_DIR}/share/doc/kestrave ${KESTRAVE_PAPER} ${PROJECT_SOURCE_DIR}/man/kvtrain.1)
  set_tests_properties(manual_readings_pages PROPERTIES TIMEOUT 60)
endif()
