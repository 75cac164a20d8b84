#include "match/commands/props/UseHammerCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/commands/SessionEventSource.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <memory>

namespace Orvik::Match
{

namespace
{
void PublishComplete(BoardContext& context, Constant::PropType prop)
{
    if (const auto& make = SessionEventSource::Get().usePropComplete)
        if (BoardEventBus* bus = context.Events()) bus->Fire(&context, make(prop));
}
void PublishSuccess(BoardContext& context)
{
    CommandUtil::Fire(context, &context, UsePropResultEventArgs::Create(UsePropResultEventArgs::UseType::success));
}
void Track(int type, int cell)
{
    if (const auto& track = SessionEventSource::Get().useItemTrack) track(type, cell);
}
} // namespace

UseHammerCommand::UseHammerCommand(int index) : CommandBase(index) { Duration = Match3Const::HammerAnimationTime; }

void UseHammerCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        PropMatchLogic::CheckMatchType(context, itemIndex, Self(), Constant::PropType::None, nullptr);
        PublishSuccess(context);
        Track(1, itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void UseHammerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        CommandView::Get().PlayHammerAnimation(itemIndex);
        CommandUtil::PlaySound(35);
        PublishComplete(context, Constant::PropType::Hammer);
    }
    else if (status == CommandStatus::End)
        CommandView::Get().PlayPrimaryShake();
}

} // namespace Orvik::Match
