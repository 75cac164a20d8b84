# Each level played headless twice by the bot: by the plain runner, and in its scene with
# the drawn board (what --screenshot asks for). Both must print the same result line.
foreach(LEVEL ${LEVELS})
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --headless --level ${LEVEL} --data-dir "${DATA}/plain"
                OUTPUT_VARIABLE plain ERROR_VARIABLE err1 RESULT_VARIABLE rc1 TIMEOUT 50)
execute_process(COMMAND "${ORVIK}" --headless --level ${LEVEL} --frames 20000 --data-dir "${DATA}/drawn"
                        --screenshot "${DATA}/drawn/end.png"
                OUTPUT_VARIABLE drawn ERROR_VARIABLE err2 RESULT_VARIABLE rc2 TIMEOUT 100)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "exit codes ${rc1} and ${rc2}:\n${err1}\n${err2}")
endif()
# A level number plays the level road, whose line adds the player's figures after the
# board's part; the board's part is what both runs must agree on.
string(REGEX MATCH "\\{\"level\"[^\n]*\"digest\":\"[0-9a-f]+\"" line1 "${plain}")
string(REGEX MATCH "\\{\"level\"[^\n]*\"digest\":\"[0-9a-f]+\"" line2 "${drawn}")
if(line1 STREQUAL "" OR NOT line1 STREQUAL line2)
  message(FATAL_ERROR "level ${LEVEL}: plain and drawn runs differ:\n${line1}\n${line2}")
endif()
endforeach()
