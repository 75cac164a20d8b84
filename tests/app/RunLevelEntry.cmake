# Runs a developer level entry headless and checks the exit code and the result line.
#   -DORVIK=... -DARGS="--level;3" -DEXPECT_RC=0 -DEXPECT_OUT=regex -DEXPECT_ERR=regex
execute_process(COMMAND "${ORVIK}" --headless ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
if(NOT rc EQUAL EXPECT_RC)
  message(FATAL_ERROR "orvik ${ARGS} exited with ${rc}, expected ${EXPECT_RC}:\n${out}${err}")
endif()
if(EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "unexpected standard output of orvik ${ARGS}:\n${out}")
endif()
if(EXPECT_ERR AND NOT err MATCHES "${EXPECT_ERR}")
  message(FATAL_ERROR "unexpected standard error of orvik ${ARGS}:\n${err}")
endif()
