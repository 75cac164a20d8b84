# A window run (dummy video driver) with --level: the start-up chain reaches the start
# menu, which asks for the developer level scene, and the level session starts there.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --frames 300 --level 3 --data-dir "${DATA}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${log}")
endif()
set(position 0)
foreach(line "Procedure enter ProcedureMenu" "Procedure enter ProcedureChangeScene" "Procedure enter ProcedureMatchGame"
             "Init Period OnEnter")
  string(FIND "${log}" "${line}" at REVERSE)
  if(at LESS 0 OR at LESS position)
    message(FATAL_ERROR "'${line}' missing or out of order:\n${log}")
  endif()
  set(position ${at})
endforeach()
if(log MATCHES "\\[ERROR\\]")
  message(FATAL_ERROR "errors in the run:\n${log}")
endif()
