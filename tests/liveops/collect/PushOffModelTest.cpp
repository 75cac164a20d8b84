// The level-target event: tier sums and the tiers a count passes, the progress inside the
// tier in progress, tier merging by item id, and the refresh that pays every tier once.

#include "liveops/collect/leveltarget/PushOffModel.h"

#include "CollectFixture.h"

namespace Orvik::Test
{
namespace
{
using Communication::ActivityLevelDataRef;

// Reads the table's own text form, "id,count" or "id,0,seconds": "1001,50" is fifty of item 1001,
// and "2001,0,1800" is paid below as a temporary buff of 1800 seconds.
SingleArrayItemInfoRef Cell(const char* text)
{
    return SingleArrayItemInfoRef(std::string_view(text));
}

// Activity 1: thresholds 3, 8, 18. Activity 2 shares the collectible 4 and has a zero tier.
std::vector<LevelTargetTier> Rows()
{
    // Level 3 of activity 1 stands before levels 1 and 2, so a model that summed in row order
    // would give 10, 13, 18 and fail the threshold test.
    return {
        {.Id = 3,
         .Activity_id = 1,
         .Level = 3,
         .Reward = {Cell("1002,5"), Cell("3001,2")},
         .Reward_type = 4,
         .Item_type = 4,
         .Active_condition = 10},
        {.Id = 1,
         .Activity_id = 1,
         .Level = 1,
         .Reward = {Cell("1001,50")},
         .Reward_type = 1,
         .Item_type = 4,
         .Active_condition = 3,
         .Resourceid = 5},
        {.Id = 2,
         .Activity_id = 1,
         .Level = 2,
         .Reward = {Cell("3004,1"), Cell("2001,0,1800"), Cell("1001,20")},
         .Reward_type = 2,
         .Item_type = 4,
         .Active_condition = 5},
        {.Id = 4,
         .Activity_id = 2,
         .Level = 1,
         .Reward = {Cell("1001,10")},
         .Reward_type = 1,
         .Item_type = 4,
         .Active_condition = 4},
        {.Id = 5,
         .Activity_id = 2,
         .Level = 2,
         .Reward = {Cell("3004,1")},
         .Reward_type = 2,
         .Item_type = 4,
         .Active_condition = 0},
        {.Id = 6,
         .Activity_id = 2,
         .Level = 3,
         .Reward = {Cell("3005,1")},
         .Reward_type = 2,
         .Item_type = 4,
         .Active_condition = 6},
    };
}

class PushOffModelTest : public CollectFixture
{
protected:
    // Initial comes after SetRows, as it does wherever these tests change the rows; the lookups
    // and sums are asked for only after both.
    void SetUp() override
    {
        CollectFixture::SetUp();
        model.SetRows(Rows());
        model.Initial(nullptr);
    }
    // Reduces the tier pointers to their levels, keeping the order, so a case can state the
    // expected tiers as plain numbers.
    std::vector<int> Levels(const std::vector<const LevelTargetTier*>& tiers)
    {
        std::vector<int> out;
        for (const LevelTargetTier* t : tiers)
            out.push_back(t->Level);
        return out;
    }
    // Reads the stored record, not the model's state. A missing record comes back as three times
    // -1, which no expectation here equals, so a lost record fails the comparison.
    ActivityLevelDataRef Saved(int id = 1)
    {
        return UserInfoActivity::Instance().GetDataById<ActivityLevelDataRef>(id).value_or(
            ActivityLevelDataRef{-1, -1, -1});
    }
    PushOffModel model;
};

TEST_F(PushOffModelTest, TierSumsAreRunningTotalsInLevelOrder)
{
    // Active_condition is the step from one tier to the next: 3, then 3 + 5 = 8, then 8 + 10 = 18.
    EXPECT_EQ(model.Thresholds(1), (std::vector<int32_t>{3, 8, 18}));
    // The zero step repeats the sum below it: 4, 4 + 0 = 4, 4 + 6 = 10.
    EXPECT_EQ(model.Thresholds(2), (std::vector<int32_t>{4, 4, 10}));
    EXPECT_TRUE(model.Thresholds(99).empty());
}

// cur is the count reached and reward the count already paid for; levels lists the tiers expected,
// lowest first.
struct RewardCase
{
    int id, cur, reward;
    std::vector<int> levels;
};
class GetRewardsTest : public PushOffModelTest, public testing::WithParamInterface<RewardCase>
{
};
// The range is open below and closed above: reward < threshold <= cur. From 17 to 30 only 18 lies
// inside, so tier 3 alone is due; from 3 to 3 nothing is, which keeps a tier paid at exactly 3
// from being paid again.
TEST_P(GetRewardsTest, TiersWhoseThresholdLiesAboveRewardAndAtMostCur)
{
    const RewardCase& c = GetParam();
    EXPECT_EQ(Levels(model.GetRewards(c.id, c.cur, c.reward)), c.levels);
}
INSTANTIATE_TEST_SUITE_P(Cases, GetRewardsTest,
                         testing::Values(RewardCase{.id = 1, .cur = 8, .reward = 0, .levels = {1, 2}},
                                         RewardCase{.id = 1, .cur = 17, .reward = 8, .levels = {}},
                                         RewardCase{.id = 1, .cur = 30, .reward = 17, .levels = {3}},
                                         RewardCase{.id = 1, .cur = 8, .reward = 7, .levels = {2}},
                                         RewardCase{.id = 1, .cur = 2, .reward = 0, .levels = {}},
                                         RewardCase{.id = 1, .cur = 18, .reward = 0, .levels = {1, 2, 3}},
                                         RewardCase{.id = 1, .cur = 3, .reward = 3, .levels = {}},
                                         RewardCase{.id = 1, .cur = 3, .reward = 2, .levels = {1}},
                                         // a zero tier shares the threshold below it and is paid with it
                                         RewardCase{.id = 2, .cur = 4, .reward = 0, .levels = {1, 2}},
                                         RewardCase{.id = 2, .cur = 3, .reward = 0, .levels = {}},
                                         RewardCase{.id = 99, .cur = 50, .reward = 0, .levels = {}}));

// cur and max are relative to the tier in progress, not to the whole event: a count of 17 is 17 -
// 8 = 9 of the 10 pieces tier 3 asks for.
struct ProgressCase
{
    int rewarded;
    int level; // 0: every tier granted
    int cur, max;
};
class ProgressTest : public PushOffModelTest, public testing::WithParamInterface<ProgressCase>
{
};
TEST_P(ProgressTest, TierInProgressAtTheGrantedCount)
{
    const ProgressCase& c = GetParam();
    // The record is stored before ResetAnimData, because the progress asked for below follows the
    // count the model takes over in that call.
    UserInfoActivity::Instance().SetDataById<ActivityLevelDataRef>(1, ActivityLevelDataRef{0, c.rewarded, c.rewarded});
    model.ResetAnimData();
    const LevelData d = model.GetCureenPushoOffGetCureenProgress(1);
    // A null tier is read as level 0, the case where the granted count is at or past the last
    // threshold, 18. A count exactly on a threshold already belongs to the next tier: 3 gives
    // level 2 at 0 of 5.
    EXPECT_EQ(d.Levelactivityrewards ? d.Levelactivityrewards->Level : 0, c.level);
    EXPECT_EQ(d.curProgress, c.cur);
    EXPECT_EQ(d.maxValue, c.max);
}
INSTANTIATE_TEST_SUITE_P(Cases, ProgressTest,
                         testing::Values(ProgressCase{.rewarded = 0, .level = 1, .cur = 0, .max = 3},
                                         ProgressCase{.rewarded = 2, .level = 1, .cur = 2, .max = 3},
                                         ProgressCase{.rewarded = 3, .level = 2, .cur = 0, .max = 5},
                                         ProgressCase{.rewarded = 17, .level = 3, .cur = 9, .max = 10},
                                         ProgressCase{.rewarded = 18, .level = 0, .cur = 0, .max = 0},
                                         ProgressCase{.rewarded = 30, .level = 0, .cur = 0, .max = 0}));

TEST_F(PushOffModelTest, MergingTiersAddsEqualItemIdsInFirstSeenOrder)
{
    // Tier 1 brings 50 coins and tier 2 another 20, so 1001 keeps the first place with 70. The
    // buff's duration must survive the merge as well.
    const auto merged = PushOffModel::MergeRewards(model.GetRewards(1, 18, 0));
    const std::vector<SingleArrayItemInfoRef> expected{Cell("1001,70"), Cell("3004,1"), Cell("2001,0,1800"),
                                                       Cell("1002,5"), Cell("3001,2")};
    EXPECT_EQ(merged, expected);
}

TEST_F(PushOffModelTest, TargetTypeAndIdLookups)
{
    EXPECT_EQ(model.GetCollectTargetType(ActivityEnum::PushOff), 4);
    EXPECT_EQ(model.GeTargetType(2), 4);
    // An activity id or a target type without a row answers 0.
    EXPECT_EQ(model.GeTargetType(7), 0);
    EXPECT_EQ(model.GetIdByTargetType(4), 1); // the first id in the order of the rows
    EXPECT_EQ(model.GetIdByTargetType(9), 0);
}

TEST_F(PushOffModelTest, RefreshSendsOnceAndPaysThePassedTiersOnce)
{
    // The pieces go into the stored count at once; only the payment waits for the refresh. Eight
    // pieces pass the thresholds 3 and 8.
    model.SetCurData(1, 8);
    EXPECT_EQ(Saved().CurNum, 8);
    // With false the call only reports that a payment is due; with true it also sends the request.
    // A second true while the first is unanswered still reports true but sends nothing.
    EXPECT_TRUE(model.IsNeedRefresh(false));
    EXPECT_TRUE(refreshes.empty());
    EXPECT_TRUE(model.IsNeedRefresh(true));
    EXPECT_TRUE(model.IsNeedRefresh(true)); // the town was built again before the answer
    ASSERT_EQ(refreshes.size(), 1u);
    const auto& req = refreshes[0].request;
    // The request names both ends of the range to be paid, from 0 paid to 8 collected.
    EXPECT_EQ((std::vector<int>{req.ActivityId, req.Cycle, req.RewardNum, req.CurNum}), (std::vector<int>{1, 1, 0, 8}));
    refreshes[0].succeed();
    EXPECT_EQ(Saved().RewardNum, 8);
    // The item and the buff are granted straight from the answer, while the coins of both tiers,
    // 50 + 20, only gather in GoldNum.
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3004, 1}, {"tempBuff", 2001, 1800}}));
    EXPECT_EQ(model.GoldNum, 70); // coins wait for the reward panel
    refreshes[0].succeed();       // a repeated answer pays nothing more
    EXPECT_EQ(grants.size(), 2u);
    EXPECT_EQ(model.GoldNum, 70);
    // ResetCold hands the held coins out as one grant and empties GoldNum. With the paid count now
    // equal to the collected one, no refresh is due.
    model.ResetCold();
    EXPECT_EQ(grants.back(), (Grant{"coins", 1001, 70}));
    EXPECT_EQ(model.GoldNum, 0);
    EXPECT_FALSE(model.IsNeedRefresh(true));
}

TEST_F(PushOffModelTest, FailedRefreshKeepsThePendingTiersForTheNextOne)
{
    model.SetCurData(1, 5);
    model.IsNeedRefresh(true);
    // A failed answer leaves the paid count at 0, so tier 1, reached at 3, is still owed and falls
    // into the next request's range.
    refreshes[0].fail(-1);
    EXPECT_EQ(Saved().RewardNum, 0);
    EXPECT_TRUE(grants.empty());
    // SetCurData adds to the stored count instead of replacing it: 5 + 14 = 19, past all three
    // thresholds.
    model.SetCurData(1, 14); // 19 now
    model.IsNeedRefresh(true);
    ASSERT_EQ(refreshes.size(), 2u);
    refreshes[1].succeed();
    // The paid count becomes the collected count, 19, and not the last threshold passed, 18.
    EXPECT_EQ(Saved().RewardNum, 19);
    EXPECT_EQ(grants, (std::vector<Grant>{{"item", 3004, 1}, {"tempBuff", 2001, 1800}, {"item", 3001, 2}}));
    EXPECT_EQ(model.GoldNum, 70); // the unknown currency 1002 was skipped, the rest paid
}

TEST_F(PushOffModelTest, PiecesOfAClosedActivityAreDroppedButEarnedTiersStay)
{
    // Nine collected and four paid. Had the five new pieces been counted, the record would read
    // 14.
    UserInfoActivity::Instance().SetDataById<ActivityLevelDataRef>(2, ActivityLevelDataRef{0, 9, 4});
    model.SetCurData(2, 5); // activity 2 has no open row
    EXPECT_EQ(Saved(2), (ActivityLevelDataRef{0, 9, 4}));
}

TEST_F(PushOffModelTest, LogoutPaysHeldCoinsAndALateAnswerPaysNobody)
{
    model.SetCurData(1, 3);
    model.IsNeedRefresh(true);
    // Coins held from before, set by hand, so they can be told apart from the 50 that the request
    // in flight would bring.
    model.GoldNum = 15;
    model.Clear();
    EXPECT_EQ(grants, (std::vector<Grant>{{"coins", 1001, 15}}));
    // The answer arrives after Clear. It must neither grant anything nor put tier 1's 50 coins
    // into GoldNum, where the next player would receive them.
    refreshes[0].succeed();
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_EQ(model.GoldNum, 0);
}
} // namespace
} // namespace Orvik::Test
