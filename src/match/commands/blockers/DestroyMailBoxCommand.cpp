#include "match/commands/blockers/DestroyMailBoxCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/CollectEvents.h"

namespace Orvik::Match
{

namespace
{
// The hit's first can leaves 0.25 s and one frame after the hit, and the mail boxes are
// switched off 30 frames after a can leaves once their goal is complete. The request is
// made here, in frames, so a board without a drawn view switches off on the same frame.
constexpr int CanLeavesFrames = 15 + 1;
constexpr int SwitchOffDelayFrames = 30;
} // namespace

DestroyMailBoxCommand::DestroyMailBoxCommand(int index, int count, int targetNum)
    : CommandBase(index), currentTargetNum(targetNum), matchCount(count)
{
    Duration = 6;
}

void DestroyMailBoxCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        // Below 1: complete, or -1 for a level without a mail-box goal.
        if (context.GetTargetsCount(Constant::LevelTargetType::MailBox) < 1)
            if (BoardEventBus* bus = context.Events())
                bus->FireDelay(&context, RefreshBlockStateEventArgs::Create(Constant::ItemType::MailBox),
                               CanLeavesFrames + SwitchOffDelayFrames);
    }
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
