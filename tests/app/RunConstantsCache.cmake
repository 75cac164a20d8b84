# The constants cache is read from the data folder (not the working folder): a damaged one
# placed there is found at start-up, reported and ignored.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/cwd")
file(WRITE "${DATA}/ConstantCache.dat" "not a cache")
execute_process(COMMAND "${ORVIK}" --headless --frames 300 --data-dir "${DATA}" WORKING_DIRECTORY "${DATA}/cwd"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
if(NOT log MATCHES "ConstantsModel ReadCache failed")
  message(FATAL_ERROR "the cache in the data folder was not read:\n${log}")
endif()
