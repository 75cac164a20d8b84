#pragma once
// The mini-game model's sources over the game: the loaded Minigame table, the remote A/B
// switches, the "miniGame" request of the protocol facade and the local server's list. The
// table conditions come from the quest layer when it lands; until then none holds.

#include "level/minigame/MiniGameModel.h"

namespace Orvik::Level
{

MiniGameSources MiniGameDefaultSources();

} // namespace Orvik::Level
