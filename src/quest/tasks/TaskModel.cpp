/*
 * Holds the player's chapter, split and finished tasks, and moves them forward. A login snapshot
 * fills the state; SendFinish and ChapterReward then go out through TaskSeams, while the VB
 * methods use the protocol facade. The sending methods leave the state alone, and their success
 * callbacks change it, credit or charge the player and fire events. A finished id goes into both
 * m_TaskStatus, the lasting record for the chapter, and Tasks, where it waits until AnimPlayFinish
 * removes it. m_TaskListTemp remembers which tasks were already reported as accepted and is kept
 * in the player settings.
 */
#include "quest/tasks/TaskModel.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/analytics/Analytics.h"
#include "frame/condition/ConditionArgs.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "localserver/ServerModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskSeams.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
// Does nothing when there is no event component, so the model can run without listeners.
template <class Event, class... Args> void Fire(Args&&... args)
{
    if (auto* events = Framework::HasEvent()) events->Fire(nullptr, Event::Create(std::forward<Args>(args)...));
}

template <typename T> std::vector<const T*> AllRows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

bool Contains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A DRHeads unlock text holding exactly a task id.
std::optional<int> ParseTaskId(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    return ConditionArgsText::ParseShort(text);
}

// Analytics never reach their caller with a failure.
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
} // namespace

// May be called repeatedly: the flag prevents a second subscription, and if the event component
// was absent a later call can still subscribe.
void TaskModel::Initial()
{
    m_TaskStatus.clear();
    Tasks.clear();
    _taskGiftStates.clear();
    if (!m_Subscribed)
        if (auto* events = Framework::HasEvent())
        {
            events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &TaskModel::OnLoginGetTaskInfo);
            m_Subscribed = true;
        }
}

// Emptying m_TaskListTemp also makes the next SetTaskList load it from the settings again.
void TaskModel::Clear()
{
    if (m_Subscribed)
        if (auto* events = Framework::HasEvent())
            events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &TaskModel::OnLoginGetTaskInfo);
    m_Subscribed = false;
    m_ChapterId = 0;
    m_ChapterStatus = 0;
    m_TaskStatus.clear();
    Tasks.clear();
    _taskGiftStates.clear();
    _bNeedChangeChapter = false;
    m_TaskListTemp.clear();
}

void TaskModel::OnLoginGetTaskInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    TakeChapter(static_cast<const MsgGetPlayerInfoEventArgs&>(e).Chapter);
}

void TaskModel::TakeChapter(const std::optional<Communication::ChapterRef>& chapter)
{
    // An incomplete snapshot is refused before anything is written, so the earlier state stays
    // whole.
    if (!chapter || !chapter->TaskStatus)
    {
        Platform::Log::Error("OnLoginGetTaskInfo data error .");
        return;
    }
    m_ChapterId = chapter->ChapterId;
    _mSplitId = chapter->Split;
    // a second snapshot (a new login without logout) replaces the list rather than doubling it
    m_TaskStatus.clear();
    // Status 0 means not finished. Repeated ids are dropped because the size of this list is used
    // as a count of finished tasks: entries 4 done, 5 open, 4 done leave just 4.
    for (const auto& status : *chapter->TaskStatus)
        if (status && status->Status != 0 && !Contains(m_TaskStatus, status->Id)) m_TaskStatus.push_back(status->Id);
    // Needs the chapter, split and finished list set above. The -1 says that no task has just been
    // finished.
    SetTaskList(-1);
    m_ChapterStatus = chapter->Status;
    TaskMgr::SetAnalyticsData();
}

// Collects the tasks of the current split that are open and not in tempList, treating taskId as
// already finished. If a task needs 10 and 11, only 10 is finished and taskId is 11, the task is
// listed. This lets SendFinish name the tasks that will open before the finish is recorded.
std::vector<int> TaskModel::GetTaskList(const std::vector<int>& tempList, int taskId,
                                        const std::function<void(int)>& callback) const
{
    std::vector<int> result;
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(m_ChapterId))
    {
        if (row->ChapterID() != m_ChapterId || row->SplitTask() != _mSplitId) continue;
        if (Contains(m_TaskStatus, row->Id()) || Contains(tempList, row->Id())) continue;
        bool open = true;
        if (row->PreposeTaskList())
            for (const auto& pre : *row->PreposeTaskList())
                if (!Contains(m_TaskStatus, pre.itemId) && pre.itemId != taskId)
                {
                    open = false;
                    break;
                }
        if (!open) continue;
        result.push_back(row->Id());
        // Runs during the walk, so the callback may add to the list behind tempList; the loop runs
        // over table rows, not that list.
        if (callback) callback(row->Id());
    }
    return result;
}

// Reports each newly opened task as accepted once. The list of reported ids is saved, so a restart
// does not report them again.
void TaskModel::SetTaskList(int taskId)
{
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    // Loads only into an empty list, so ids gathered in this session are not overwritten.
    if (m_TaskListTemp.empty() && settings != nullptr)
        m_TaskListTemp = settings->GetObject<std::vector<int>>(TaskPointSetting, {});
    GetTaskList(m_TaskListTemp, taskId,
                [this](int id)
                {
                    TaskAcceptTrack(id);
                    // GetTaskList sees this same vector as tempList, so the id is excluded for the
                    // rest of the pass as well.
                    m_TaskListTemp.push_back(id);
                });
    if (settings != nullptr)
    {
        settings->SetObject(TaskPointSetting, m_TaskListTemp);
        settings->Save();
    }
}

// Tells the receiver what the finish will unlock, working it out from the state before the finish.
// Nothing is charged or recorded until OnFinishSuccess runs.
void TaskModel::SendFinish(int taskId)
{
    Communication::FinishTaskRequestBean request;
    request.TaskId = taskId;
    std::vector<int32_t> roles, photos, dramas;
    for (const DRRoletaskinfo* row : AllRows<DRRoletaskinfo>())
        if (row->TaskId() == taskId) roles.push_back(row->Id());
    for (const DRPhoto* row : AllRows<DRPhoto>())
        if (row->TaskId() == taskId) photos.push_back(row->Id());
    // The task is not in the list yet, hence the 1. SetBot counts after adding it and so picks the
    // same dramas: with 4 finished, both look for TaskNum 5.
    const int nextCount = static_cast<int>(m_TaskStatus.size()) + 1;
    for (const DRDrama* row : AllRows<DRDrama>())
        if (row->Chapter() == m_ChapterId && row->TaskNum() == nextCount) dramas.push_back(row->Id());
    request.UnlockTask = GetTaskList(m_TaskListTemp, taskId, nullptr);
    request.UnlockRole = roles;
    request.UnlockPhoto = photos;
    request.UnlockDrama = dramas;
    request.UnlockTrivia = dramas;
    // Used by the sender and by the path without a sender, so listeners get a failure event either
    // way. It captures no model state.
    auto failed = [taskId](int code)
    {
        Platform::Log::Warning("finishTask {0} failed with code {1}", taskId, code);
        Fire<TaskFinishEventArg>(false, taskId);
    };
    const auto& send = TaskSeams::Current().sendFinish;
    if (!send)
    {
        Platform::Log::Error("finishTask {0}: no request sender (seam TaskSeams.sendFinish)", taskId);
        return failed(-1);
    }
    // The success callback keeps this pointer, so the model has to outlive the request.
    send(
        request, [this, taskId] { OnFinishSuccess(taskId); }, failed);
}

// Applies a confirmed finish. The id is recorded first because SetBot counts the list and
// SetTaskList checks prerequisites against it; the event goes last, so listeners see the new
// balance, markers and task list.
void TaskModel::OnFinishSuccess(int taskId)
{
    // A second success reply for the same task stops here and does not charge the player twice.
    if (Contains(m_TaskStatus, taskId)) return;
    m_TaskStatus.push_back(taskId);
    Tasks.push_back(taskId);
    SetBot(taskId);
    UserInfoModel& user = UserInfoModel::Instance();
    // The price is looked up among the current chapter's rows; a task found nowhere there costs
    // nothing.
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(m_ChapterId))
    {
        if (row->Id() != taskId) continue;
        if (row->Item())
            for (const SingleArrayItemInfoRef& cell : *row->Item())
            {
                // The balance takes a negative amount and the tracking call a positive one: a cell
                // of 3 x 1002 adds -3 and tracks 3.
                user.AddResById(cell.itemId, -cell.num);
                user.UseCoinTrack(cell.itemId, 3, cell.num);
            }
        break;
    }
    TaskCompleteTrack(taskId, 0);
    SetTaskList(taskId);
    AddGetFurniturePoint(taskId);
    TaskMgr::SetAnalyticsData();
    Guarded([] { Analytics::TrackGameEventPerDay("custom_active", "task_complete", "1"); });
    Fire<TaskFinishEventArg>(true, taskId);
}

// Marks the roles, photos and dramas this task brings as new, and asks for any head whose unlock
// text is the task's id. Dramas depend on how many tasks are finished, not on which one, so the id
// must already be in m_TaskStatus.
void TaskModel::SetBot(int taskId)
{
    UserInfoModel& user = UserInfoModel::Instance();
    for (const DRRoletaskinfo* row : AllRows<DRRoletaskinfo>())
        if (row->TaskId() == taskId) user.AddBot(static_cast<int>(BotType::RoleBot), row->Id());
    for (const DRHeads* row : AllRows<DRHeads>())
    {
        const std::optional<int> unlock = ParseTaskId(row->Unlock());
        if (unlock && *unlock == taskId) SEAM(TaskSeams::Current(), unlockHeadToServer)(row->Description(), *unlock);
    }
    for (const DRPhoto* row : AllRows<DRPhoto>())
        if (row->TaskId() == taskId) user.AddBot(static_cast<int>(BotType::PhotoBot), row->Id());
    const int count = static_cast<int>(m_TaskStatus.size());
    for (const DRDrama* row : AllRows<DRDrama>())
        if (row->Chapter() == m_ChapterId && row->TaskNum() == count)
        {
            // One drama row sets two markers; the trivia one is also what lets EtrTaskList open
            // its tasks with ConditionId -1.
            user.AddBot(static_cast<int>(BotType::DramaBot), row->Id());
            user.AddBot(static_cast<int>(BotType::TriviaBot), row->Id());
        }
    LocalServer::ServerModel::Instance().Save(false);
}

// Gives each reward cell to both the user's resources and the item store, then tracks both. An
// absent list credits nothing.
void TaskModel::CreditReward(const SingleArrayItemInfoRefList& rewards)
{
    if (!rewards) return;
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
    for (const SingleArrayItemInfoRef& cell : *rewards)
    {
        user.AddResById(cell.itemId, cell.num);
        items.AddItemById(cell.itemId, cell.num);
        items.GetItemTrack(cell.itemId, 2, 3, cell.num, -1);
        user.GetCoinTrack(cell.itemId, 2, cell.num);
    }
}

void TaskModel::ChapterReward(int chapterId)
{
    const SingleArrayItemInfoRefList* award = DataTableUtility::GetAwardByChapter(chapterId);
    SingleArrayItemInfoRefList rewards = award ? *award : SingleArrayItemInfoRefList{};
    Communication::ChapterRewardRequestBean request;
    request.ChapterId = chapterId;
    request.Split = _mSplitId;
    request.MaxSplit = GetTaskMaxSplit(chapterId);
    // Creates the list even when there is no award, so the request carries an empty list instead
    // of none.
    request.Rewards.emplace();
    if (rewards)
        for (const SingleArrayItemInfoRef& cell : *rewards)
            request.Rewards->push_back(Communication::RewardRef{cell.itemId, cell.num, cell.second});
    // Holds its own copy of the reward handle, since the reply may come after this method has
    // returned.
    auto failed = [rewards, chapterId](int code)
    {
        Platform::Log::Warning("chapterReward {0} failed with code {1}", chapterId, code);
        Fire<ChapterRewardEventArgs>(false, rewards);
    };
    const auto& send = TaskSeams::Current().sendChapterReward;
    if (!send)
    {
        Platform::Log::Error("chapterReward {0}: no request sender (seam TaskSeams.sendChapterReward)", chapterId);
        return failed(-1);
    }
    send(
        request, [this, rewards] { OnChapterRewardSuccess(rewards); }, failed);
}

// Moves to the next split or chapter before anything else, because the task list and the award
// lookup below must use the new position.
void TaskModel::OnChapterRewardSuccess(const SingleArrayItemInfoRefList& rewards)
{
    ChapterUpdate();
    SetTaskList(-1);
    CreditReward(rewards);
    const SingleArrayItemInfoRefList* next = DataTableUtility::GetAwardByChapter(m_ChapterId);
    // Compares against the chapter after the update, so the change is announced only if that
    // chapter has a non-empty award.
    if (next != nullptr && *next && !(*next)->empty())
    {
        _bNeedChangeChapter = true;
        Fire<ChangeChapterEventArgs>();
    }
    if (m_ChapterId == 2) Guarded([] { Analytics::TrackGameEventPerDay("custom_loss", "chapter_1_complete", "1"); });
    Fire<ChapterRewardEventArgs>(true, rewards);
}

// Steps through splits from 0 to the highest, then to the next chapter: with a highest split of 2
// the path is 0, 1, 2, then split 0 of the following chapter. The finished list survives a split
// change, since later splits may need earlier tasks, and is cleared only with the chapter.
void TaskModel::ChapterUpdate()
{
    if (_mSplitId == GetTaskMaxSplit(m_ChapterId))
    {
        m_ChapterStatus = 0;
        m_ChapterId += 1;
        _mSplitId = 0;
        m_TaskStatus.clear();
    }
    else
        _mSplitId += 1;
}

// Claims the reward without moving on; the chapter number changes later, in VBChapterUnlock.
void TaskModel::VBChapterReward(int chapterId)
{
    if (Framework::HasCommunication() == nullptr)
    {
        Fire<ChapterRewardEventArgs>(false, SingleArrayItemInfoRefList{});
        return;
    }
    Communication::VbChapterRewardRequestBean request;
    request.ChapterId = chapterId;
    Communication::ProtocolFacade::VbChapterReward(
        request,
        [this, chapterId](const Communication::VbChapterRewardResponseBean&)
        {
            m_ChapterStatus = 1;
            // Rewards are credited only when the finished list is as long as the whole chapter,
            // every split and type included.
            if (static_cast<int>(m_TaskStatus.size()) != GetChapterCount()) return;
            _taskGiftStates.push_back({chapterId, 1});
            const SingleArrayItemInfoRefList* award = DataTableUtility::GetAwardByChapter(chapterId);
            if (award != nullptr) CreditReward(*award);
            if (award != nullptr && *award)
            {
                _bNeedChangeChapter = true;
                Fire<ChangeChapterEventArgs>();
            }
            Fire<ChapterRewardEventArgs>(true, SingleArrayItemInfoRefList{});
        },
        [](int) { Fire<ChapterRewardEventArgs>(false, SingleArrayItemInfoRefList{}); });
}

// Asks for the chapter after the current one and moves only once the reply arrives.
void TaskModel::VBChapterUnlock()
{
    if (Framework::HasCommunication() == nullptr) return;
    Communication::UnlockChapterRequestBean request;
    request.ChapterId = m_ChapterId + 1;
    Communication::ProtocolFacade::UnlockChapter(
        request,
        [this](const Communication::UnlockChapterResponseBean&)
        {
            // Checked at reply time, because the state may have changed since the request. After a
            // move that cleared the finished list, a repeated reply compares 0 with the new
            // chapter's row count and stops.
            if (static_cast<int>(m_TaskStatus.size()) != GetChapterCount()) return;
            ChapterUpdate();
            // Reset before the event, so a listener reading the flag does not see a change still
            // waiting.
            _bNeedChangeChapter = false;
            Fire<ChangeChapterEventArgs>();
        },
        [](int code) { Platform::Log::Warning("unlockChapter failed with code {0}", code); });
}

bool TaskModel::GetTaskFinish(int taskid) const
{
    return Contains(m_TaskStatus, taskid);
}

// Also accepts ids found only in Tasks, so a pending task still reads as finished while
// GetAllTaskLit has it out of m_TaskStatus.
bool TaskModel::GetTaskVbFinish(int taskId) const
{
    return Contains(m_TaskStatus, taskId) || Contains(Tasks, taskId);
}

// Follows the order of Tasks. An id without a row in the current chapter is left out, so the
// result can be shorter than Tasks.
std::vector<const DRTask*> TaskModel::GetFinish() const
{
    std::vector<const DRTask*> result;
    const std::vector<const DRTask*> rows = DataTableUtility::GetChapterTaskByChapterId(m_ChapterId);
    for (int id : Tasks)
        for (const DRTask* row : rows)
            if (row->Id() == id)
            {
                result.push_back(row);
                break;
            }
    return result;
}

// Covers all splits and types of the chapter, whereas TaskMgr::GetChapterCount covers the current
// split only.
int TaskModel::GetChapterCount() const
{
    return static_cast<int>(DataTableUtility::GetChapterTaskByChapterId(m_ChapterId).size());
}

// m_TaskStatus spans all splits of the chapter, so it is matched against this split's ids:
// finished 1, 2, 3 with split ids 3, 4 gives 1.
int TaskModel::GetChapterSplitFinish() const
{
    const std::vector<int> ids = DataTableUtility::GetChapterTaskByChapterIdAndSplit(m_ChapterId, _mSplitId);
    return static_cast<int>(
        std::count_if(m_TaskStatus.begin(), m_TaskStatus.end(), [&](int id) { return Contains(ids, id); }));
}

// Keeps type 1 only, so type 3 is left out along with type 2, as are ids without a row.
int TaskModel::GetChapterFinishExcludeType2Count() const
{
    int count = 0;
    for (int id : m_TaskStatus)
        if (const DRTask* row = DataTableUtility::GetTaskConfigById(id); row != nullptr && row->TaskType() == 1)
            ++count;
    return count;
}

// Gives 0 for a chapter without rows, which makes ChapterUpdate treat split 0 as the last.
int TaskModel::GetTaskMaxSplit(int) const
{
    int maxSplit = 0;
    for (const DRTask* row : DataTableUtility::GetChapterTaskByChapterId(m_ChapterId))
        maxSplit = std::max(maxSplit, row->SplitTask());
    return maxSplit;
}

bool TaskModel::CaleCanUnlockChapter() const
{
    if (m_ChapterStatus == 0) return false;
    // The last chapter in the table has nothing after it to unlock.
    if (DataTableUtility::GetChapterTaskByChapterId(m_ChapterId + 1).empty()) return false;
    const int count = GetChapterCount();
    return count != 0 && count == static_cast<int>(m_TaskStatus.size() + Tasks.size());
}

// True only in the last chapter that has rows, with its status at 1 and as many finished tasks as
// rows.
bool TaskModel::CaleMaxChapterComplete() const
{
    if (!DataTableUtility::GetChapterTaskByChapterId(m_ChapterId + 1).empty()) return false;
    return m_ChapterStatus == 1 && static_cast<int>(m_TaskStatus.size()) == GetChapterCount();
}

// Includes tasks still closed by prerequisites, so their icons are covered before they open. Tasks
// sharing an icon yield the same entry more than once.
std::vector<std::string> TaskModel::GetNeedLoadSpriteAssets() const
{
    std::vector<std::string> result;
    for (const DRTask* row : TaskMgr::GetChapterNoFinishTask())
        result.push_back(UIHelp::GetTaskIconImageUrlByName(row->Icon()));
    return result;
}

// Has to be asked before the finish is applied: afterwards SetTaskList has put the opened ids in
// m_TaskListTemp, and they no longer appear.
std::vector<int> TaskModel::GetUnLockList(int taskId) const
{
    return GetTaskList(m_TaskListTemp, taskId, nullptr);
}

// Ends the pending state of one task; m_TaskStatus keeps it as finished. Returns false when the id
// was not pending, so a second call has no effect.
bool TaskModel::AnimPlayFinish(int taskid)
{
    auto it = std::find(Tasks.begin(), Tasks.end(), taskid);
    if (it == Tasks.end()) return false;
    Tasks.erase(it);
    return true;
}

void TaskModel::TaskAcceptTrack(int taskid) const
{
    Guarded(
        [taskid]
        {
            const UserInfoModel& user = UserInfoModel::Instance();
            AnalyticsProperties p = {
                {"g_task_id", taskid}, {"g_task_type", 1}, {"g_task_star", user.TaskCoin}, {"g_coin_num", user.Coin}};
            Analytics::Track("g_task_accept", p);
        });
}

void TaskModel::TaskCompleteTrack(int taskid, int type) const
{
    Guarded(
        [taskid, type]
        {
            const UserInfoModel& user = UserInfoModel::Instance();
            // There may be no current level, in which case the level id is sent as 0.
            const auto definition = LevelConfigModel::CurrentDefinition();
            AnalyticsProperties p = {{"g_task_id", taskid},
                                     {"g_task_type", 1},
                                     {"g_task_star", user.TaskCoin},
                                     {"g_coin_num", user.Coin},
                                     {"g_task_sum", TaskMgr::GetHistoryTaskFinishCount()},
                                     {"g_level_id", definition ? definition->LevelId : 0},
                                     {"g_task_spend_type", type}};
            Analytics::Track("g_task_complete", p);
            Analytics::UserSet({{"g_user_cosplay_num", TaskMgr::GetOrvLockedFurnitureCount()}});
        });
}

// Reports only the first piece of furniture in the task's story, and nothing when the task, story
// or list is absent.
void TaskModel::AddGetFurniturePoint(int id) const
{
    const DRTask* task = DataTableUtility::GetTaskConfigById(id);
    if (task == nullptr) return;
    const DRStory* story = DataTableUtility::GetDRStoryById(task->StoryID());
    if (story == nullptr || !story->FurnitureBorn() || story->FurnitureBorn()->empty()) return;
    AnalyticsProperties p = {{"g_trace_id", story->FurnitureBorn()->front().itemId}};
    Analytics::Track("g_trace_get", p);
}

// The flag picks the property name, g_open_task or g_open_map; the value is 0 in both cases.
void TaskModel::TaskClick(bool isTask) const
{
    Guarded(
        [isTask]
        {
            AnalyticsProperties p =
                isTask ? AnalyticsProperties{{"g_open_task", 0}} : AnalyticsProperties{{"g_open_map", 0}};
            Analytics::Track("g_task_click", p);
        });
}
} // namespace Orvik
