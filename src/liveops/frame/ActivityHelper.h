#pragma once
// Turns Activity rows into answers: which row of a kind is open now, a row's cycle and end
// times. Also the three pieces of state the events share: the store-review switch, the
// double-collect flag and the pending collected counts per level-target type.
// Every query is a scan of at most a few rows with whole-number arithmetic, cheap enough
// for the event buttons that ask each frame.

#include "config/Constant.h"
#include "liveops/frame/ActivityEnum.h"
#include "liveops/frame/ActivityRow.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Orvik
{
class ActivityHelper
{
public:
    static inline bool IsInReview = false;
    static inline bool IsDouble = false;

    // Clears IsDouble and reloads the rows from ActivityMgr::GetDrActivities.
    static void InitData();
    static const std::vector<ActivityRow>& Rows() { return _activities; }

    static bool GetActivityOpenById(int id, ActivityEnum type);
    static bool GetActivityOpenById(int id);
    static int GetActivityOpenIdByType(ActivityEnum type);
    static ActivityEnum GetTypeById(int id);
    static int GetCycleById(int id);
    static int GetCycleByTimeId(int64_t timeMs, int id);
    static int GetCycleByTime(const ActivityRow& row, int64_t timeMs);
    // Unix ms. canShow false on a battle-pass row: the end of the whole cycle; otherwise the
    // end of the active part. Now for an id without a row (the event counts as ended).
    static int64_t GetEndTime(int id, bool canShow);
    static float GetElapsedTime(int id);  // hours since the cycle start
    static int GetActivityPeriod(int id); // whole hours

    static void AddTemp(Constant::LevelTargetType levelTargetType, int num);
    static void RemoveTemp(Constant::LevelTargetType levelTargetType);
    static int HaveTempNumByType(Constant::LevelTargetType levelTargetType);

    static const ActivityRow* FindRow(int id);
    // Changes whenever InitData loads the rows again.
    static uint64_t RowsRevision() { return _rowsRevision; }
    // Developer preview (a preview has no player): rows open by their window alone, and when
    // the run's clock lies outside every window of the kind, the live events' clock stands in
    // the middle of the first usable one. The open row's id; 0 (logged) when none can open.
    static int OpenForPreview(ActivityEnum type);

private:
    static bool OpenByRow(const ActivityRow& row, ActivityEnum type, int64_t nowMs);
    static inline std::vector<ActivityRow> _activities;
    static inline uint64_t _rowsRevision = 0;
    static inline std::map<Constant::LevelTargetType, int32_t> _passLevel;
};
} // namespace Orvik
