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
            entry.Data.reset();
            continue;
        }
        const int32_t cycle = world.CycleById(entry.Id, nowMs);
        if (cycle < entry.Cycle) continue;
        entry.Cycle = cycle;
        visit(entry);
    }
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
        activities.emplace();
        for (const ActivityRow& row : rows)
            activities->push_back({row.Id, std::nullopt, ActivityCycle(row, nowMs)});
        return;
    }
    if (activities->size() == rows.size() || rows.empty()) return;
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
    return 1;
}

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
            entry.Data = data;
            found = true;
        }
    if (!found) activities->push_back({id, std::move(data), cycle});
}
} // namespace Orvik::LocalServer::ServerActivity
