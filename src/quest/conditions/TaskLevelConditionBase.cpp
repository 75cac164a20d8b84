/*
 * Decides whether a task is done from its table row and TaskModel's chapter and finish state.
 * Check and CheckText both end in CheckTaskId, while EventCheck compares only the event with the
 * condition's arguments and does not ask the model.
 */
#include "quest/conditions/TaskLevelConditionBase.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRTask.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskModel.h"

namespace Orvik
{
bool TaskLevelConditionBase::CheckTaskId(int taskId)
{
    const DRTask* task = DataTableUtility::GetTaskConfigById(taskId);
    if (task == nullptr || task->ChapterID() == -1) return false;
    const TaskModel& model = TaskModel::Instance();
    // With m_ChapterId at 3, a chapter 2 task passes here without its finish state being read; a
    // chapter 3 task goes on to GetTaskVbFinish.
    if (task->ChapterID() < model.m_ChapterId) return true;
    return model.GetTaskVbFinish(taskId);
}

bool TaskLevelConditionBase::CheckText(const std::string& taskId)
{
    return CheckTaskId(TaskConditionArgs({taskId}).taskId);
}

bool TaskLevelConditionBase::Check(const ConditionArgs* args) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::Task) return false;
    return CheckTaskId(static_cast<const TaskConditionArgs&>(*args).taskId);
}

bool TaskLevelConditionBase::EventCheck(const ConditionArgs* args, const Platform::EventArgsBase& e) const
{
    // Kind and event id are both tested first because the static casts below check nothing.
    if (args == nullptr || args->Kind() != ConditionEnum::Task || e.Id() != TaskFinishEventArg::EventId) return false;
    const auto& finish = static_cast<const TaskFinishEventArg&>(e);
    return finish.isSuccess && finish.nTaskId == static_cast<const TaskConditionArgs&>(*args).taskId;
}

int TaskLevelConditionBase::GetEventId() const
{
    return TaskFinishEventArg::EventId;
}
} // namespace Orvik
