# The printed manual: groff ms sources in this folder, with the readings
# 11 to 20 that make_readings_disk writes into the build tree, typeset for
# both paper sizes as share/doc/kestrave/kestrave-manual-letter.pdf and
# kestrave-manual-a4.pdf of the build tree, with kestrave-manual.pdf the
# one of KESTRAVE_PAPER; all three are installed into share/doc/kestrave/.
option(KESTRAVE_MANUAL "Typeset the printed manual (needs groff with its PDF output, gropdf)" ON)
if(NOT KESTRAVE_MANUAL)
  return()
endif()

find_program(KESTRAVE_GROFF groff)
find_program(KESTRAVE_GROPDF gropdf)
if(NOT KESTRAVE_GROFF OR NOT KESTRAVE_GROPDF)
  message(FATAL_ERROR "The manual needs groff and gropdf (Debian package groff; "
                      "tools/install-packages.sh build installs it), or configure with -DKESTRAVE_MANUAL=OFF")
endif()

# The paper the plain kestrave-manual.pdf is set on: the building
# system's paper size (paperconf, else /etc/papersize), US Letter when it
# is neither A4 nor known.
if(NOT DEFINED KESTRAVE_PAPER)
  set(system_paper "")
  find_program(KESTRAVE_PAPERCONF paperconf)
  if(KESTRAVE_PAPERCONF)
    execute_process(COMMAND ${KESTRAVE_PAPERCONF} OUTPUT_VARIABLE system_paper OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  elseif(EXISTS /etc/papersize)
    file(STRINGS /etc/papersize system_paper REGEX "^[^#]" LIMIT_COUNT 1)
  endif()
  string(STRIP "${system_paper}" system_paper)
  string(TOLOWER "${system_paper}" system_paper)
  set(default_paper letter)
  if(system_paper STREQUAL "a4")
    set(default_paper a4)
  endif()
endif()
set(KESTRAVE_PAPER ${default_paper} CACHE STRING "The paper size of the manual kestrave-manual.pdf: letter or a4")
set_property(CACHE KESTRAVE_PAPER PROPERTY STRINGS letter a4)
if(NOT KESTRAVE_PAPER MATCHES "^(letter|a4)$")
  message(FATAL_ERROR "KESTRAVE_PAPER is letter or a4, not \"${KESTRAVE_PAPER}\"")
endif()

set(manual_dir ${PROJECT_SOURCE_DIR}/manual)
file(GLOB manual_sources CONFIGURE_DEPENDS ${manual_dir}/*.ms)
set(manual_out ${PROJECT_BINARY_DIR}/share/doc/kestrave)
set(KESTRAVE_MANUAL_PDF ${manual_out}/kestrave-manual.pdf CACHE INTERNAL "")
get_filename_component(manual_readings_dir ${KESTRAVE_MANUAL_READINGS} DIRECTORY)

set(manual_pdfs)
foreach(paper letter a4)
  set(pdf ${manual_out}/kestrave-manual-${paper}.pdf)
  add_custom_command(
    OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${KESTRAVE_GROFF} -DMAIN=${manual_dir}/kestrave-manual.ms
            -DINCLUDE_DIRS=${manual_dir}|${manual_readings_dir} -DPAPER=${paper} -DOUTPUT=${pdf}
            -P ${manual_dir}/typeset_manual.cmake
    DEPENDS ${manual_sources} ${KESTRAVE_MANUAL_READINGS} ${manual_dir}/typeset_manual.cmake
    COMMENT "Typesetting the manual (${paper})"
    VERBATIM)
  list(APPEND manual_pdfs ${pdf})
endforeach()
add_custom_command(
  OUTPUT ${KESTRAVE_MANUAL_PDF}
  COMMAND ${CMAKE_COMMAND} -E copy ${manual_out}/kestrave-manual-${KESTRAVE_PAPER}.pdf ${KESTRAVE_MANUAL_PDF}
  DEPENDS ${manual_out}/kestrave-manual-${KESTRAVE_PAPER}.pdf
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${KESTRAVE_MANUAL_PDF} ${manual_pdfs})

install(FILES ${KESTRAVE_MANUAL_PDF} ${manual_pdfs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
