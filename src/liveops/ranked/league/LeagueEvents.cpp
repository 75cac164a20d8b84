// The level's end event and the login event, read in a file of their own: the session's
// event header repeats some interface events and cannot sit beside the interface headers.
#include "match/session/SessionEvents.h"
#include "player/PlayerEvents.h"

#include <optional>

namespace Orvik::FullLevel
{
int GameOverEventId()
{
    return GameOverEventArgs::EventId;
}

bool GameOverPassed(const Platform::EventArgsBase& e)
{
    return e.Id() == GameOverEventArgs::EventId && static_cast<const GameOverEventArgs&>(e).State == 0;
}

int LoginEventId()
{
    return MsgGetPlayerInfoEventArgs::EventId;
}

std::optional<Communication::IslandLeagueDataRef> LoginLeagueRecord(const Platform::EventArgsBase& e)
{
    if (e.Id() != MsgGetPlayerInfoEventArgs::EventId) return std::nullopt;
    return static_cast<const MsgGetPlayerInfoEventArgs&>(e).IslandLeagueDataRef;
}
} // namespace Orvik::FullLevel
