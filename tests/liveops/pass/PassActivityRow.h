#pragma once
// What the pass tests share: the pass activity row they open (id 6, starting 2024-01-01 00:00
// UTC, 80 seconds open in a 100-second period) and the seams they run under.

#include "liveops/frame/ActivityEnum.h"
#include "liveops/frame/ActivityRow.h"
#include "liveops/frame/ActivitySeams.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Testing
{
inline Orvik::ActivityRow PassActivityRow(int32_t switchOn = 1)
{
    Orvik::ActivityRow pass;
    pass.Id = 6;
    pass.Switch = switchOn;
    pass.Type = static_cast<int32_t>(Orvik::ActivityEnum::MatchPass);
    pass.Start_time = "2024-01-01 00:00:00";
    pass.Activity_time = 80;
    pass.Period = 100;
    return pass;
}

// The live-event seams a pass test runs under: its own clock, every condition met.
inline void InstallPassSeams(std::function<int64_t()> nowMs)
{
    Orvik::ActivitySeams seams;
    seams.nowMs = std::move(nowMs);
    seams.condition = [](int) { return true; };
    Orvik::ActivitySeams::Install(std::move(seams));
}
} // namespace Testing
