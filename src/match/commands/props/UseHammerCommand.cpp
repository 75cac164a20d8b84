/*
 * Plays the hammer's animation and strikes the chosen cell once, at End. The logic does nothing
 * while Running, so the piece stays untouched until the animation's time is over. The view starts
 * the animation, sound and completion event at Start and shakes the board at End.
 */
#include "match/commands/props/UseHammerCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/SessionEventSource.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/commands/props/PropUse.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <memory>

namespace Orvik::Match
{

UseHammerCommand::UseHammerCommand(int index) : CommandBase(index)
{
    Duration = Match3Const::HammerAnimationTime;
}

void UseHammerCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        // The strike comes before the success event, so a listener that reacts to the event finds
        // the strike already made. Destroy is set last, which keeps the End branch from running
        // again.
        PropMatchLogic::CheckMatchType(context, itemIndex, Self(), Constant::PropType::None, nullptr);
        PropUse::PublishSuccess(context);
        PropUse::Track(1, itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void UseHammerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        CommandView::Get().PlayHammerAnimation(itemIndex);
        CommandUtil::PlaySound(SoundId::Hammer);
        PropUse::PublishComplete(context, Constant::PropType::Hammer);
    }
    else if (status == CommandStatus::End)
        CommandView::Get().PlayPrimaryShake();
}

} // namespace Orvik::Match
