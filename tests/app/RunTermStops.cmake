# A headless run with a screenshot but no --frames runs until it is told to stop: SIGTERM
# must end it (SDL, started for the screenshot, would otherwise swallow the signal).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(
  COMMAND sh -c "\"$0\" --headless --data-dir \"$1\" --panel ErrorCodePanel --screenshot \"$1/shot.png\" & pid=$!; sleep 2; kill -TERM $pid; wait $pid; echo \"status=$?\""
          "${ORVIK}" "${DATA}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "SIGTERM did not end the headless run (${rc}):\n${out}${err}")
endif()
if(NOT out MATCHES "status=143")
  message(FATAL_ERROR "the run did not end by SIGTERM:\n${out}")
endif()
