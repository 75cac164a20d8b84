/*
 * Plays a camera's destroy animation once at Start, then moves the command on to Destroy, staying
 * in Running for much longer when the last camera goal has been met.
 */
#include "match/commands/DestroyCameraCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyCameraCommand::DestroyCameraCommand(int index, int count, int targetNum) : CommandBase(index), currentTargetNum(targetNum), matchCount(count)
{
    Duration = 5;
}

void DestroyCameraCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::Running)
    {
        // Tested on each Running step, because the goal count may reach zero only after this
        // command has started. The flag lets Duration be raised once; without it every later step
        // would set it back to 200 and the countdown could not run out.
        if (!isRefreshDuration && context.GetTargetsCount(Constant::LevelTargetType::Camera) <= 0)
        {
            Duration = 200;
            isRefreshDuration = true;
        }
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void DestroyCameraCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(99, 1, currentTargetNum, &context, this);
}

} // namespace Orvik::Match
