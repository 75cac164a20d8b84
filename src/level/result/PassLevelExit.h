#pragma once
// What the two won panels (level and island league) do alike on the way out, kept in one place
// so the milestone tracking and the scene change cannot drift apart.

#include <memory>

namespace Orvik::Level::PassLevelExit
{

// Clears the level advert state and tracks the milestone of the level just passed.
void TrackPassed();

// Closes the game view and drops the last scene window.
void CloseGameView();

// After a short pause closes the game view and goes back to the town (Game scene) or the menu;
// nothing happens once alive has expired.
void LeaveLater(std::weak_ptr<int> alive);

} // namespace Orvik::Level::PassLevelExit
