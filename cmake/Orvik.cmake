# Helpers so that each folder's build file is a line or two.
#
# orvik_add_library(<target> [DEPS <targets...>])
#   One static library from every .cpp under the current folder (recursively);
#   header-only folders become INTERFACE libraries. Include paths start at src/.
function(orvik_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}/gen")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(ORVIK_ASSERTS)
      target_compile_definitions(${target} PUBLIC ORVIK_ASSERTS=1)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}/gen")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    if(ORVIK_ASSERTS)
      target_compile_definitions(${target} INTERFACE ORVIK_ASSERTS=1)
    endif()
  endif()
endfunction()

# orvik_add_test(<target> [DEPS <targets...>] [LABEL <label>])
#   One GoogleTest program from every .cpp under the current test folder,
#   registered with ctest test by test.
function(orvik_add_test target)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  # EXCLUDE: regular expressions of sources that belong to programs of their own
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} orvik_test_support GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  add_dependencies(${target} content) # tests read the compiled tables, levels and dictionaries
  # ORVIK_CONTENT_DIR and ORVIK_GENERATED_CONTENT_DIR as expressions (see BuildPathMacros.h).
  target_compile_options(${target} PRIVATE -include platform/core/BuildPathMacros.h)
  if(NOT ARG_LABEL)
    set(ARG_LABEL unlabelled)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES LABELS ${ARG_LABEL}) # the drivers are chosen by tests/support/HeadlessDrivers.cpp
endfunction()

# orvik_add_bench(<target> SOURCES <files...> [DEPS <targets...>])
function(orvik_add_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_link_libraries(${target} PRIVATE platform_core)
  target_compile_options(${target} PRIVATE -include platform/core/BuildPathMacros.h)
endfunction()

# orvik_add_subfolders(): add_subdirectory for every child folder that has a build file,
# so tools/ and bench/ grow without editing a shared list.
function(orvik_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  list(SORT children)
  foreach(child IN LISTS children)
    get_filename_component(dir "${child}" DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
