/*
 * Keeps a copy of the Activity rows and answers from it which row is open, which cycle it is in
 * and when it ends. InitData must run before the queries, which otherwise find no rows, and again
 * after ActivityMgr's list changes. The open checks end in OpenByRow, which tests switch, time
 * window, condition and gate; the other row queries look up an id and fall back to a neutral value
 * when there is none. The state is static, so all models share it.
 */
#include "liveops/frame/ActivityHelper.h"

#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "platform/core/Log.h"

namespace Orvik
{
namespace
{
int64_t WindowSeconds(const ActivityRow& row)
{
    // A battle pass is tested against its full period, the other kinds against their active part:
    // a pass with Period 604800 and Activity_time 518400 gets a window one day longer.
    return row.Type == static_cast<int32_t>(ActivityEnum::MatchPass) ? row.Period : row.Activity_time;
}
} // namespace

void ActivityHelper::InitData()
{
    IsDouble = false;
    _activities = ActivityMgr::GetDrActivities();
    // The assignment replaces the rows, so pointers taken from FindRow earlier must not be used
    // after it; the new revision lets their holders notice.
    ++_rowsRevision;
}

const ActivityRow* ActivityHelper::FindRow(int id)
{
    for (const ActivityRow& row : _activities)
        if (row.Id == id) return &row;
    return nullptr;
}

bool ActivityHelper::OpenByRow(const ActivityRow& row, ActivityEnum type, int64_t nowMs)
{
    // Cheap tests first; the condition and the gate may walk tables.
    if (row.Switch != 1 || !row.Usable) return false;
    if (!ActivityTime::InsideWindow(row, nowMs, WindowSeconds(row))) return false;
    return ActivitySeams::ConditionHolds(row.Active_condition) && ActivitySeams::GatePasses(row.Test_type);
}

bool ActivityHelper::GetActivityOpenById(int id, ActivityEnum type)
{
    if (IsInReview) return false;
    for (const ActivityRow& row : _activities)
        if (row.Id == id && row.Type == static_cast<int32_t>(type)) return OpenByRow(row, type, ActivitySeams::Now());
    return false;
}

bool ActivityHelper::GetActivityOpenById(int id)
{
    const ActivityRow* row = FindRow(id);
    return row && OpenByRow(*row, static_cast<ActivityEnum>(row->Type), ActivitySeams::Now());
}

int ActivityHelper::GetActivityOpenIdByType(ActivityEnum type)
{
    if (IsInReview) return 0;
    // One reading of the clock serves the whole scan, and when two rows of a kind overlap the
    // first in table order wins.
    const int64_t now = ActivitySeams::Now();
    for (const ActivityRow& row : _activities)
        if (row.Type == static_cast<int32_t>(type) && OpenByRow(row, type, now)) return row.Id;
    return 0;
}

int ActivityHelper::OpenForPreview(ActivityEnum type)
{
    ActivitySeams::Current().condition = [](int) { return true; };
    InitData();
    if (const int open = GetActivityOpenIdByType(type)) return open;
    for (const ActivityRow& row : _activities)
    {
        if (row.Type != static_cast<int32_t>(type) || !row.Usable || row.Activity_time <= 0) continue;
        // Half the active part in milliseconds: 7200 s times 500 is 3600000 ms, one hour after the
        // start. Widening before the multiplication keeps long events from overflowing an int.
        const int64_t fixed = row.StartUtcMs + int64_t{row.Activity_time} * 500;
        ActivitySeams::Current().nowMs = [fixed] { return fixed; };
        InitData();
        if (const int open = GetActivityOpenIdByType(type))
        {
            Platform::Log::Info("{0} preview: the live events' clock stands at {1} ms, inside row {2}",
                                ActivityEnumName(type), fixed, row.Id);
            return open;
        }
    }
    Platform::Log::Warning("{0} preview: no row can open; the panels show the event closed", ActivityEnumName(type));
    return 0;
}

ActivityEnum ActivityHelper::GetTypeById(int id)
{
    const ActivityRow* row = FindRow(id);
    return row ? static_cast<ActivityEnum>(row->Type) : ActivityEnum::None;
}

int ActivityHelper::GetCycleById(int id)
{
    return GetCycleByTimeId(ActivitySeams::Now(), id);
}

int ActivityHelper::GetCycleByTimeId(int64_t timeMs, int id)
{
    const ActivityRow* row = FindRow(id);
    return row ? GetCycleByTime(*row, timeMs) : 0;
}

int ActivityHelper::GetCycleByTime(const ActivityRow& row, int64_t timeMs)
{
    return ActivityTime::CycleAt(row, timeMs);
}

int64_t ActivityHelper::GetEndTime(int id, bool canShow)
{
    const int64_t now = ActivitySeams::Now();
    const ActivityRow* row = FindRow(id);
    if (!row || !row->Usable) return now;
    const int64_t start = ActivityTime::CycleStartMs(*row, ActivityTime::CycleAt(*row, now));
    const bool whole = row->Type == static_cast<int32_t>(ActivityEnum::MatchPass) && !canShow;
    return start + static_cast<int64_t>(whole ? row->Period : row->Activity_time) * 1000;
}

float ActivityHelper::GetElapsedTime(int id)
{
    const int64_t now = ActivitySeams::Now();
    const ActivityRow* row = FindRow(id);
    if (!row || !row->Usable) return 0.0f;
    const int64_t start = ActivityTime::CycleStartMs(*row, ActivityTime::CycleAt(*row, now));
    // Subtracted as whole numbers and narrowed last, because a float cannot hold Unix milliseconds
    // exactly; 5400000 ms gives 1.5.
    return static_cast<float>(static_cast<double>(now - start) / 3600000.0);
}

int ActivityHelper::GetActivityPeriod(int id)
{
    const ActivityRow* row = FindRow(id);
    return row ? row->Period / 3600 : 0;
}

void ActivityHelper::AddTemp(Constant::LevelTargetType levelTargetType, int num)
{
    // A new type starts from 0; counts add up until RemoveTemp, and InitData leaves them alone.
    _passLevel[levelTargetType] += num;
}

void ActivityHelper::RemoveTemp(Constant::LevelTargetType levelTargetType)
{
    _passLevel.erase(levelTargetType);
}

int ActivityHelper::HaveTempNumByType(Constant::LevelTargetType levelTargetType)
{
    const auto found = _passLevel.find(levelTargetType);
    // Looked up with find, so asking about a type does not add an entry for it.
    return found == _passLevel.end() ? 0 : found->second;
}
} // namespace Orvik
