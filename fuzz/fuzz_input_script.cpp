// The script of `--input FILE` (JSON lines of frame events and steps), run for some frames
// without an engine: every line is read or skipped, the events come in frame order at points a
// float holds, and the steps' frame counts stay in their range. The same text read as a file of
// named clearing lists is an object of node lists or refused, and "@town_pop_ups" of a step expands.

#include "FuzzSupport.h"
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    Platform::ScriptedInputSource::ClearingLists read;
    std::string error;
    if (Platform::ScriptedInputSource::ParseClearingLists(OrvikFuzz::AsText(data, size), read, error))
    {
        for (const auto& [name, nodes] : read)
            for (const std::string& node : nodes)
                FUZZ_REQUIRE(!node.empty() && node.front() != '@');
    }
    else
        FUZZ_REQUIRE(read.empty() && !error.empty());
    const Platform::ScriptedInputSource::ClearingLists lists{{"town_pop_ups", {"_Gone", "_Shut"}}};
    Platform::ScriptedInputSource script;
    const int count = script.LoadText(OrvikFuzz::AsText(data, size), lists);
    const auto& events = script.Events();
    FUZZ_REQUIRE(count == static_cast<int>(events.size()));
    FUZZ_REQUIRE(
        std::is_sorted(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; }));
    for (const auto& e : events)
        FUZZ_REQUIRE(std::isfinite(e.x) && std::isfinite(e.y));
    for (const auto& step : script.Steps())
    {
        for (const std::string& node : step.clearing)
            FUZZ_REQUIRE(!node.empty() && node.front() != '@');
        for (int64_t frames : {step.within, step.frames, step.delay, step.settle})
            FUZZ_REQUIRE(frames >= 0 && frames <= 10'000'000);
    }
    Platform::Input input;
    for (int64_t frame = 1; frame <= 300; ++frame)
    {
        input.BeginFrame();
        script.Poll(frame, 720, input);
    }
    return 0;
}
