#pragma once
// Battle-pass reckoning from the level table and a pass record, shared by the device model
// and the servers so both pay the same levels: the rows of a reward cycle in level order,
// their thresholds, whether a level is reached, and what a season end still owes.

#include "config/PassLevelRule.h"
#include "localserver/ServerWorld.h"
#include "net/protocol/records/ActivityRefs.h"
#include "net/protocol/records/ItemRefs.h"

#include <vector>

namespace Orvik::PassSeason
{
using LocalServer::IslandpassRow;

// The rows of that reward cycle with row index Level - 1; levels outside 1..81 are left out
// and a gap holds an empty row of its level.
std::vector<IslandpassRow> RowsOf(const std::vector<IslandpassRow>& all, int32_t rewardCycle);
bool HasCycle(const std::vector<IslandpassRow>& all, int32_t rewardCycle);
std::vector<int32_t> Thresholds(const std::vector<IslandpassRow>& rows);

// Reward cells as records: ItemId, Num, Expire = the cell's seconds.
std::vector<Communication::RewardRef> Rewards(const LocalServer::ItemCells& cells);

struct SeasonEndClaim
{
    int32_t rewardCycle = 0;
    std::vector<int32_t> index;                    // free levels, 1-based
    std::vector<int32_t> vipIndex;                 // VIP levels, 1-based
    std::vector<Communication::RewardRef> rewards; // without name-style items
};
// Every reached, unclaimed level of the season's own reward cycle (reward cycle 0 when the
// table has none for it); the VIP track only with Vip.
SeasonEndClaim SeasonEnd(const std::vector<IslandpassRow>& all, int32_t cycle,
                         const Communication::BattlePassRef& record);

// A record whose state arrays hold 81 entries each.
void Normalise(Communication::BattlePassRef& record);
} // namespace Orvik::PassSeason
