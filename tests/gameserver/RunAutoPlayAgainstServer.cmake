# Plays --autoplay against the game server program on loopback: every won level, task and
# chapter reward the run shows must be held by the server at the end (the run's last line
# compares the server's "init" with the device), and the run exits with 0. The server is
# this script's own child and is stopped at the end.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/server" "${DATA}/client")
include("${CMAKE_CURRENT_LIST_DIR}/../support/GameServerProgram.cmake")
orvik_start_game_server(test)
execute_process(
  COMMAND "${ORVIK}" --headless --data-dir "${DATA}/client" --server "http://127.0.0.1:${server_port}/" --autoplay ${LEVELS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 150)
orvik_stop_game_server()
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}\nserver:\n${served}")
endif()
orvik_expect_in_order("${log}" ${EXPECT})
