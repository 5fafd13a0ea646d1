# Copies the disk files into DEST and links the programs of PROGRAMS (the
# build's bin/) by their absolute paths.
# The lists come joined by "|".
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" LINKS "${LINKS}")
file(MAKE_DIRECTORY ${DEST})
foreach(f ${FILES})
  file(COPY ${f} DESTINATION ${DEST})
endforeach()
foreach(link ${LINKS})
  string(REPLACE "=" ";" parts "${link}")
  list(GET parts 0 name)
  list(GET parts 1 program)
  file(REMOVE ${DEST}/${name})
  file(CREATE_LINK ${PROGRAMS}/${program} ${DEST}/${name} SYMBOLIC)
endforeach()
