#pragma once
// Queries over the task model and the task table: the task panel's list, chapter progress
// and reward, red points, resource checks, counts, the panel's click latch and the
// analytics texts of the player's progress. Static; main thread only.

#include "config/datatable/SingleArrayItemRef.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
class DRTask;

class TaskMgr
{
public:
    static inline bool canClick = false;
    static inline std::optional<std::string> GCommonTaskIdList;
    static inline std::optional<std::string> GCommonTaskPro;

    static std::vector<const DRTask*> GetTaskList();
    static std::vector<const DRTask*> EtrTaskList();
    static std::vector<const DRTask*> GetAllTaskLit();
    static std::vector<const DRTask*> GetChapterNoFinishTask();

    static int GetChapter();
    static std::pair<int, int> GetProgressValue(int chapter);
    static int GetChapterCount();
    static bool CanGetChapterReward();
    static bool GetRedChapterReward();
    static std::vector<SingleArrayItemInfoRef> GetChapterAward(int chapter);
    static bool HasNextChapter();

    static void FinishTask(int taskId);
    static void ChapterReward(int chapterId);
    static void VBChapterReward(int chapterId);
    static void VBChapterUnlock();

    static int TaskRedPointCount();
    static bool CheckResourcesEnough(int item, int count);

    static int GetHistoryTaskFinishCount();
    static int GetFinishTaskCount();
    static int GetFinishChapterTaskCount(int ChapterId);
    static int GetOrvLockedFurnitureCount();

    static bool CanClick() { return canClick; }
    static void SetCanClick(bool click) { canClick = click; }

    static void SetAnalyticsData();
    static void TaskUserTrack(const std::vector<const DRTask*>& list);
    static void TaskTrack(int skipid, int slotid, const std::string& slotname);

    // The task coins a task costs: its 1002 cells (a task whose first cell is another
    // currency is not counted against task coins).
    static int TaskCoinCost(const DRTask& task);
};
} // namespace Orvik
