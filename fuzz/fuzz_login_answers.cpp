// The game server's answers to the login road: the first byte picks the registration answer
// (even) or the level-patch check answer (odd). An answer that is taken has its fields read as
// the client reads them; anything else is refused without a crash.

#include "FuzzSupport.h"
#include "player/login/LevelPatch.h"
#include "player/login/Registration.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
    {
        if (const auto answer = Orvik::RegResponseParam::Parse(text))
            FUZZ_REQUIRE(answer->sk.size() <= text.size() && answer->message.size() <= text.size());
    }
    else if (const auto version = Orvik::LevelVersionDef::Parse(text))
    {
        (void)version;
    }
    return 0;
}
