#pragma once
// Kind 2: is a task done. A task of an earlier chapter is done; one of the current chapter
// when it is finished (its animation played or not); a task outside the chapters (-1) or
// without a row never. Triggers fire on the successful finish of the task they name.

#include "frame/condition/ConditionBase.h"

#include <string>

namespace Orvik
{
class TaskLevelConditionBase final : public ConditionBase
{
public:
    bool Check(const ConditionArgs* args) const override;
    bool EventCheck(const ConditionArgs* args, const Platform::EventArgsBase& e) const override;
    std::string GetName() const override { return "任务等级"; }
    int GetEventId() const override;

    static bool CheckTaskId(int taskId);
    // The bare-text form: the text is the task id.
    static bool CheckText(const std::string& taskId);
};
} // namespace Orvik
