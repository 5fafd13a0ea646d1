# Runs one fuzz target. SECONDS 0: each kept input once. Otherwise for that
# many seconds, starting from the kept inputs, new inputs going to WORK and
# a finding to FINDINGS. The summary line tells executions and coverage; a
# finding fails the run and shows the end of the target's report.
#   cmake -DTARGET=exe -DSEEDS=dir [-DREGRESSIONS=dir] -DWORK=dir -DFINDINGS=dir -DSECONDS=n
#         [-DMEMORY_DIR=dir] -P run_fuzz_target.cmake
get_filename_component(name "${WORK}" NAME)
file(MAKE_DIRECTORY "${WORK}" "${FINDINGS}")
set(log "${WORK}/../${name}-${SECONDS}s.log")
set(inputs "${SEEDS}")
if(REGRESSIONS)
  list(APPEND inputs "${REGRESSIONS}")
endif()

# The fake machine's drives are temporary folders: in memory (MEMORY_DIR,
# /dev/shm) when this user may make a folder there, else where TMPDIR says.
if(NOT DEFINED MEMORY_DIR)
  set(MEMORY_DIR /dev/shm)
endif()
set(run "")
execute_process(COMMAND mktemp -d "${MEMORY_DIR}/kestrave-fuzz-XXXXXX" RESULT_VARIABLE made OUTPUT_VARIABLE probe
                ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(made EQUAL 0)
  file(REMOVE_RECURSE "${probe}")
  set(run "${CMAKE_COMMAND}" -E env "TMPDIR=${MEMORY_DIR}")
endif()

if(SECONDS EQUAL 0)
  execute_process(COMMAND ${run} "${TARGET}" -runs=0 ${inputs}
    RESULT_VARIABLE rc OUTPUT_FILE "${log}" ERROR_FILE "${log}")
else()
  # A unit that takes more than 10 s is a hang.
  execute_process(COMMAND ${run} "${TARGET}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
                          "-artifact_prefix=${FINDINGS}/" "${WORK}" ${inputs}
    RESULT_VARIABLE rc OUTPUT_FILE "${log}" ERROR_FILE "${log}")
endif()

# The log is read as one text: its brackets would confuse a CMake list.
file(READ "${log}" text)
string(REGEX MATCH "#[0-9]+[ \t]+DONE[^\n]*" summary "${text}")
if(NOT summary)
  string(REGEX MATCH "INFO: [^\n]*files found in[^\n]*" summary "${text}")
endif()
if(NOT rc EQUAL 0)
  string(LENGTH "${text}" length)
  set(start 0)
  if(length GREATER 6000)
    math(EXPR start "${length} - 6000")
  endif()
  string(SUBSTRING "${text}" ${start} -1 tail)
  message("${tail}")
  message(FATAL_ERROR "${name}: a finding (exit ${rc}); its input is in ${FINDINGS}, the log in ${log}")
endif()
message(STATUS "${name}: ${summary}")
