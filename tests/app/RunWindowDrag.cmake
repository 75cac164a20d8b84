# A window run (dummy video driver) of level 1 with scripted mouse input: after the level
# is idle, the period named by EXPECT must begin (a drag swaps; a click on the hammer
# button and then on a cell uses the prop).
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --frames 600 --level 1 --data-dir "${DATA}" --input "${INPUT}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
string(FIND "${log}" "Idle Period OnEnter" idle)
string(FIND "${log}" "${EXPECT}" seen)
if(idle LESS 0 OR seen LESS idle)
  message(FATAL_ERROR "'${EXPECT}' did not follow the idle period:\n${log}")
endif()
