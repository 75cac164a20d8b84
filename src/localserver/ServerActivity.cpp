/*
 * Keeps the player's activity entries in step with the activity table and answers which rows are
 * open at a given time. InitLocalServerActivities creates or completes the entry list; afterwards
 * the other functions read, visit or overwrite entries by id. Time reckoning rests on repeating
 * cycles counted from 1, each one period long, with the current cycle taken from ActivityCycle.
 * The entries live in the optional user part, and a model without it is left alone.
 */
#include "localserver/ServerActivity.h"

#include "localserver/ServerWorld.h"

namespace Orvik::LocalServer::ServerActivity
{
void ForEachCurrentEntry(ServerUserInfo& user, const ServerWorld& world, ActivityEnum kind, int64_t nowMs,
                         const std::function<void(ActivityInfoRef&)>& visit)
{
    if (!user.Activities) return;
    for (ActivityInfoRef& entry : *user.Activities)
    {
        if (world.TypeById(entry.Id) != kind) continue;
        if (!world.IsActivityOpen(entry.Id, kind))
        {
            // A closed activity loses its data but keeps its cycle number.
            entry.Data.reset();
            continue;
        }
        const int32_t cycle = world.CycleById(entry.Id, nowMs);
        // An entry already ahead of the reckoned cycle, as after the clock was set back, is
        // neither changed nor visited. An equal cycle is visited again.
        if (cycle < entry.Cycle) continue;
        entry.Cycle = cycle;
        visit(entry);
    }
}

int64_t CycleStartMs(const ActivityRow& row, int32_t cycle)
{
    // Periods are in seconds and cycle 1 begins at StartUtcMs: with start 0 and period 600, cycle
    // 3 begins at 1200000. Widening first matters, since 30 days in milliseconds no longer fit in
    // 32 bits.
    return row.StartUtcMs + static_cast<int64_t>(row.Period) * 1000 * (static_cast<int64_t>(cycle) - 1);
}

bool IsRowOpen(const ActivityRow& row, int64_t nowMs)
{
    if (row.Switch != 1 || row.Period <= 0) return false;
    const bool pass = static_cast<ActivityEnum>(row.Type) == ActivityEnum::MatchPass;
    // A pass stays open for its whole period, other kinds only for Activity_time from the cycle's
    // start. With period 600, Activity_time 200 and start 0, cycle 3 is open between 1200000 and
    // 1400000, both ends excluded.
    const int64_t length = static_cast<int64_t>(pass ? row.Period : row.Activity_time) * 1000;
    const int64_t start = CycleStartMs(row, ActivityCycle(row, nowMs));
    return start < nowMs && nowMs < start + length;
}

// The first open row in table order wins; 0 means none is open.
int32_t OpenRowId(const std::vector<ActivityRow>& rows, ActivityEnum kind, int64_t nowMs)
{
    for (const ActivityRow& row : rows)
        if (static_cast<ActivityEnum>(row.Type) == kind && IsRowOpen(row, nowMs)) return row.Id;
    return 0;
}

std::optional<int64_t> PassSecondsLeft(const std::vector<ActivityRow>& rows, int64_t nowMs)
{
    for (const ActivityRow& row : rows)
        if (static_cast<ActivityEnum>(row.Type) == ActivityEnum::MatchPass && IsRowOpen(row, nowMs))
        {
            const int64_t end = CycleStartMs(row, ActivityCycle(row, nowMs)) + static_cast<int64_t>(row.Period) * 1000;
            // Whole seconds, rounded down: 1999 ms left gives 1. In the last second the result is
            // 0, which still differs from the empty result for no open pass.
            return (end - nowMs) / 1000;
        }
    return std::nullopt;
}

Communication::BattlePassRef FreshPass()
{
    Communication::BattlePassRef pass;
    pass.RewardState = std::vector<int32_t>(PassLevels, 0);
    pass.VipRewardState = std::vector<int32_t>(PassLevels, 0);
    return pass;
}

void InitLocalServerActivities(ServerModel& model, const ServerWorld& world, int64_t nowMs)
{
    if (!model.ServerUserInfoValue) return;
    auto& activities = model.ServerUserInfoValue->Activities;
    const std::vector<ActivityRow> rows = world.Activities();
    if (!activities)
    {
        // A state without a list gets one entry per row, with no data and the row's current cycle.
        activities.emplace();
        for (const ActivityRow& row : rows)
            activities->push_back({row.Id, std::nullopt, ActivityCycle(row, nowMs)});
        return;
    }
    if (activities->size() == rows.size() || rows.empty()) return;
    // Only adds: existing entries keep their cycle and data, and entries whose row has left the
    // table stay.
    for (const ActivityRow& row : rows)
    {
        bool found = false;
        for (const ActivityInfoRef& entry : *activities)
            found = found || entry.Id == row.Id;
        if (!found) activities->push_back({row.Id, std::nullopt, ActivityCycle(row, nowMs)});
    }
}

int32_t GetServerCurCycleByID(const ServerModel& model, int32_t id)
{
    if (model.ServerUserInfoValue && model.ServerUserInfoValue->Activities)
        for (const ActivityInfoRef& entry : *model.ServerUserInfoValue->Activities)
            if (entry.Id == id) return entry.Cycle;
    // An unknown id counts as being in the first cycle.
    return 1;
}

// The pointer leads into the entry vector, so adding an entry, as setActById does for a new id,
// can invalidate it. Use it before any such call.
ActivityInfoRef* getActById(ServerModel& model, int32_t id)
{
    if (model.ServerUserInfoValue && model.ServerUserInfoValue->Activities)
        for (ActivityInfoRef& entry : *model.ServerUserInfoValue->Activities)
            if (entry.Id == id) return &entry;
    return nullptr;
}

void setActById(ServerModel& model, int32_t id, int32_t cycle, std::optional<std::string> data)
{
    if (!model.ServerUserInfoValue) return;
    auto& activities = model.ServerUserInfoValue->Activities;
    if (!activities) activities.emplace();
    bool found = false;
    for (ActivityInfoRef& entry : *activities)
        if (entry.Id == id)
        {
            entry.Cycle = cycle;
            // Copied rather than moved, because the loop goes on and updates every entry with this
            // id; the move below happens only when none matched. An empty optional clears the
            // stored data.
            entry.Data = data;
            found = true;
        }
    if (!found) activities->push_back({id, std::move(data), cycle});
}
} // namespace Orvik::LocalServer::ServerActivity
