#include "match/commands/CommandBase.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match
{

void CommandBase::Run(BoardContext& context)
{
    if (nextStatus != CommandStatus::None)
    {
        status = nextStatus;
        nextStatus = CommandStatus::None;
    }
    RunningLogic(context);
    RunningView(context, context.View);
    if (Duration > 0)
    {
        --Duration;
        if (Duration == 0)
        {
            // The countdown wins over whatever the step asked for: one more step in End.
            nextStatus = CommandStatus::End;
            return;
        }
    }
    if (nextStatus == CommandStatus::Destroy) status = CommandStatus::Destroy;
}

} // namespace Orvik::Match
