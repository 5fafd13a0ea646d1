# Runs one fuzz target. SECONDS 0: each kept input once. Otherwise for that
# many seconds, starting from the kept inputs, new inputs going to WORK and
# a finding to FINDINGS. The summary line tells executions and coverage; a
# finding fails the run and shows the end of the target's report.
#   cmake -DTARGET=exe -DINPUTS=dir|dir -DWORK=dir -DFINDINGS=dir -DSECONDS=n -P run_fuzz_target.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
get_filename_component(name "${WORK}" NAME)
file(MAKE_DIRECTORY "${WORK}" "${FINDINGS}")
set(log "${WORK}/../${name}-${SECONDS}s.log")

if(SECONDS EQUAL 0)
  execute_process(COMMAND "${TARGET}" -runs=0 ${inputs}
    RESULT_VARIABLE rc OUTPUT_FILE "${log}" ERROR_FILE "${log}")
else()
  # A unit that takes more than 10 s is a hang.
  execute_process(COMMAND "${TARGET}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
                          "-artifact_prefix=${FINDINGS}/" "${WORK}" ${inputs}
    RESULT_VARIABLE rc OUTPUT_FILE "${log}" ERROR_FILE "${log}")
endif()

file(STRINGS "${log}" lines)
set(summary "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#[0-9]+.*(DONE|INITED|pulse|NEW|REDUCE)" OR line MATCHES "^stat::number_of_executed_units")
    set(summary "${line}")
  endif()
  if(line MATCHES "^(#[0-9]+[ \t]+DONE.*)")
    set(done "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(DEFINED done)
  set(summary "${done}")
endif()

if(NOT rc EQUAL 0)
  list(LENGTH lines count)
  math(EXPR first "${count} - 60")
  if(first LESS 0)
    set(first 0)
  endif()
  list(SUBLIST lines ${first} 60 tail)
  list(JOIN tail "\n" tail)
  message(FATAL_ERROR "${name}: a finding (exit ${rc}); inputs in ${FINDINGS}, log ${log}\n${tail}")
endif()
message(STATUS "${name}: ${summary}")
