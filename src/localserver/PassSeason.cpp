/*
 * Works out which battle-pass levels a record has reached and what is still owed for them.
 * SeasonEnd picks the reward cycle, lines its rows up by level with RowsOf, pads a copy of the
 * record with Normalise, and then walks the reached levels on both tracks. Everything is computed
 * from the arguments, and the caller's record is left unchanged by SeasonEnd.
 */
#include "localserver/PassSeason.h"

#include "localserver/ServerModel.h"

#include <algorithm>

namespace Orvik::PassSeason
{
using namespace Communication;

std::vector<IslandpassRow> RowsOf(const std::vector<IslandpassRow>& all, int32_t rewardCycle)
{
    std::vector<IslandpassRow> rows;
    for (const IslandpassRow& r : all)
    {
        // The level bounds must be tested before Level is used as a size and an index below.
        if (r.Cycle_id != rewardCycle || r.Level < 1 || r.Level > PassLevelRule::MaxLevel) continue;
        if (rows.size() < static_cast<size_t>(r.Level))
        {
            const size_t from = rows.size();
            rows.resize(static_cast<size_t>(r.Level));
            // Fills gaps: if level 1 is followed by level 4, the list grows from 1 to 4 rows,
            // levels 2 and 3 stay empty placeholders, and the level 4 one is overwritten at once.
            for (size_t i = from; i < rows.size(); ++i)
            {
                rows[i].Cycle_id = rewardCycle;
                rows[i].Level = static_cast<int32_t>(i) + 1;
            }
        }
        rows[static_cast<size_t>(r.Level) - 1] = r; // a later row of the same level wins
    }
    return rows;
}

bool HasCycle(const std::vector<IslandpassRow>& all, int32_t rewardCycle)
{
    return std::any_of(all.begin(), all.end(), [&](const IslandpassRow& r) { return r.Cycle_id == rewardCycle; });
}

std::vector<int32_t> Thresholds(const std::vector<IslandpassRow>& rows)
{
    std::vector<int32_t> out;
    out.reserve(rows.size());
    for (const IslandpassRow& r : rows)
        out.push_back(r.Active_condition);
    return out;
}

std::vector<RewardRef> Rewards(const LocalServer::ItemCells& cells)
{
    std::vector<RewardRef> out;
    out.reserve(cells.size());
    for (const SingleArrayItemInfoRef& c : cells)
        out.push_back({c.itemId, c.num, c.second});
    return out;
}

// Creates a missing array, pads a short one with 0 (unclaimed) and cuts a longer one, so that
// every level has an entry to index.
void Normalise(BattlePassRef& record)
{
    for (auto* states : {&record.RewardState, &record.VipRewardState})
    {
        if (!*states) states->emplace();
        (*states)->resize(PassLevelRule::MaxLevel, 0);
    }
}

SeasonEndClaim SeasonEnd(const std::vector<IslandpassRow>& all, int32_t cycle, const BattlePassRef& given)
{
    SeasonEndClaim claim;
    claim.rewardCycle = HasCycle(all, cycle) ? cycle : 0;
    const std::vector<IslandpassRow> rows = RowsOf(all, claim.rewardCycle);
    BattlePassRef record = given;
    Normalise(record);
    // Serves as the bound for indexing rows below, so it must not exceed their number.
    const int reached = PassLevelRule::Level(Thresholds(rows), record.Num);
    auto add = [&](const LocalServer::ItemCells& cells)
    {
        // Name-style items are left out of the rewards, but their level is still listed as claimed
        // in the index.
        for (const RewardRef& r : Rewards(cells))
            if (!LocalServer::IsNameStyleItem(r.ItemId)) claim.rewards.push_back(r);
    };
    // k is zero-based, levels are k + 1. With 3 levels reached and free states 1, 0, 0, index
    // becomes 2, 3; with Vip and no VIP level claimed, vipIndex becomes 1, 2, 3.
    for (int k = 0; k < reached; ++k)
    {
        const IslandpassRow& row = rows[static_cast<size_t>(k)];
        if ((*record.RewardState)[static_cast<size_t>(k)] == 0)
        {
            claim.index.push_back(k + 1);
            add(row.Free_reward);
        }
        if (record.Vip && (*record.VipRewardState)[static_cast<size_t>(k)] == 0)
        {
            claim.vipIndex.push_back(k + 1);
            add(row.Vip_reward);
        }
    }
    return claim;
}
} // namespace Orvik::PassSeason
