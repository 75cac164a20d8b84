// The level-start event id, kept apart from the panel events (the two headers clash).
#include "match/session/SessionEvents.h"

namespace Orvik::Quest
{
int GameStartEventId()
{
    return GameStartEventArgs::EventId;
}
} // namespace Orvik::Quest
