# Lists the shared libraries the dynamic loader maps when the game starts (what ldd shows)
# and checks that the ones opened on first use, and any test or benchmark library, are not
# among them: they are most of the start-up's loading. SDL2 and the display, sound and codec
# libraries it needs come only with the drawing module, which a headless run without a
# screenshot never opens; a run with one opens it and draws.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 "${ORVIK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT out MATCHES "libstdc\\+\\+\\.so")
  message(FATAL_ERROR "the loader's list could not be read (${rc}):\n${out}${err}")
endif()
foreach(library libSDL2 libSDL2_image libSDL2_ttf libSDL2_mixer libX11 libwayland-client libpulse libasound libcurl
                libgtest libgmock libbenchmark libsqlite3)
  if(out MATCHES "${library}[-.]")
    message(FATAL_ERROR "${library} is loaded at start-up:\n${out}")
  endif()
endforeach()

# A headless run to the menu maps none of them either (the loader's own log of what it opens).
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs "${ORVIK}" --headless --data-dir "${DATA}" --frames 7
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run failed (${rc}):\n${err}")
endif()
foreach(library liborvik_sdl libSDL2 libX11 libwayland-client libpulse libasound)
  if(err MATCHES "calling init: [^\n]*${library}[-.]")
    message(FATAL_ERROR "a headless run without a screenshot opens ${library}")
  endif()
endforeach()

# With a screenshot the module is opened and the frame drawn.
file(REMOVE "${DATA}/shot.png")
execute_process(COMMAND "${ORVIK}" --headless --data-dir "${DATA}" --frames 7 --screenshot "${DATA}/shot.png"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS "${DATA}/shot.png")
  message(FATAL_ERROR "the headless screenshot run failed (${rc}):\n${err}")
endif()

# A game without its module beside it says so and fails the drawn run; a hard link of the
# executable in a folder of its own stands for such an install.
set(alone "${DATA}/alone")
file(MAKE_DIRECTORY "${alone}")
file(REMOVE "${alone}/orvik")
file(CREATE_LINK "${ORVIK}" "${alone}/orvik" RESULT linked)
if(linked EQUAL 0)
  execute_process(COMMAND "${alone}/orvik" --headless --data-dir "${DATA}" --frames 1 --screenshot "${alone}/shot.png"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(rc EQUAL 0 OR NOT err MATCHES "cannot draw: [^\n]*liborvik_sdl\\.so cannot be opened")
    message(FATAL_ERROR "a drawn run without the module did not fail clearly (${rc}):\n${err}")
  endif()
  file(REMOVE "${alone}/orvik")
endif()
