# Plays --autoplay against the game server program on loopback: every won level, task and
# chapter reward the run shows must be held by the server at the end (the run's last line
# compares the server's "init" with the device), and the run exits with 0. The server is
# this script's own child and is stopped at the end.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}/server" "${DATA}/client")
execute_process(
  COMMAND sh -c "\"$0\" --serve 0 --data-dir \"$1\" --env test > \"$2\" 2>&1 & echo $!" "${SERVER}" "${DATA}/server"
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
  COMMAND "${ORVIK}" --headless --data-dir "${DATA}/client" --server "http://127.0.0.1:${port}/" --autoplay ${LEVELS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 150)
execute_process(COMMAND kill "${pid}")
execute_process(COMMAND sleep 0.2)
file(READ "${DATA}/server.log" served)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}\nserver:\n${served}")
endif()
set(position 0)
foreach(line IN LISTS EXPECT)
  string(FIND "${log}" "${line}" at)
  if(at LESS 0 OR at LESS position)
    message(FATAL_ERROR "\"${line}\" missing or out of order:\n${log}\nserver:\n${served}")
  endif()
  set(position ${at})
endforeach()
