/*
 * Hands out the session events' ids through plain functions, so callers can include the small
 * header without the event classes. Each call reads the class's own EventId, so no second copy of
 * an id has to be kept in step.
 */
#include "quest/guide/GuideSessionEventIds.h"

#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/SessionEvents.h"

namespace Orvik::GuideSessionEventIds
{
int GameStart()
{
    return GameStartEventArgs::EventId;
}
int GameOver()
{
    return GameOverEventArgs::EventId;
}
int RefreshMatchGame()
{
    return RefreshMatchGameEventArgs::EventId;
}
int UseItem()
{
    return UseItemEventArgs::EventId;
}
int SyntheticEffect()
{
    return SyntheticEffectEventArgs::EventId;
}
int RemoveAnyBox()
{
    return RemoveAnyBoxEventArgs::EventId;
}
int MatchPeriodStop()
{
    return MatchPeriodStopEventArgs::EventId;
}
int GuideCurrentFinish()
{
    return GuideCurrentFinishEventArgs::EventId;
}
} // namespace Orvik::GuideSessionEventIds
