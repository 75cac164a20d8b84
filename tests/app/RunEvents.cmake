# Runs headless with the wall clock fixed at 2024-03-04 10:00 in UTC+8 and checks the event
# lines printed at exit: one per Activity row, with cycles and ends computed at that moment,
# and the collection events' own figures (tiers paid, the chest reached).
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --headless --frames 60 --data-dir "${DATA}" --clock 2024-03-04T10:00:00+08:00 --events
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${out}${err}")
endif()
string(REGEX MATCHALL "\\{\"id\":[^\n]*" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 9)
  message(FATAL_ERROR "expected 9 event lines, got ${count}:\n${out}")
endif()
foreach(expect
    "{\"id\":1,\"kind\":\"PushOff\",\"open\":false,\"cycle\":10,\"show_end\":\"2024-03-09 00:00:00\",\"cycle_end\":\"2024-03-09 00:00:00\",\"progress\":null,\"tiers\":0,\"tiers_total\":5,\"pending\":0}"
    "\"id\":3,\"kind\":\"ContinuousBox\",\"open\":false,\"cycle\":10,\"show_end\":\"2024-03-07 00:00:00\",\"cycle_end\":\"2024-03-07 00:00:00\",\"progress\":null,\"chest\":0}"
    "\"id\":6,\"kind\":\"MatchPass\",\"open\":false,\"cycle\":3,\"show_end\":\"2024-03-24 00:00:00\",\"cycle_end\":\"2024-03-25 00:00:00\""
    "\"id\":9,\"kind\":\"SailingMatch\",\"open\":false,\"cycle\":22,")
  string(FIND "${out}" "${expect}" at)
  if(at LESS 0)
    message(FATAL_ERROR "missing ${expect}:\n${out}")
  endif()
endforeach()
# The lines are read while the tables are loaded: no condition lookup fails on the way out.
string(FIND "${out}${err}" "No such condition configuration" missing)
if(NOT missing LESS 0)
  message(FATAL_ERROR "a condition lookup failed while the events were listed:\n${err}")
endif()
