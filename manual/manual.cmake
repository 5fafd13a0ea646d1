# The printed manual: groff ms sources in this folder, with the readings
# 11 to 20 that make_readings_disk writes into the build tree, typeset as
# share/doc/kestrave/kestrave-manual.pdf of the build tree and installed
# into share/doc/kestrave/.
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

set(manual_dir ${PROJECT_SOURCE_DIR}/manual)
file(GLOB manual_sources CONFIGURE_DEPENDS ${manual_dir}/*.ms)
set(KESTRAVE_MANUAL_PDF ${PROJECT_BINARY_DIR}/share/doc/kestrave/kestrave-manual.pdf CACHE INTERNAL "")
get_filename_component(manual_readings_dir ${KESTRAVE_MANUAL_READINGS} DIRECTORY)

add_custom_command(
  OUTPUT ${KESTRAVE_MANUAL_PDF}
  COMMAND ${CMAKE_COMMAND} -DGROFF=${KESTRAVE_GROFF} -DMAIN=${manual_dir}/kestrave-manual.ms
          -DINCLUDE_DIRS=${manual_dir}|${manual_readings_dir} -DOUTPUT=${KESTRAVE_MANUAL_PDF}
          -P ${manual_dir}/typeset_manual.cmake
  DEPENDS ${manual_sources} ${KESTRAVE_MANUAL_READINGS} ${manual_dir}/typeset_manual.cmake
  COMMENT "Typesetting the manual"
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${KESTRAVE_MANUAL_PDF})

install(FILES ${KESTRAVE_MANUAL_PDF} DESTINATION ${CMAKE_INSTALL_DOCDIR})
