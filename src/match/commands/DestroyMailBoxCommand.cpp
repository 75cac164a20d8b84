/*
 * Plays a mailbox's destroy animation at Start and steps the command through to Destroy, leaving
 * goals and cell contents untouched.
 */
#include "match/commands/DestroyMailBoxCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyMailBoxCommand::DestroyMailBoxCommand(int index, int count, int targetNum) : CommandBase(index), currentTargetNum(targetNum), matchCount(count)
{
    Duration = 6;
}

void DestroyMailBoxCommand::RunningLogic(BoardContext& context)
{
    // Running has no branch here: the step from Running to End is left to the Duration countdown.
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void DestroyMailBoxCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(99, 1, currentTargetNum, &context, this);
}

} // namespace Orvik::Match
