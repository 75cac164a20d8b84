#include "localserver/ServerActivity.h"

#include "localserver/ServerWorld.h"

namespace Orvik::LocalServer::ServerActivity
{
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
