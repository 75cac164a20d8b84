# Runs one journey of the game headless with --stats and fails when any image was drawn as a
# placeholder (no art found), naming each. The last frame is saved too: a run that saves no
# picture leaves some screens unbuilt.
#   cmake -DORVIK=<game> -DJOURNEY="--town" -DFRAMES=600 -DOUT=<dir> [-DPREPARE=<options of a run before>]
#         -P JourneyCheck.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
separate_arguments(journey UNIX_COMMAND "${JOURNEY}")
# A run before the journey readies its player (levels won), as a player who reaches the screen has.
if(PREPARE)
  separate_arguments(prepare UNIX_COMMAND "${PREPARE}")
  execute_process(COMMAND "${ORVIK}" --headless ${prepare} --data-dir "${OUT}/data" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run before \"${JOURNEY}\" failed (exit ${rc})")
  endif()
endif()
execute_process(COMMAND "${ORVIK}" --headless --frames ${FRAMES} ${journey} --data-dir "${OUT}/data"
                        --stats "${OUT}/stats.json" --screenshot "${OUT}/last.png"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS "${OUT}/stats.json")
  message(FATAL_ERROR "the journey \"${JOURNEY}\" wrote no stats (exit ${rc})")
endif()
# a panel the run never reached is a failure too, not a clean screen
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the journey \"${JOURNEY}\" ended with exit ${rc}")
endif()
file(READ "${OUT}/stats.json" stats)
string(JSON frames GET "${stats}" frames)
string(JSON count GET "${stats}" placeholders)
string(JSON names GET "${stats}" placeholderNames)
if(NOT count EQUAL 0)
  message(FATAL_ERROR "the journey \"${JOURNEY}\" drew ${count} images without art: ${names}")
endif()
message(STATUS "the journey \"${JOURNEY}\": ${frames} frames, no placeholders")
file(REMOVE_RECURSE "${OUT}")
