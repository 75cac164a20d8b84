/*
 * Runs logic before the view step, which is skipped when the board has no view.
 */
#include "match/model/rules/RuleCommandBase.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match
{

void RuleCommandBase::Run(BoardContext& context)
{
    BeginStep();
    RunningLogic(context);
    if (context.View != nullptr) RunningView(context, *context.View);
    EndStep();
}

} // namespace Orvik::Match
