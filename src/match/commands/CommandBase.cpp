/*
 * Runs logic before view, so what is drawn follows this step's board changes.
 */
#include "match/commands/CommandBase.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match
{

void CommandBase::Run(BoardContext& context)
{
    BeginStep();
    RunningLogic(context);
    RunningView(context, context.View);
    EndStep();
}

} // namespace Orvik::Match
