#include "match/commands/blockers/DestroySandCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroySandCommand::DestroySandCommand(int index, int level) : CommandBase(index), originLevel(level) { Duration = 1; }

void DestroySandCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        CommandUtil::PlaySound(SoundId::SandHit);
        if (originLevel - 1 < 1) context.ReduceTargetCount(Constant::LevelTargetType::Sand, 1);
        context.CheckTargetCurrentNum(Constant::LevelTargetType::Sand);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        if (originLevel - 1 < 1)
            if (BoardData* board = context.GetBoard(itemIndex)) board->RemoveComponent<Sand>();
    }
}

void DestroySandCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (contextView) contextView->UpdateSandView();
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlaySandEffect(originLevel);
}

} // namespace Orvik::Match
