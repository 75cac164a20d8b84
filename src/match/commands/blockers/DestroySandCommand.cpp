/*
 * Lowers the sand goal as soon as a hit starts, but takes the Sand component off the cell only at
 * the end of the hit on the last layer.
 */
#include "match/commands/blockers/DestroySandCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroySandCommand::DestroySandCommand(int index, int level)
    : FloorHitCommand(index, level, Constant::LevelTargetType::Sand)
{
}

void DestroySandCommand::OnStart(BoardContext& context)
{
    CommandUtil::PlaySound(SoundId::SandHit);
    LowerGoal(context);
    context.CheckTargetCurrentNum(Constant::LevelTargetType::Sand);
}

void DestroySandCommand::OnEnd(BoardContext& context)
{
    if (!IsLastLayer()) return;
    if (BoardData* board = context.GetBoard(itemIndex)) board->RemoveComponent<Sand>();
}

void DestroySandCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    // The board's sand view is refreshed even when the cell has no item view to play the effect.
    if (contextView) contextView->UpdateSandView();
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlaySandEffect(originLevel);
}

} // namespace Orvik::Match
