#include "liveops/frame/ActivityRow.h"

#include "liveops/frame/ActivityEnum.h"
#include "localserver/ServerWorld.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"

namespace Orvik
{
const char* ActivityEnumName(ActivityEnum kind)
{
    switch (kind)
    {
    case ActivityEnum::PushOff:
        return "PushOff";
    case ActivityEnum::ContinuousBox:
        return "ContinuousBox";
    case ActivityEnum::MasterChef:
        return "MasterChef";
    case ActivityEnum::MatchPass:
        return "MatchPass";
    case ActivityEnum::OneHourMatch:
        return "OneHourMatch";
    case ActivityEnum::TurnPlate:
        return "TurnPlate";
    case ActivityEnum::SailingMatch:
        return "SailingMatch";
    case ActivityEnum::None:
        break;
    }
    return "None";
}

namespace ActivityTime
{
namespace
{
LocalServer::ActivityRow ServerForm(const ActivityRow& row)
{
    return {row.Id, row.Type, row.StartUtcMs, row.Period};
}
} // namespace

void Prepare(ActivityRow& row)
{
    row.Usable = false;
    const std::optional<int64_t> start = LocalServer::ParseUtcDateTimeMs(row.Start_time);
    if (!start)
    {
        Platform::Log::Error("Activity row {0}: Start_time \"{1}\" is no date; the event stays closed", row.Id,
                             row.Start_time);
        return;
    }
    if (row.Period <= 0)
    {
        Platform::Log::Error("Activity row {0}: Period {1} is not positive; the event stays closed", row.Id,
                             row.Period);
        return;
    }
    row.StartUtcMs = *start;
    row.Usable = true;
}

int32_t CycleAt(const ActivityRow& row, int64_t tMs)
{
    // Before the row's start no cycle runs: cycle 0, never a negative one that would open
    // the event and read an unplayed cycle's records.
    if (!row.Usable || tMs <= row.StartUtcMs) return 0;
    return LocalServer::ActivityCycle(ServerForm(row), tMs);
}

int64_t CycleStartMs(const ActivityRow& row, int32_t cycle)
{
    return row.StartUtcMs + static_cast<int64_t>(row.Period) * 1000 * (static_cast<int64_t>(cycle) - 1);
}

bool InsideWindow(const ActivityRow& row, int64_t tMs, int64_t lengthSeconds)
{
    if (!row.Usable) return false;
    const int32_t cycle = CycleAt(row, tMs);
    if (cycle < 1) return false;
    const int64_t start = CycleStartMs(row, cycle);
    return start < tMs && tMs < start + lengthSeconds * 1000;
}
} // namespace ActivityTime
} // namespace Orvik
