#pragma once
// The level session's own events that the HUD hears or publishes, kept in one unit because
// the session's event header names screens in a way the panel tables also do.

#include <vector>

namespace Orvik::Match
{
class BoardContext;
}

namespace Orvik::Level::GameViewBoardEvents
{
int UsePropCompleteId();
int UseItemId();
int CloseGameViewId();
int UseFistPropId();
// The prop type of a UsePropCompleteEventArgs (0 for another event).
int UsePropCompleteType(const void* e);
// UseItemEventArgs: whether the use succeeded.
bool UseItemSucceeded(const void* e);
// The drawer opening and closing, as the session counts panels.
void FirePause(Match::BoardContext* context);
void FireResume(Match::BoardContext* context);
// The start and won panels.
int StartLevelId();
bool StartLevelSucceeded(const void* e);
void FireStartLevel(bool isSuccess); // at once
int RefreshMatchGameId();
// PropBuySucceseEventArgs: the in-level props of a store purchase.
int PropBuySuccessId();
std::vector<int> PropBuySuccessIds(const void* e);
void FireRefreshMatchGame(); // queued

} // namespace Orvik::Level::GameViewBoardEvents
