#include "match/commands/blockers/DestroyLouverCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyLouverCommand::DestroyLouverCommand(int index, int level) : CommandBase(index), originLevel(level) { Duration = 1; }

void DestroyLouverCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        if (originLevel - 1 < 1) context.ReduceTargetCount(Constant::LevelTargetType::Louver, 1);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyLouverCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlayTopBlockerDestroy(originLevel, 1, &context);
}

} // namespace Orvik::Match
