# Fails when a layout still carries a stand-in label that prints the layout's own name on
# screen (a node "_StubLabel"), naming each file.
#   cmake -DLAYOUTS=<content>/Assets/GameMain/UI/UguiGen -P NoStubLabels.cmake
file(GLOB_RECURSE layouts "${LAYOUTS}/*.prefab")
set(found "")
foreach(layout IN LISTS layouts)
  file(READ "${layout}" text)
  string(FIND "${text}" "\"_StubLabel\"" at)
  if(NOT at EQUAL -1)
    file(RELATIVE_PATH name "${LAYOUTS}" "${layout}")
    list(APPEND found "${name}")
  endif()
endforeach()
list(LENGTH layouts count)
if(found)
  message(FATAL_ERROR "layouts that print their own name: ${found}")
endif()
message(STATUS "${count} layouts, none prints its own name")
