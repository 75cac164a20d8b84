#pragma once
// The logic both answers to a swap share (the bounce of a refused swap, the rollback of one
// that made nothing): run for the command's duration, then report the result and go.

#include "match/commands/CommandBase.h"
#include "match/commands/CommandUtil.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match
{

inline void RunSwapResultStep(CommandBase& command, BoardContext& context,
                              SwappingResultEventArgs::SwapResultType result, const Int2* coord1, const Int2* coord2)
{
    if (command.Status() == CommandStatus::Start)
        command.NextStatus(CommandStatus::Running);
    else if (command.Status() == CommandStatus::End)
    {
        command.NextStatus(CommandStatus::Destroy);
        CommandUtil::Fire(context, &command, SwappingResultEventArgs::Create(result, coord1, coord2));
    }
}

} // namespace Orvik::Match
