// The level's end event, read in a file of its own: the session's event header repeats some
// interface events and cannot sit beside the interface headers.
#include "match/session/SessionEvents.h"

namespace Orvik::Hud
{
int GameOverEventId()
{
    return GameOverEventArgs::EventId;
}

bool GameOverSucceeded(const Platform::EventArgsBase& e)
{
    return e.Id() == GameOverEventArgs::EventId && static_cast<const GameOverEventArgs&>(e).isSuccess;
}
} // namespace Orvik::Hud
