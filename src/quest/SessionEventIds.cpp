/*
 * Returns the session events' EventId values through plain functions, so callers need not include
 * SessionEvents.h.
 */
#include "quest/SessionEventIds.h"

#include "match/session/SessionEvents.h"

namespace Orvik::Quest
{
int GameStartEventId()
{
    return GameStartEventArgs::EventId;
}

int StartLevelEventId()
{
    return StartLevelEventArgs::EventId;
}
} // namespace Orvik::Quest
