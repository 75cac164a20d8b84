# Plays one shipped story headless through --cutscene and checks its one result line.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --headless --frames 20000 --data-dir "${DATA}" --cutscene 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 250)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${out}${err}")
endif()
if(NOT out MATCHES "{\"story\":\"Story_101\",\"result\":\"end\",\"frames\":[0-9]+,\"actions\":[0-9]+}")
  message(FATAL_ERROR "no result line for Story_101:\n${out}")
endif()
# As a player starts it: from the town's screen, which the story closes.
set(log "${out}${err}")
string(FIND "${log}" "TownMainUI面板打开" town)
string(FIND "${log}" "--cutscene: playing Story_101" play)
string(FIND "${log}" "the story plays without it" alone)
if(town LESS 0 OR play LESS town OR NOT alone LESS 0)
  message(FATAL_ERROR "the story did not start from the town's screen:\n${log}")
endif()
