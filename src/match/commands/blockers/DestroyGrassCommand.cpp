/*
 * Lowers the grass goal at the start of the hit and removes the Grass component at the end, so the
 * floor keeps its grass data while the command runs.
 */
#include "match/commands/blockers/DestroyGrassCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyGrassCommand::DestroyGrassCommand(int index, int level)
    : FloorHitCommand(index, level, Constant::LevelTargetType::Grass)
{
}

void DestroyGrassCommand::OnStart(BoardContext& context)
{
    LowerGoal(context);
    context.CheckTargetCurrentNum(Constant::LevelTargetType::Grass);
}

void DestroyGrassCommand::OnEnd(BoardContext& context)
{
    // A hit that leaves layers behind must keep the component, since it still marks the cell as
    // grass.
    if (!IsLastLayer()) return;
    if (BoardData* board = context.GetBoard(itemIndex)) board->RemoveComponent<Grass>();
}

void DestroyGrassCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (contextView) contextView->UpdateGrassView();
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlayGrassEffect();
    CommandUtil::PlaySound(SoundId::GrassHit);
}

} // namespace Orvik::Match
