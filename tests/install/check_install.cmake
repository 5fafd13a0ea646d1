# Installs the build into a fresh prefix and checks what a user gets: both
# programs and kvdisk, the manual pages, and drive A with its marker files,
# the fifty recognition lists, the readings disk and the links to the
# programs, which a copy of the folder keeps; and no lintian overrides,
# which only the Debian package has.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(disk ${PREFIX}/share/kestrave/disk-a)
set(wanted bin/kvtrain bin/kvrept bin/kvdisk share/kestrave/disk-a/kvrx1 share/kestrave/disk-a/kvrx2
           lib/kestrave/modules/kestrave_markup_books.so lib/kestrave/modules/kestrave_latin_letters.so
           lib/kestrave/modules/kestrave_wordnet.so
           share/man/man1/kvtrain.1.gz share/man/man1/kvrept.1.gz share/man/man1/kvdisk.1.gz
           share/doc/kestrave/kestrave-manual.pdf share/doc/kestrave/kestrave-manual-a4.pdf
           share/doc/kestrave/kestrave-manual-letter.pdf share/doc/kestrave/copyright share/doc/kestrave/changelog.gz)
foreach(n RANGE 1 10)
  list(APPEND wanted share/kestrave/disk-a/ch${n})
endforeach()
foreach(n RANGE 1 20)
  list(APPEND wanted share/kestrave/disk-a/w${n} share/kestrave/disk-a/phr${n})
endforeach()
foreach(f ${wanted})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
# Lintian's overrides are for the Debian package only, not a user's prefix.
foreach(f share/lintian/overrides/kestrave share/lintian)
  if(EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "installed outside the package: ${f}")
  endif()
endforeach()
# The links lead to the programs also from a copy of drive A made with
# `cp -a` elsewhere, as a teacher makes a readings disk for a class.
set(copy ${PREFIX}/class-disk)
execute_process(COMMAND cp -a ${disk} ${copy} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cp -a of drive A failed")
endif()
foreach(folder ${disk} ${copy})
  foreach(link KVTRAIN.EXE KVREPT.EXE)
    if(NOT IS_SYMLINK ${folder}/${link})
      message(FATAL_ERROR "${folder}/${link} is not a link")
    endif()
    file(REAL_PATH ${folder}/${link} target)
    string(TOLOWER ${link} program)
    string(REPLACE ".exe" "" program ${program})
    file(REAL_PATH ${PREFIX}/bin/${program} installed)
    if(NOT target STREQUAL installed)
      message(FATAL_ERROR "${folder}/${link} does not lead to ${installed}: ${target}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
