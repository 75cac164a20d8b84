/*
 * Slides two swapped views back to their own cells and reports the rollback when the duration has
 * run out. Only the views move; the board data is not exchanged here.
 */
#include "match/commands/swaps/SwapRollbackCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/swaps/SwapResultStep.h"

namespace Orvik::Match
{

SwapRollbackCommand::SwapRollbackCommand(const Int2* c1, const Int2* c2) : coord1(c1), coord2(c2)
{
    Duration = Match3Const::SwapRollbackFrames;
    itemIndex = c1 ? BoardContext::ConvertCoordToIndex(*c1) : -1;
}

void SwapRollbackCommand::RunningLogic(BoardContext& context)
{
    RunSwapResultStep(*this, context, SwappingResultEventArgs::SwapResultType::Rollback, coord1, coord2);
}

void SwapRollbackCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (!coord1 || !coord2) return;
    const int index1 = BoardContext::ConvertCoordToIndex(*coord1);
    const int index2 = BoardContext::ConvertCoordToIndex(*coord2);
    IItemView* v1 = CommandUtil::ItemViewOf(contextView, index1);
    IItemView* v2 = CommandUtil::ItemViewOf(contextView, index2);
    if (status == CommandStatus::Start)
    {
        // The orders are the reverse of the normal swap effect, so the second piece now gets the
        // higher one.
        if (v1) v1->SetOrder(0);
        if (v2) v2->SetOrder(1);
    }
    else if (status == CommandStatus::End)
    {
        // Both orders are set to -1 at End, replacing the ones given at Start.
        if (v1) v1->SetOrder(-1);
        if (v2) v2->SetOrder(-1);
    }
    ++_frameCount;
    const float t = static_cast<float>(_frameCount) / _animTime;
    const Vector3 p1 = CommandUtil::CellPos(index1);
    const Vector3 p2 = CommandUtil::CellPos(index2);
    // The start and end points are swapped for the first view: it travels from the second cell
    // back to the first, and the other view does the opposite.
    if (v1) v1->PlaySwapBotAnim(p2, p1, t);
    if (v2) v2->PlaySwapTopAnim(p1, p2, t);
}

} // namespace Orvik::Match
