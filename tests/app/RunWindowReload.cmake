# A window run (dummy video driver) of level 1 whose scripted click on the debug row's
# "Reload" button reads the test level "level_test.bytes" of the data folder and plays it:
# the set-up period begins twice and nothing is refused.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(COPY_FILE "${TEST_LEVEL}" "${DATA}/level_test.bytes")
execute_process(COMMAND "${ORVIK}" --frames 500 --level 1 --data-dir "${DATA}" --input "${INPUT}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
if(log MATCHES "test level did not load")
  message(FATAL_ERROR "the test level was not read:\n${log}")
endif()
string(REGEX MATCHALL "Init Period OnEnter" starts "${log}")
list(LENGTH starts count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the level started ${count} times, expected 2:\n${log}")
endif()
