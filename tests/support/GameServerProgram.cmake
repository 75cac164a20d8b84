# Helpers of the test scripts that run the game against the game server program on loopback.

# Starts SERVER (`orvik-server --serve 0 --log-answers`) on a free port with its data in
# ${DATA}/server and its log, a line per answer, in ${DATA}/server.log; sets server_pid and server_port in the caller, or fails.
# After orvik_start_store the server takes that store's receipts (its public key).
function(orvik_start_game_server env)
  set(key "")
  if(EXISTS "${DATA}/store/store-public.pem")
    set(key "${DATA}/store/store-public.pem")
  endif()
  execute_process(
    COMMAND sh -c "\"$0\" --serve 0 --log-answers --data-dir \"$1\" --env \"$2\" \${4:+--store-key \"$4\"} > \"$3\" 2>&1 & echo $!"
            "${SERVER}" "${DATA}/server" "${env}" "${DATA}/server.log" "${key}"
    OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(served "")
  foreach(i RANGE 100)
    if(EXISTS "${DATA}/server.log")
      file(READ "${DATA}/server.log" served)
      if(served MATCHES "listening on 127\\.0\\.0\\.1:([0-9]+)")
        set(server_pid "${pid}" PARENT_SCOPE)
        set(server_port "${CMAKE_MATCH_1}" PARENT_SCOPE)
        return()
      endif()
    endif()
    execute_process(COMMAND sleep 0.1)
  endforeach()
  execute_process(COMMAND kill "${pid}")
  message(FATAL_ERROR "the game server did not start:\n${served}")
endfunction()

# Starts the store stand-in (`SERVER --store 0`) answering `answer`, its key and orders in
# ${DATA}/store; sets store_pid and store_port in the caller, or fails.
function(orvik_start_store answer)
  execute_process(
    COMMAND sh -c "\"$0\" --store 0 --store-dir \"$1\" --store-answer \"$2\" > \"$3\" 2>&1 & echo $!" "${SERVER}"
            "${DATA}/store" "${answer}" "${DATA}/store.log"
    OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(i RANGE 100)
    if(EXISTS "${DATA}/store.log")
      file(READ "${DATA}/store.log" said)
      if(said MATCHES "listening on 127\\.0\\.0\\.1:([0-9]+)")
        set(store_pid "${pid}" PARENT_SCOPE)
        set(store_port "${CMAKE_MATCH_1}" PARENT_SCOPE)
        return()
      endif()
    endif()
    execute_process(COMMAND sleep 0.1)
  endforeach()
  execute_process(COMMAND kill "${pid}")
  message(FATAL_ERROR "the store did not start:\n${said}")
endfunction()

# Stops the server and reads its log into `served` in the caller.
function(orvik_stop_game_server)
  execute_process(COMMAND kill "${server_pid}")
  execute_process(COMMAND sleep 0.2)
  file(READ "${DATA}/server.log" log)
  set(served "${log}" PARENT_SCOPE)
endfunction()

# Fails unless every one of the texts after `text` shows in it, in their order.
function(orvik_expect_in_order text)
  set(position 0)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(at LESS 0 OR at LESS position)
      message(FATAL_ERROR "\"${line}\" missing or out of order:\n${text}\nserver:\n${served}")
    endif()
    set(position ${at})
  endforeach()
endfunction()
