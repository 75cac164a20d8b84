# Buys the 1000-coin pack from the town with a scripted tap, against the game server program
# on loopback: the client logs in to it, the store process pays and signs its receipt, the
# order with the receipt goes to the server, and the confirmation opens. The store and the
# server are this script's own children and are stopped at the end.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/server" "${DATA}/client")
include("${CMAKE_CURRENT_LIST_DIR}/../support/GameServerProgram.cmake")
orvik_start_store(success)
orvik_start_game_server(pro)
execute_process(
  COMMAND "${ORVIK}" --headless --frames 480 --data-dir "${DATA}/client" --server "http://127.0.0.1:${server_port}/"
          --town --store "http://127.0.0.1:${store_port}/" --input "${SCRIPT}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 90)
orvik_stop_game_server()
execute_process(COMMAND kill "${store_pid}")
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
orvik_expect_in_order("${log}" "TownMainUI panel opened" "ShopPanel panel opened" "BuyGoldConfirmPanl panel opened")
foreach(answer "login 0" "order 0")
  string(FIND "${served}" "${answer}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the game server never answered \"${answer}\":\n${served}\nclient:\n${log}")
  endif()
endforeach()
# The paid order of shop id 101 is marked granted in the device's server state.
file(GLOB_RECURSE models "${DATA}/client/*ServerModel.json")
set(granted FALSE)
foreach(model IN LISTS models)
  file(READ "${model}" state)
  if(state MATCHES "ShopId[^0-9]*101[^}]*Granted[^a-z]*true")
    set(granted TRUE)
  endif()
endforeach()
if(NOT granted)
  message(FATAL_ERROR "no granted order of shop id 101 in ${models}")
endif()
# The configuration downloads refuse plain http in "pro" (the loopback server has no TLS); any
# other error fails the run.
string(REGEX REPLACE "\\[ERROR\\] Refusing an unencrypted request in environment pro" "" rest "${log}")
if(rest MATCHES "\\[ERROR\\]")
  message(FATAL_ERROR "errors during the purchase:\n${log}")
endif()
