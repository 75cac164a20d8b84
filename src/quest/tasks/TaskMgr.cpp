/*
 * Derives task lists, progress, costs and red points from TaskModel's finished ids and the task
 * table. Nearly everything is computed afresh on each call, and actions such as finishing a task
 * are passed on to the model. Task type 1 is the main line that progress counts; type 3 tasks are
 * added by EtrTaskList. Ids still in the model's Tasks list are recorded as finished but held back
 * from the shown progress, and several methods here add or subtract them. Some queries have
 * effects: GetTaskList reports to analytics, and GetAllTaskLit briefly edits the model's finished
 * list.
 */
#include "quest/tasks/TaskMgr.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/analytics/Analytics.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskModel.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
bool Contains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Runs analytics work so that a standard exception ends in a log warning and the game action
// around it goes on.
template <class F> void Guarded(F work)
{
    try
    {
        work();
    }
    catch (const std::exception& ex)
    {
        Platform::Log::Warning("Track {0}", ex.what());
    }
}

// A row without a prerequisite list is open from the start; otherwise every listed id must be
// finished.
bool PrerequisitesFinished(const DRTask& row, const std::vector<int>& finished)
{
    if (!row.PreposeTaskList()) return true;
    return std::all_of(row.PreposeTaskList()->begin(), row.PreposeTaskList()->end(),
                       [&](const SingleArrayItemIdRef& pre) { return Contains(finished, pre.itemId); });
}

// Open main tasks without the analytics side effect.
std::vector<const DRTask*> OpenMainTasks()
{
    const TaskModel& model = TaskModel::Instance();
    std::vector<const DRTask*> result;
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(model.m_ChapterId))
        if (row->TaskType() == 1 && !Contains(model.m_TaskStatus, row->Id()) &&
            PrerequisitesFinished(*row, model.m_TaskStatus))
            result.push_back(row);
    return result;
}

// Each id is followed by a comma, the last one too: 3 and 7 give "3,7,", and an empty list gives
// an empty text.
std::string IdList(const std::vector<const DRTask*>& list)
{
    std::string text;
    for (const DRTask* row : list)
        text += std::to_string(row->Id()) + ",";
    return text;
}
} // namespace

// Callers that must not touch analytics use OpenMainTasks instead.
std::vector<const DRTask*> TaskMgr::GetTaskList()
{
    std::vector<const DRTask*> result = OpenMainTasks();
    TaskUserTrack(result);
    return result;
}

// Type 3 tasks open in one of two ways: a ConditionId of -1 needs at least one trivia marker and
// passing prerequisites, and any other id is left to the condition manager alone.
std::vector<const DRTask*> TaskMgr::EtrTaskList()
{
    const TaskModel& model = TaskModel::Instance();
    const UserInfoModel& user = UserInfoModel::Instance();
    const bool hasTrivia = user.Bot.TriviaBot && !user.Bot.TriviaBot->empty();
    std::vector<const DRTask*> result;
    for (const DRTask* row : DataTableUtility::GetAllTaskData())
    {
        if (row->TaskType() != 3) continue;
        if (row->ConditionId() == -1)
        {
            bool open = hasTrivia;
            if (open && row->PreposeTaskList())
                for (const SingleArrayItemIdRef& pre : *row->PreposeTaskList())
                {
                    // A prerequisite passes if it is finished or if its row belongs to the current
                    // chapter or an earlier one; an unfinished id with no row closes the task.
                    if (Contains(model.m_TaskStatus, pre.itemId)) continue;
                    const DRTask* preRow = DataTableUtility::GetTaskConfigById(pre.itemId);
                    if (preRow != nullptr && preRow->ChapterID() <= model.m_ChapterId) continue;
                    open = false;
                    break;
                }
            if (open) result.push_back(row);
        }
        else if (ConditionMgr::Instance().CheckTableDataCondition(row->ConditionId()))
            result.push_back(row);
    }
    return result;
}

// Lists tasks as if the pending ones were still open, by taking their ids out of the finished list
// for the length of the two queries. Tasks that depend on a pending one therefore stay closed too.
// With finished 1, 2, 3 and 2 pending, the queries see 1, 3.
std::vector<const DRTask*> TaskMgr::GetAllTaskLit()
{
    TaskModel& model = TaskModel::Instance();
    const std::vector<const DRTask*> pending = model.GetFinish();
    for (const DRTask* row : pending)
        std::erase(model.m_TaskStatus, row->Id());
    std::vector<const DRTask*> result = GetTaskList();
    const std::vector<const DRTask*> extra = EtrTaskList();
    result.insert(result.end(), extra.begin(), extra.end());
    // Must run before returning, or the pending tasks would lose their finished state. They come
    // back at the end, so 1, 2, 3 becomes 1, 3, 2; nothing may rely on the order of m_TaskStatus.
    for (const DRTask* row : pending)
        model.m_TaskStatus.push_back(row->Id());
    return result;
}

// Ignores prerequisites, so main tasks that cannot be started yet are included, from every split
// of the chapter.
std::vector<const DRTask*> TaskMgr::GetChapterNoFinishTask()
{
    const TaskModel& model = TaskModel::Instance();
    std::vector<const DRTask*> result;
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(model.m_ChapterId))
        if (row->TaskType() == 1 && !Contains(model.m_TaskStatus, row->Id())) result.push_back(row);
    return result;
}

int TaskMgr::GetChapter()
{
    return TaskModel::Instance().m_ChapterId;
}

// Returns finished and total for the current split. Only the total follows the chapter argument;
// the finished part is the current chapter's, less the pending count. With 5 finished in the split
// and GetFinishCount at 2, finished is 3.
std::pair<int, int> TaskMgr::GetProgressValue(int chapter)
{
    const TaskModel& model = TaskModel::Instance();
    const int finished = model.GetChapterSplitFinish() - model.GetFinishCount();
    int total = 0;
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(chapter))
        if (row->TaskType() == 1 && row->SplitTask() == model._mSplitId) ++total;
    return {finished, total};
}

int TaskMgr::GetChapterCount()
{
    const TaskModel& model = TaskModel::Instance();
    return static_cast<int>(
        DataTableUtility::GetChapterTaskByChapterIdAndSplit(model.m_ChapterId, model._mSplitId).size());
}

// The reward waits until pending tasks have left the model's Tasks list, because the finished
// value leaves them out.
bool TaskMgr::CanGetChapterReward()
{
    const auto [finished, total] = GetProgressValue(GetChapter());
    if (finished < total) return false;
    // A split without rows gives 0 of 0 and passes the test above, so the count check is what
    // refuses it. A chapter status other than 0 refuses as well.
    return GetChapterCount() != 0 && TaskModel::Instance().m_ChapterStatus == 0;
}

// Adds the pending count back, so the red point can show before CanGetChapterReward agrees.
bool TaskMgr::GetRedChapterReward()
{
    const auto [finished, total] = GetProgressValue(GetChapter());
    if (finished + TaskModel::Instance().GetFinishCount() < total) return false;
    return GetChapterCount() != 0 && TaskModel::Instance().m_ChapterStatus == 0;
}

// Returns a copy, empty both when the chapter has no award entry and when the entry holds no list.
std::vector<SingleArrayItemInfoRef> TaskMgr::GetChapterAward(int chapter)
{
    const SingleArrayItemInfoRefList* award = DataTableUtility::GetAwardByChapter(chapter);
    if (award == nullptr || !*award) return {};
    return **award;
}

// Judged by the current chapter having a non-empty award, not by looking for rows of a following
// chapter.
bool TaskMgr::HasNextChapter()
{
    return !GetChapterAward(GetChapter()).empty();
}

void TaskMgr::FinishTask(int taskId)
{
    TaskModel::Instance().SendFinish(taskId);
}

void TaskMgr::ChapterReward(int chapterId)
{
    TaskModel::Instance().ChapterReward(chapterId);
}

void TaskMgr::VBChapterReward(int chapterId)
{
    TaskModel::Instance().VBChapterReward(chapterId);
}

void TaskMgr::VBChapterUnlock()
{
    TaskModel::Instance().VBChapterUnlock();
}

// Sums the 1002 cells wherever they stand: cells of 3 x 1002, 50 x 1001 and 2 x 1002 cost 5. A
// task without items costs 0.
int TaskMgr::TaskCoinCost(const DRTask& task)
{
    int cost = 0;
    if (task.Item())
        for (const SingleArrayItemInfoRef& cell : *task.Item())
            if (cell.itemId == 1002) cost += cell.num;
    return cost;
}

// Counts how many open tasks the coins can pay for one after another in list order, skipping those
// too dear. With 5 coins and costs 3, 4, 2, it takes 3, skips 4 and takes 2, giving 2. Free tasks
// always count.
int TaskMgr::TaskRedPointCount()
{
    int coins = UserInfoModel::Instance().TaskCoin;
    int count = 0;
    for (const DRTask* row : GetTaskList())
    {
        const int cost = TaskCoinCost(*row);
        if (coins < cost) continue;
        ++count;
        coins -= cost;
    }
    return count;
}

bool TaskMgr::CheckResourcesEnough(int item, int count)
{
    const UserInfoModel& user = UserInfoModel::Instance();
    switch (item)
    {
    case 1001:
        return user.Coin >= count;
    case 1002:
        return user.TaskCoin >= count;
    case 1003:
        return user.Diamond >= count;
    default:
        // An item outside the three currencies is enough only when nothing is asked of it.
        return count <= 0;
    }
}

// Counts every task type: all rows of earlier chapters, taken as finished, plus the current list.
// Rows with chapter -1 are left out, since -1 would otherwise pass as an earlier chapter.
int TaskMgr::GetHistoryTaskFinishCount()
{
    const TaskModel& model = TaskModel::Instance();
    int count = 0;
    for (const DRTask* row : DataTableUtility::GetAllTaskData())
        if (row->ChapterID() != -1 && row->ChapterID() < model.m_ChapterId) ++count;
    return count + static_cast<int>(model.m_TaskStatus.size());
}

// Unlike GetHistoryTaskFinishCount, this counts type 1 only, which is the scale the drama
// thresholds use.
int TaskMgr::GetFinishTaskCount()
{
    const TaskModel& model = TaskModel::Instance();
    return GetFinishChapterTaskCount(model.m_ChapterId) + model.GetChapterFinishExcludeType2Count();
}

int TaskMgr::GetFinishChapterTaskCount(int ChapterId)
{
    int count = 0;
    for (const DRTask* row : DataTableUtility::GetAllTaskData())
        if (row->TaskType() == 1 && row->ChapterID() < ChapterId) ++count;
    return count;
}

// Adds up the furniture in the stories of tasks whose task condition holds; a task without a story
// or furniture adds nothing.
int TaskMgr::GetOrvLockedFurnitureCount()
{
    int count = 0;
    for (const DRTask* row : DataTableUtility::GetAllTaskData())
    {
        if (!ConditionMgr::Instance().CheckTask(row->Id())) continue;
        const DRStory* story = DataTableUtility::GetDRStoryById(row->StoryID());
        if (story != nullptr && story->FurnitureBorn()) count += static_cast<int>(story->FurnitureBorn()->size());
    }
    return count;
}

void TaskMgr::SetAnalyticsData()
{
    Guarded(
        []
        {
            Platform::DataTableComponent* store = Framework::HasDataTable();
            // Until the task table exists the stored texts stay as they are, rather than being
            // replaced by empty lists.
            if (store == nullptr || store->GetDataTable<DRTask>() == nullptr) return;
            GCommonTaskIdList = IdList(GetTaskList());
            const int chapter = GetChapter();
            auto [finished, total] = GetProgressValue(chapter);
            // A chapter with no main tasks in this split falls back to the previous chapter's
            // total. The pending count added below cancels the one GetProgressValue took off:
            // chapter 2 with 3 finished gives "2_3".
            const int n = total != 0 ? finished : GetProgressValue(chapter - 1).second;
            GCommonTaskPro = std::to_string(chapter) + "_" + std::to_string(n + TaskModel::Instance().GetFinishCount());
        });
}

void TaskMgr::TaskUserTrack(const std::vector<const DRTask*>& list)
{
    Guarded(
        [&list]
        {
            const std::string text = IdList(list);
            // GetTaskList comes here on each call, so the user property is sent only when the id
            // text has changed.
            if (Analytics::Get("user_task_id") == text) return;
            Analytics::Set("user_task_id", text);
            Analytics::UserSet({{"g_user_task_id", text}});
        });
}

void TaskMgr::TaskTrack(int skipid, int slotid, const std::string& slotname)
{
    Guarded(
        [&]
        {
            AnalyticsProperties p = {{"g_trace_get_type", 0},
                                     {"g_trace_skin_id", skipid},
                                     {"g_trace_id", slotid},
                                     {"g_trace_name", slotname}};
            Analytics::Track("g_trace_get", p);
        });
}
} // namespace Orvik
