# The fuzz runner puts the fake machine's drives in memory (TMPDIR set to
# MEMORY_DIR) only where a folder can be made there: with a folder that
# takes one, the target sees TMPDIR set to it; with a folder that takes
# none (/proc, as a /dev/shm this user may not write), the target runs
# with the TMPDIR it was given.
#   cmake -DRUNNER=run_fuzz_target.cmake -DWORK=dir -P memory_folder_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/seeds" "${WORK}/shm" "${WORK}/given")
# A target that only says which TMPDIR it was given.
file(WRITE "${WORK}/target" "#!/bin/sh\necho \"TMPDIR=$TMPDIR\"\n")
file(CHMOD "${WORK}/target" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

foreach(case "writable;${WORK}/shm" "not-writable;/proc")
  list(GET case 0 name)
  list(GET case 1 memory_dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${WORK}/given"
                          ${CMAKE_COMMAND} -DTARGET=${WORK}/target -DSEEDS=${WORK}/seeds -DWORK=${WORK}/${name}/work
                          -DFINDINGS=${WORK}/${name}/findings -DSECONDS=0 -DMEMORY_DIR=${memory_dir} -P ${RUNNER}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the runner failed: ${out}")
  endif()
  file(READ "${WORK}/${name}/work-0s.log" log)
  if(name STREQUAL "writable")
    set(wanted "TMPDIR=${WORK}/shm\n")
  else()
    set(wanted "TMPDIR=${WORK}/given\n")
  endif()
  if(NOT log STREQUAL wanted)
    message(FATAL_ERROR "${name}: the target saw \"${log}\", not \"${wanted}\"")
  endif()
endforeach()
# The runner's trial folder is gone again.
file(GLOB left "${WORK}/shm/*")
if(left)
  message(FATAL_ERROR "left in the memory folder: ${left}")
endif()
file(REMOVE_RECURSE "${WORK}")
