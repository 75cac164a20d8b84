# A headless level run with --screenshot: the level plays in its scene, drawn, and the shot
# of the last frame is a 640x1136 PNG (the pixels are checked by the board view tests).
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${ORVIK}" --headless --level 3 --frames 300 --data-dir "${DATA}" --screenshot "${DATA}/level.png"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvik exited with ${rc}:\n${out}${err}")
endif()
if(NOT EXISTS "${DATA}/level.png")
  message(FATAL_ERROR "no screenshot:\n${out}${err}")
endif()
file(READ "${DATA}/level.png" header LIMIT 24 HEX)
# PNG signature, IHDR, then width 640 (0x280) and height 1136 (0x470)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000028000000470$")
  message(FATAL_ERROR "not a 640x1136 PNG: ${header}")
endif()
