#pragma once
// Wires the team screens into the game: the window's panel and templates, the town screen's
// club button (its visibility, badge and red dot, redrawn on the team events), the bag of
// lives (filled by the user initialisation, feeding the team model's request clock and the
// no-lives panel, refreshed when the live events report another count), and the town screen
// the window slides back in on closing.

namespace Orvik::App
{
void WireTeamScreens();
} // namespace Orvik::App
