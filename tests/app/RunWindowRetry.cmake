# A window run (dummy video driver) of level 1 whose scripted click on the debug row's
# "Retry" button (top-right corner) restarts the level: its set-up period begins twice.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --frames 500 --level 1 --data-dir "${DATA}" --input "${INPUT}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
string(REGEX MATCHALL "Init Period OnEnter" starts "${log}")
list(LENGTH starts count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the level started ${count} times, expected 2:\n${log}")
endif()
