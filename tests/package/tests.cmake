# The Debian package: built with the package target, its files, control
# fields and desktop entry inspected; as root, installed into the system,
# started by a new user in tmux and removed again.
find_program(PYTHON3 python3 REQUIRED)
find_program(KESTRAVE_DPKG_DEB dpkg-deb)
if(KESTRAVE_DPKG_DEB AND TARGET kvtrain AND TARGET kvrept AND NOT KESTRAVE_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_package.py ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(debian_package PROPERTIES LABELS "package;terminal" TIMEOUT 300 COST 500)
endif()
