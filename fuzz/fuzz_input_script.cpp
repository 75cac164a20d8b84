// The script of `--input FILE` (JSON lines of frame events and steps), run for some frames
// without an engine: every line is read or skipped, the events come in frame order at points a
// float holds, and the steps' frame counts stay in their range.

#include "FuzzSupport.h"
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    Platform::ScriptedInputSource script;
    const int count = script.LoadText(OrvikFuzz::AsText(data, size));
    const auto& events = script.Events();
    FUZZ_REQUIRE(count == static_cast<int>(events.size()));
    FUZZ_REQUIRE(
        std::is_sorted(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; }));
    for (const auto& e : events)
        FUZZ_REQUIRE(std::isfinite(e.x) && std::isfinite(e.y));
    for (const auto& step : script.Steps())
        for (int64_t frames : {step.within, step.frames, step.delay, step.settle})
            FUZZ_REQUIRE(frames >= 0 && frames <= 10'000'000);
    Platform::Input input;
    for (int64_t frame = 1; frame <= 300; ++frame)
    {
        input.BeginFrame();
        script.Poll(frame, 720, input);
    }
    return 0;
}
