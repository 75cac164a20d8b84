/*
 * Publishes a prop's progress on the board's event bus and to the session's tracking callback,
 * skipping a callback that is not installed.
 */
#include "match/commands/props/PropUse.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/SessionEventSource.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match::PropUse
{

void PublishComplete(BoardContext& context, Constant::PropType prop)
{
    if (const auto& make = SessionEventSource::Get().usePropComplete)
        if (BoardEventBus* bus = context.Events()) bus->Fire(&context, make(prop));
}

void PublishSuccess(BoardContext& context)
{
    // Unlike the other two, this event is created directly and needs no callback from
    // SessionEventSource.
    CommandUtil::Fire(context, &context, UsePropResultEventArgs::Create(UsePropResultEventArgs::UseType::success));
}

void Track(int type, int cell)
{
    if (const auto& track = SessionEventSource::Get().useItemTrack) track(type, cell);
}

} // namespace Orvik::Match::PropUse
