# Plays level 3 on a data folder the run cannot write: the run must end non-zero, name what it
# could not store, and print no result line with coins as if they were kept.
#   -DORVIK=... -DDATA=dir
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --headless --level 3 --data-dir "${DATA}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first run, on a writable folder, exited with ${rc}:\n${out}${err}")
endif()
execute_process(COMMAND chmod -R a-w "${DATA}")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(runner)
if(uid STREQUAL "0")
  # Root writes anywhere through its capability to override file modes: the run goes as root
  # without it, so the folder's mode holds while the game's content (perhaps under a private
  # home folder) still reads.
  find_program(SETPRIV setpriv)
  if(NOT SETPRIV)
    file(REMOVE_RECURSE "${DATA}")
    message(STATUS "running as root without setpriv: a read-only folder cannot be made; skipped")
    return()
  endif()
  set(runner "${SETPRIV}" --bounding-set=-dac_override,-dac_read_search,-fowner --)
endif()
execute_process(COMMAND ${runner} "${ORVIK}" --headless --level 3 --data-dir "${DATA}" OUTPUT_VARIABLE out
                ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
execute_process(COMMAND chmod -R u+w "${DATA}")
file(REMOVE_RECURSE "${DATA}")
if(rc EQUAL 0)
  message(FATAL_ERROR "a run on a read-only folder exited with 0:\n${out}${err}")
endif()
if(out MATCHES "\"coins\"")
  message(FATAL_ERROR "a run on a read-only folder printed a result as stored:\n${out}")
endif()
if(NOT err MATCHES "saves failed; the first: ${DATA}")
  message(FATAL_ERROR "a run on a read-only folder did not name what it could not store:\n${err}")
endif()
