/*
 * Answers lookups by id or chapter by scanning the rows the table getters return, and turns an
 * activity's start and period into a cycle number. Every lookup asks the getter for the whole
 * table again, so a loop over many ids should fetch the rows once itself.
 */
#include "localserver/ServerWorld.h"

#include <cstdint>

namespace Orvik::LocalServer
{
std::vector<TaskRow> ServerWorld::ChapterTasks(int32_t chapter) const
{
    std::vector<TaskRow> rows;
    // Tasks() returns its own vector by value, so moving rows out of it harms no stored table.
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
    // Whole milliseconds, rounded up: a float quotient mis-numbers the cycle for a few
    // seconds after each boundary once cycles run into the hundreds.
    if (row.Period <= 0) return 0;
    const int64_t periodMs = static_cast<int64_t>(row.Period) * 1000;
    const int64_t elapsed = nowMs - row.StartUtcMs;
    // Division truncates toward zero. With Period 60, elapsed 60000 gives cycle 1 and 60001 gives
    // 2; 0 gives 0, and -60000 gives -1.
    int64_t cycle = elapsed / periodMs;
    if (elapsed % periodMs != 0 && elapsed > 0) ++cycle;
    if (cycle > INT32_MAX) return INT32_MAX;
    if (cycle < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(cycle);
}
} // namespace Orvik::LocalServer
