# Runs one fuzz target. SECONDS 0: each kept input once. Otherwise for that
# many seconds, starting from the kept inputs, new inputs going to WORK and
# a finding to FINDINGS. The summary line tells executions and coverage; a
# finding fails the run and shows the end of the target's report.
#   cmake -DTARGET=exe -DSEEDS=dir [-DREGRESSIONS=dir] -DWORK=dir -DFINDINGS=dir -DSECONDS=n
#         -P run_fuzz_target.cmake
get_filename_component(name "${WORK}" NAME)
file(MAKE_DIRECTORY "${WORK}" "${FINDINGS}")
set(log "${WORK}/../${name}-${SECONDS}s.log")
set(inputs "${SEEDS}")
if(REGRESSIONS)
  list(APPEND inputs "${REGRESSIONS}")
endif()

if(SECONDS EQUAL 0)
  execute_process(COMMAND "${TARGET}" -runs=0 ${inputs}
    RESULT_VARIABLE rc OUTPUT_FILE "${log}" ERROR_FILE "${log}")
else()
  # A unit that takes more than 10 s is a hang.
  execute_process(COMMAND "${TARGET}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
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
