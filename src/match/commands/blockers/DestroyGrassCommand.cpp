#include "match/commands/blockers/DestroyGrassCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyGrassCommand::DestroyGrassCommand(int index, int level) : CommandBase(index), originLevel(level) { Duration = 1; }

void DestroyGrassCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - 1 < 1) context.ReduceTargetCount(Constant::LevelTargetType::Grass, 1);
        context.CheckTargetCurrentNum(Constant::LevelTargetType::Grass);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - 1 < 1)
            if (BoardData* board = context.GetBoard(itemIndex)) board->RemoveComponent<Grass>();
    }
}

void DestroyGrassCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (contextView) contextView->UpdateGrassView();
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlayGrassEffect();
    CommandUtil::PlaySound(SoundId::GrassHit);
}

} // namespace Orvik::Match
