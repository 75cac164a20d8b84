// Every test program runs without a display or a sound card. ctest's per-test
// environment list keeps only its first variable once gtest_discover_tests has
// passed it on, so the drivers are chosen here, before any test starts; a value
// the caller set stays.
//
// The temporary folder is the build folder's own: what a test leaves there stays out of
// the system's, and two builds on one machine never share a fixed name.
#include "platform/core/BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
const bool g_HeadlessDrivers = []
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path tmp =
        std::filesystem::path(Platform::BuildPaths::GeneratedContentDir()).parent_path() / "tmp";
    std::error_code ec;
    std::filesystem::create_directories(tmp, ec);
    if (!ec) setenv("TMPDIR", tmp.c_str(), 1);
    return true;
}();
} // namespace
