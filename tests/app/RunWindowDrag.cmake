# A window run (dummy video driver) of level 1 with a scripted mouse drag from cell (2, 0)
# to (2, 1), a swap that matches: the level must leave its idle period for a swap.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --frames 520 --level 1 --data-dir "${DATA}" --input "${INPUT}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
string(FIND "${log}" "Idle Period OnEnter" idle)
string(FIND "${log}" "Swapping Period onEnter" swap)
if(idle LESS 0 OR swap LESS idle)
  message(FATAL_ERROR "the drag did not swap:\n${log}")
endif()
