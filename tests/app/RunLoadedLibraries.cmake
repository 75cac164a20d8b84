# Lists the shared libraries the dynamic loader maps when the game starts (what ldd shows)
# and checks that the ones opened on first use, and any test or benchmark library, are not
# among them: they are most of the start-up's loading.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 "${ORVIK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT out MATCHES "libSDL2-2\\.0\\.so")
  message(FATAL_ERROR "the loader's list could not be read (${rc}):\n${out}${err}")
endif()
foreach(library libSDL2_image libSDL2_ttf libSDL2_mixer libcurl libgtest libgmock libbenchmark libsqlite3)
  if(out MATCHES "${library}[-.]")
    message(FATAL_ERROR "${library} is loaded at start-up:\n${out}")
  endif()
endforeach()
