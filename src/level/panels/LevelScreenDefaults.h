#pragma once
// Answers for the level screens' store, advert and lives slots while the shop and the
// adverts are not there: the coin side is real (the player's wallet, the refill's price and
// buy request against the game server), the advert side says "no advert" and a store pay
// fails. Only empty slots are filled, so a subsystem that wires its own keeps it.

#include "level/LevelSeams.h"
#include "level/panels/LevelScreenServices.h"

namespace Orvik::Level
{
struct LevelScreenDefaultsParts
{
    ILevelServer* server = nullptr;
    ILevelPlayer* player = nullptr;
    const ILevelTables* tables = nullptr;
    const ILevelClock* clock = nullptr;
};

void FillLevelScreenDefaults(LevelScreenServices& s, const LevelScreenDefaultsParts& parts);

// The coins of a full lives refill: the Coin of goods 11001; 0 (logged) without a usable row.
int LifeRefillPrice(const ILevelTables& tables);
} // namespace Orvik::Level
