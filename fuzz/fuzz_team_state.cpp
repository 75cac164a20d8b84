// The team server's stored state and the `--team-seed` fixture: the first byte picks which
// (even: the stored protobuf bytes, odd: the JSON seed). A state that loads saves to bytes
// that load and save to themselves; a refused one leaves the world empty.

#include "FuzzSupport.h"
#include "teamserver/TeamWorld.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Orvik::TeamServer::TeamWorld world(Orvik::TeamServer::TeamRules{}, {});
    const std::string empty = world.Save();
    std::string error;
    const bool loaded = (data[0] % 2 == 0) ? world.Load(text) : world.LoadJson(text, &error);
    if (!loaded)
    {
        FUZZ_REQUIRE(world.Save() == empty);
        return 0;
    }
    world.Login(1); // the rules run on what was loaded
    const std::string saved = world.Save();
    Orvik::TeamServer::TeamWorld again(Orvik::TeamServer::TeamRules{}, {});
    FUZZ_REQUIRE(again.Load(saved));
    FUZZ_REQUIRE(again.Save() == saved);
    return 0;
}
