// Every test program runs without a display or a sound card. ctest's per-test
// environment list keeps only its first variable once gtest_discover_tests has
// passed it on, so the drivers are chosen here, before any test starts; a value
// the caller set stays.
#include <cstdlib>

namespace
{
const bool g_HeadlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
