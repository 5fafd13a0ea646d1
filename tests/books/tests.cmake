# A student's own books read into prose, from fixture books the tests make:
# EPUBs packed with libzip, PDFs drawn with cairo, HTML and Markdown texts;
# and from books made the way real books are (pdf_fixtures/: pdflatex and
# groff, by make_pdfs.py, kept as files), compared with their source.
if(TARGET kestrave_books)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KESTRAVE_FIXTURE_LIBS REQUIRED IMPORTED_TARGET libzip cairo fontconfig poppler-glib hunspell)
  add_executable(books_tests
    ${CMAKE_CURRENT_LIST_DIR}/books_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/book_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dictionary_subset_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fixture_books.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pdf_fixture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/markup_fixture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pandoc_tables_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/style_sheet_test.cpp
  )
  target_compile_definitions(books_tests PRIVATE KESTRAVE_PDF_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/pdf_fixtures")
  target_include_directories(books_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/readings-content)
  target_link_libraries(books_tests PRIVATE kestrave_books PkgConfig::KESTRAVE_FIXTURE_LIBS GTest::gtest_main)
  target_compile_definitions(books_tests PRIVATE KESTRAVE_MARKUP_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/markup_fixtures")
  kestrave_gtest_tests(books_tests TIMEOUT 60)
endif()
