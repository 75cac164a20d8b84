#pragma once
// Fills the league's and the leaderboard's seams with the game's own services: the clocks,
// the request facade, the data tables, the on-device server's store, the player models, the
// timers, the screens and analytics. The app calls these once at composition; tests set the
// seams themselves.

namespace Orvik::Ranked
{
void InstallFullLevelServices();
void InstallMasterChefServices();
} // namespace Orvik::Ranked
