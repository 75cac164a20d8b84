/*
 * Nudges the first piece toward the second at Start, while the board data stays untouched. The
 * logic only waits out the duration and then reports.
 */
#include "match/commands/swaps/SwapBounceCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/swaps/SwapResultStep.h"

namespace Orvik::Match
{

SwapBounceCommand::SwapBounceCommand(const Int2* c1, const Int2* c2) : coord1(c1), coord2(c2)
{
    Duration = Match3Const::SwapBounceFrames;
    itemIndex = c1 ? BoardContext::ConvertCoordToIndex(*c1) : -1;
}

void SwapBounceCommand::RunningLogic(BoardContext& context)
{
    RunSwapResultStep(*this, context, SwappingResultEventArgs::SwapResultType::BounceComplete, coord1, coord2);
}

void SwapBounceCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // The bounce is started once, in the Start step, and gets its length from animTime.
    if (status != CommandStatus::Start || !coord1 || !coord2) return;
    // The view takes the direction as an encoded neighbour offset (row * 9 + column).
    const Int2 direction = *coord2 - *coord1;
    // The offset may be negative: the next column gives 1, the previous one -1, the next row 9 and
    // the previous row -9.
    if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, BoardContext::ConvertCoordToIndex(*coord1)))
        v1->PlaySwapFailedBounce(IndexOf(direction.x, direction.y), animTime);
}

} // namespace Orvik::Match
