# Every library comes from Debian packages; scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(msgpack-cxx CONFIG QUIET)
find_package(Protobuf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# cairo draws the art at build time (tools/artgen); the game itself never links it.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

# msgpack-cxx is header-only; the package does not bring Boost.
add_library(orvik_msgpack INTERFACE)
if(TARGET msgpack-cxx)
  target_link_libraries(orvik_msgpack INTERFACE msgpack-cxx)
endif()
target_compile_definitions(orvik_msgpack INTERFACE MSGPACK_NO_BOOST)

# Standalone asio (header-only), no Boost.
add_library(orvik_asio INTERFACE)
target_compile_definitions(orvik_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(orvik_asio INTERFACE Threads::Threads)

if(ORVIK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ORVIK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
