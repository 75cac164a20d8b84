#include "match/model/rules/RuleCommandBase.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match
{

void RuleCommandBase::Run(BoardContext& context)
{
    if (nextStatus != CommandStatus::None)
    {
        status = nextStatus;
        nextStatus = CommandStatus::None;
    }
    RunningLogic(context);
    if (context.View != nullptr) RunningView(context, *context.View);
    if (Duration > 0)
    {
        --Duration;
        if (Duration == 0)
        {
            nextStatus = CommandStatus::End;
            return;
        }
    }
    if (nextStatus == CommandStatus::Destroy) status = CommandStatus::Destroy;
}

} // namespace Orvik::Match
