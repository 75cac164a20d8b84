/*
 * Steps one floor hit from Start through Running to Destroy, with OnStart and OnEnd as the places
 * where a subclass adds its work; an OnStart override that does not call LowerGoal drops the
 * default goal change.
 */
#include "match/commands/blockers/FloorHitCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

FloorHitCommand::FloorHitCommand(int index, int level, Constant::LevelTargetType goal)
    : CommandBase(index), originLevel(level), m_Goal(goal)
{
    Duration = 1;
}

void FloorHitCommand::LowerGoal(BoardContext& context) const
{
    // A hit at level 2 gives 2 - 1 = 1 and leaves the goal alone; at level 1 it gives 0 and
    // counts.
    if (IsLastLayer()) context.ReduceTargetCount(m_Goal, 1);
}

void FloorHitCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        OnStart(context);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        OnEnd(context);
    }
}

void FloorHitCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayTopBlockerDestroy(originLevel, 1, &context);
}

} // namespace Orvik::Match
