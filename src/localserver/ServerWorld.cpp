#include "localserver/ServerWorld.h"

#include <cmath>

namespace Orvik::LocalServer
{
std::vector<TaskRow> ServerWorld::ChapterTasks(int32_t chapter) const
{
    std::vector<TaskRow> rows;
    for (TaskRow& row : Tasks())
        if (row.ChapterID == chapter) rows.push_back(std::move(row));
    return rows;
}

std::optional<TaskRow> ServerWorld::Task(int32_t id) const
{
    for (TaskRow& row : Tasks())
        if (row.Id == id) return std::move(row);
    return std::nullopt;
}

std::optional<ActivityRow> ServerWorld::Activity(int32_t id) const
{
    for (const ActivityRow& row : Activities())
        if (row.Id == id) return row;
    return std::nullopt;
}

ActivityEnum ServerWorld::TypeById(int32_t id) const
{
    const std::optional<ActivityRow> row = Activity(id);
    return row ? static_cast<ActivityEnum>(row->Type) : ActivityEnum::None;
}

int32_t ServerWorld::CycleById(int32_t id, int64_t nowMs) const
{
    const std::optional<ActivityRow> row = Activity(id);
    return row ? ActivityCycle(*row, nowMs) : 0;
}

int32_t ActivityCycle(const ActivityRow& row, int64_t nowMs)
{
    if (row.Period <= 0) return 0;
    const double seconds = static_cast<double>(nowMs - row.StartUtcMs) / 1000.0;
    const float cycles = static_cast<float>(seconds / static_cast<double>(row.Period));
    return static_cast<int32_t>(std::ceil(cycles));
}
} // namespace Orvik::LocalServer
