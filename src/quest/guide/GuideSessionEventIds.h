#pragma once
// Ids of the level session's events the guides hear or publish. They sit in a source of
// their own: the session's event header and the panel manager's both name a close event.

namespace Orvik::GuideSessionEventIds
{
int GameStart();
int GameOver();
int RefreshMatchGame();
int UseItem();
int SyntheticEffect();
int RemoveAnyBox();
int MatchPeriodStop();
int GuideCurrentFinish();
} // namespace Orvik::GuideSessionEventIds
