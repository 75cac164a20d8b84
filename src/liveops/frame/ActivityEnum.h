#pragma once
// The kinds of live event, as the Activity table's Type column numbers them.

#include <cstdint>

namespace Orvik
{
enum class ActivityEnum : int32_t
{
    None = 0,
    PushOff = 1,       // level-target collection event
    ContinuousBox = 2, // chain of treasure chests
    MasterChef = 3,    // weekly leaderboard
    MatchPass = 4,     // battle pass
    OneHourMatch = 5,
    TurnPlate = 6, // lucky wheel
    SailingMatch = 7,
};

const char* ActivityEnumName(ActivityEnum kind);
} // namespace Orvik
