# Runs one fuzz target for SECONDS on a fresh copy of its work folder and its
# seeds: cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DSECONDS=... -P run_one.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is under ${WORK}")
endif()
