#pragma once
// The player's task progress: current chapter and split, finished tasks of the chapter,
// tasks finished since login whose finish animation has not played, and the tasks already
// announced as accepted (kept per player under "TaskPoint"). It sends the finish and
// chapter-reward requests, applies their answers and publishes the task events. Main
// thread only; the state comes from the server at each login and changes only on answers.

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <vector>

namespace Orvik
{
class DRTask;

struct SingleTaskState
{
    int Id = 0;
    int Status = 0;
};

class TaskModel final : public IModelBase, public ModelSingle<TaskModel>
{
public:
    static constexpr const char* TaskPointSetting = "TaskPoint";

    void Initial() override;
    void Clear() override;
    void OnLoginGetTaskInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // The login snapshot's chapter record (OnLoginGetTaskInfo's work, callable by tests).
    void TakeChapter(const std::optional<Communication::ChapterRef>& chapter);

    void SendFinish(int taskId);
    void ChapterReward(int chapterId);
    void VBChapterReward(int chapterId);
    void VBChapterUnlock();

    int GetChapter() const { return m_ChapterId; }
    int GetChapterSplit() const { return _mSplitId; }
    int ChapterState() const { return m_ChapterStatus; }
    const std::vector<int>& GetTaskStatusList() const { return m_TaskStatus; }
    bool GetTaskFinish(int taskid) const;
    bool GetTaskVbFinish(int taskId) const;
    int GetChapterFinishCount() const { return static_cast<int>(m_TaskStatus.size()); }
    int GetFinishCount() const { return static_cast<int>(Tasks.size()); }
    std::vector<const DRTask*> GetFinish() const;
    int GetChapterCount() const;
    int GetChapterSplitFinish() const;
    int GetChapterFinishExcludeType2Count() const;
    int GetTaskMaxSplit(int chapter) const;
    bool CaleCanUnlockChapter() const;
    bool CaleMaxChapterComplete() const;
    std::vector<std::string> GetNeedLoadSpriteAssets() const;
    std::vector<int> GetUnLockList(int taskId) const;
    bool AnimPlayFinish(int taskid);
    bool bNeedChangeChapter() const { return _bNeedChangeChapter; }

    // Tasks of the current chapter and split that are open once taskId counts as finished,
    // not already in tempList; callback gets each in table order.
    std::vector<int> GetTaskList(const std::vector<int>& tempList, int taskId,
                                 const std::function<void(int)>& callback) const;
    void SetTaskList(int taskId);

    void TaskAcceptTrack(int taskid) const;
    void TaskCompleteTrack(int taskid, int type) const;
    void AddGetFurniturePoint(int id) const;
    void TaskClick(bool isTask) const;

    // Fields read directly by the town map and the task panel.
    int m_ChapterId = 0;
    int _mSplitId = 0;
    std::vector<int> m_TaskStatus;
    int m_ChapterStatus = 0;
    std::vector<int> Tasks;
    std::vector<SingleTaskState> _taskGiftStates;
    bool _bNeedChangeChapter = false;
    std::vector<int> m_TaskListTemp;

private:
    void OnFinishSuccess(int taskId);
    void OnChapterRewardSuccess(const SingleArrayItemInfoRefList& rewards);
    void SetBot(int taskId);
    void ChapterUpdate();
    static void CreditReward(const SingleArrayItemInfoRefList& rewards);
    bool m_Subscribed = false;
};
} // namespace Orvik
