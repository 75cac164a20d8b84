#pragma once
// The pass activity row the pass tests open: id 6, starting 2024-01-01 00:00 UTC, 80 seconds
// open in a 100-second period.

#include "liveops/frame/ActivityEnum.h"
#include "liveops/frame/ActivityRow.h"

#include <cstdint>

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
} // namespace Testing
