// Replay texts as playback loads them. A refused text changes nothing; an accepted one
// writes back to a text that loads again and writes back the same.

#include "FuzzSupport.h"
#include "match/session/replay/ReplayExecutor.h"

using Orvik::Match::ReplayExecutor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    ReplayExecutor& replay = ReplayExecutor::Instance();
    const std::string before = replay.ToJsonText();
    const bool modeBefore = replay.IsReplayMode();
    const std::string text(OrvikFuzz::AsText(data, size));
    std::string error;
    if (!replay.InitReplay(text, &error))
    {
        FUZZ_REQUIRE(!error.empty());
        FUZZ_REQUIRE(replay.ToJsonText() == before);
        FUZZ_REQUIRE(replay.IsReplayMode() == modeBefore);
        return 0;
    }
    FUZZ_REQUIRE(replay.LevelConfig() != nullptr);
    const std::string written = replay.ToJsonText();
    replay.Clear();
    FUZZ_REQUIRE(replay.InitReplay(written, &error));
    FUZZ_REQUIRE(replay.ToJsonText() == written);
    return 0;
}
