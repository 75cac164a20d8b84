# Plays the shipped levels FIRST..LAST headless, drawn (--stats), each on a fresh data folder,
# and fails on any image drawn as a placeholder: blockers, floors and goal icons built by code
# are named nowhere a layout would show them.
#   -DORVIK=... -DFIRST=1 -DLAST=10 -DDATA=dir
set(missing "")
foreach(level RANGE ${FIRST} ${LAST})
  file(REMOVE_RECURSE "${DATA}")
  set(stats "${DATA}-stats-${level}.json")
  file(REMOVE "${stats}")
  execute_process(COMMAND "${ORVIK}" --headless --data-dir "${DATA}" --frames 5000 --level ${level} --stats "${stats}"
                  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "level ${level} exited with ${rc}:\n${err}")
  endif()
  file(READ "${stats}" json)
  string(JSON count GET "${json}" placeholders)
  if(NOT count EQUAL 0)
    string(JSON names GET "${json}" placeholderNames)
    string(APPEND missing "\n  level ${level}: ${names}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DATA}")
if(missing)
  message(FATAL_ERROR "images drawn as placeholders:${missing}")
endif()
