# A game started on a data folder that another one holds stops at once with a non-zero
# status and says why, and writes nothing there. flock(1) stands in for the first game: it
# holds the folder's lock while the second game runs.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND flock --close "${DATA}/orvik.lock" "${ORVIK}" --headless --frames 300 --data-dir "${DATA}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the second game did not stop with a failure status (${rc}):\n${log}")
endif()
if(NOT log MATCHES "the data folder [^\n]* is in use: another running game")
  message(FATAL_ERROR "the second game did not say why it stopped:\n${log}")
endif()
file(GLOB left RELATIVE "${DATA}" "${DATA}/*")
if(NOT left STREQUAL "orvik.lock")
  message(FATAL_ERROR "the second game wrote into the folder: ${left}")
endif()
# Once the folder is free the same run starts.
execute_process(COMMAND "${ORVIK}" --headless --frames 30 --data-dir "${DATA}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game did not start on the freed folder (${rc}):\n${out}${err}")
endif()
