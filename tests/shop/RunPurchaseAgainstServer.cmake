# Buys the 1000-coin pack from the town with a scripted tap, against the game server program
# on loopback: the client logs in to it, the order goes to it, the store fake pays, and the
# confirmation opens. The server is this script's own child and is stopped at the end.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/server" "${DATA}/client")
execute_process(
  COMMAND sh -c "\"$0\" --serve 0 --data-dir \"$1\" --env pro > \"$2\" 2>&1 & echo $!" "${SERVER}" "${DATA}/server"
          "${DATA}/server.log"
  OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(port "")
foreach(i RANGE 100)
  if(EXISTS "${DATA}/server.log")
    file(READ "${DATA}/server.log" served)
    if(served MATCHES "listening on 127\\.0\\.0\\.1:([0-9]+)")
      set(port "${CMAKE_MATCH_1}")
      break()
    endif()
  endif()
  execute_process(COMMAND sleep 0.1)
endforeach()
if(port STREQUAL "")
  execute_process(COMMAND kill "${pid}")
  message(FATAL_ERROR "the game server did not start:\n${served}")
endif()
execute_process(
  COMMAND "${ORVIK}" --headless --frames 480 --data-dir "${DATA}/client" --server "http://127.0.0.1:${port}/"
          --town --fake-pay success --input "${SCRIPT}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 90)
execute_process(COMMAND kill "${pid}")
execute_process(COMMAND sleep 0.2)
file(READ "${DATA}/server.log" served)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
set(position 0)
foreach(line "TownMainUI面板打开" "ShopPanel面板打开" "BuyGoldConfirmPanl面板打开")
  string(FIND "${log}" "${line}" at)
  if(at LESS 0 OR at LESS position)
    message(FATAL_ERROR "\"${line}\" missing or out of order:\n${log}\nserver:\n${served}")
  endif()
  set(position ${at})
endforeach()
foreach(answer "login 0" "order 0")
  string(FIND "${served}" "${answer}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the game server never answered \"${answer}\":\n${served}\nclient:\n${log}")
  endif()
endforeach()
# The configuration downloads refuse plain http in "pro" (the loopback server has no TLS); any
# other error fails the run.
string(REGEX REPLACE "\\[ERROR\\] Refusing an unencrypted request in environment pro" "" rest "${log}")
if(rest MATCHES "\\[ERROR\\]")
  message(FATAL_ERROR "errors during the purchase:\n${log}")
endif()
