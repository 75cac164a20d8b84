// The race's prize on the stand-in: the stage's row of the race table is paid, whatever the
// client asks for, and a claim naming other rewards or a stage without a row pays nothing.

#include "gameserver/RaceRewardRule.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik;
using Communication::RewardRef;

constexpr int64_t Now = 1704067200000; // 2024-01-01 00:00:00 UTC

// Stage 1 pays coins, a timed booster and a plain item; no other stage has a row.
class StageWorld final : public LocalServer::NullServerWorld
{
public:
    std::optional<LocalServer::ItemCells> RaceStageRewards(int32_t stage) const override
    {
        if (stage != 1) return std::nullopt;
        LocalServer::ItemCells cells;
        // The cells read id, count and, for the booster, a third figure of 600. They must stay in
        // step with the claim list and the amounts checked in the test below: 100 coins, one 3004.
        for (const char* cell : {"1001,100", "2001,0,600", "3004,1"})
            cells.emplace_back(cell);
        return cells;
    }
};

// Answers the first matching entry's count, or 0 when the item has no entry, so an unpaid item
// needs no case of its own.
int32_t Count(const LocalServer::ServerModel& model, int32_t id)
{
    for (const auto& item : model.ServerItemInfoValue->CommonItemList)
        if (item.ItemId == id) return item.Num;
    return 0;
}

// The booster's cell has a count of 0, so a count can't show that it was paid. An entry holding at
// least one buff does.
bool HasBooster(const LocalServer::ServerModel& model, int32_t id)
{
    for (const auto& item : model.ServerItemInfoValue->SpecialItemList)
        if (item.ItemId == id && item.BuffDataRefs && !item.BuffDataRefs->empty()) return true;
    return false;
}

TEST(RaceRewardRuleTest, TheStagesRowIsPaidAndNothingElse)
{
    using Claim = Communication::RecordArray<RewardRef>;
    const Claim table =
        std::vector<std::optional<RewardRef>>{RewardRef{1001, 100, 0}, RewardRef{2001, 0, 600}, RewardRef{3004, 1, 0}};
    struct Case
    {
        const char* name;
        int32_t stage;
        Claim claim;
        bool paid;
    };
    // In the doubled claim each single entry matches the row and only the second 3004 is too many,
    // so matching entries one by one would let it through.
    const Case cases[] = {
        {.name = "the row's own list", .stage = 1, .claim = table, .paid = true},
        {.name = "no list (the server's row decides)", .stage = 1, .claim = std::nullopt, .paid = true},
        {.name = "more coins than the row",
         .stage = 1,
         .claim = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100000, 0}},
         .paid = false},
        {.name = "the row's rewards twice",
         .stage = 1,
         .claim = std::vector<std::optional<RewardRef>>{RewardRef{1001, 100, 0}, RewardRef{2001, 0, 600},
                                                        RewardRef{3004, 1, 0}, RewardRef{3004, 1, 0}},
         .paid = false},
        {.name = "a stage without a row", .stage = 2, .claim = table, .paid = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageWorld world;
        // A new model for each case keeps one payout out of the next case's counts.
        LocalServer::ServerModel model;
        ASSERT_TRUE(model.FillDefaults(world));
        const int32_t coins = model.ServerUserInfoValue->Coin;
        EXPECT_EQ(GameServer::PayRaceStage(c.stage, c.claim, model, world, Now), c.paid);
        // A refused claim pays no part of the row either: asking for 100000 coins leaves the
        // balance unchanged, not 100 higher.
        EXPECT_EQ(model.ServerUserInfoValue->Coin, coins + (c.paid ? 100 : 0));
        EXPECT_EQ(Count(model, 3004), c.paid ? 1 : 0);
        EXPECT_EQ(HasBooster(model, 2001), c.paid);
    }
}
} // namespace
