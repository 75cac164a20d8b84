// The battle pass model: levels and caps, keys of a won level, the unclaimed count, the
// claims and the season end against a server that answers as the test says, and logout.

#include "liveops/pass/MatchPassModel.h"

#include "PassActivityRow.h"
#include "config/PassLevelRule.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassFinishUIPresenter.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassTrack.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/TableServerWorld.h"
#include "localserver/eMessageCode.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Communication::BattlePassRef;
using Communication::RewardRef;
using LocalServer::IslandpassRow;
using V = std::vector<int32_t>;

// Times in the tests are offsets in milliseconds from this moment. The expectations below put the
// end of cycle 1 at Start + 100 s: at Start + 10 s a reward that lasts to the cycle end is granted
// for 90 s.
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

// Level 1 needs 5 (which takes no part in levels), every other level 10 more: T(L) = 10 (L - 1).
// Free reward of level L: 3001 x L; VIP: 10 L coins; level 5's VIP reward is a name style.
std::vector<IslandpassRow> Rows(int cycle = 0, int levels = 81)
{
    std::vector<IslandpassRow> rows;
    for (int32_t level = 1; level <= levels; ++level)
    {
        IslandpassRow r;
        r.Cycle_id = cycle;
        r.Level = level;
        r.Free_reward = {SingleArrayItemInfoRef(std::string_view("3001," + std::to_string(level)))};
        // Level 5 must keep an item of another kind than coins: the claim test needs a reward with
        // a lifetime, and the season-end test one that is left out. The row's own 60 is not what a
        // claim grants.
        r.Vip_reward = {SingleArrayItemInfoRef(
            std::string_view(level == 5 ? std::string("6002,1,60") : "1001," + std::to_string(level * 10)))};
        // Level 1 differs from the rest on purpose. Were its 5 summed in, every later threshold
        // would move by 5 and the cases at 9, 10, 299 and 300 would catch it.
        r.Active_condition = level == 1 ? 5 : 10;
        rows.push_back(r);
    }
    return rows;
}

// Built from the default 81 rows of cycle 0, so the last threshold is 10 x 80 = 800 and the free
// pass's level 31 starts at 300.
std::vector<int32_t> Thresholds()
{
    return PassSeason::Thresholds(Rows());
}

// One key total and the level it must give. The level is the real one, starting at 1, not the
// shown one, which is one lower.
struct LevelCase
{
    int64_t num;
    int level;
};
class PassLevelRuleTest : public testing::TestWithParam<LevelCase>
{
};
// Level 1's threshold of 5 would make a full VIP pass read level 0 if the caps counted it.
TEST_P(PassLevelRuleTest, LevelsAtAndAroundTheCaps)
{
    EXPECT_EQ(PassLevelRule::Level(Thresholds(), GetParam().num), GetParam().level);
}
// The totals sit on both sides of a threshold: 299 is still level 30, and 300 reaches level 31
// exactly, so a comparison that is off by one fails. A negative total stays at level 1, and 5000,
// far over the last threshold of 800, stays at level 81.
INSTANTIATE_TEST_SUITE_P(Cases, PassLevelRuleTest,
                         testing::Values(LevelCase{.num = -3, .level = 1}, LevelCase{.num = 0, .level = 1},
                                         LevelCase{.num = 9, .level = 1}, LevelCase{.num = 10, .level = 2},
                                         LevelCase{.num = 299, .level = 30}, LevelCase{.num = 300, .level = 31},
                                         LevelCase{.num = 799, .level = 80}, LevelCase{.num = 800, .level = 81},
                                         LevelCase{.num = 5000, .level = 81}));

TEST(PassLevelRuleTest, CapsShownLevelAndFillShareTheRule)
{
    const std::vector<int32_t> t = Thresholds();
    EXPECT_EQ(PassLevelRule::FreeCap(t), 300); // exactly level 31
    EXPECT_EQ(PassLevelRule::VipCap(t), 800);  // exactly level 81
    EXPECT_EQ(PassLevelRule::Level(t, PassLevelRule::FreeCap(t)), 31);
    EXPECT_EQ(PassLevelRule::Level(t, PassLevelRule::VipCap(t)), 81);
    // The shown level is the real level minus one, held at 0 from below: 31 shows as 30, and both
    // 1 and 0 show as 0.
    EXPECT_EQ(PassLevelRule::ShownLevel(1), 0);
    EXPECT_EQ(PassLevelRule::ShownLevel(31), 30);
    EXPECT_EQ(PassLevelRule::ShownLevel(81), 80);
    EXPECT_EQ(PassLevelRule::ShownLevel(0), 0);
    // Level 81 is the last, so nothing more is needed. This 0 is the case in which Fill gets a
    // zero divisor, checked on the next line.
    EXPECT_EQ(PassLevelRule::NextNeed(t, 81), 0);
    EXPECT_FLOAT_EQ(PassLevelRule::Fill(0, 0), 1.0f); // no next level: full, never 0 / 0
    EXPECT_FLOAT_EQ(PassLevelRule::Fill(5, 10), 0.5f);
    // A table with no threshold, or with a single one, gives level 0 whatever the total, while
    // with the full table even a total of -3 reads as level 1.
    EXPECT_EQ(PassLevelRule::Level({}, 10), 0);
    EXPECT_EQ(PassLevelRule::Level({7}, 10), 0);
}

// Fixture that replaces the clock, the conditions, the gate and the server with fields a test can
// change. A request is only recorded, and its answer comes when the test calls pending with a
// code, so the state between request and answer can be checked too.
class MatchPassModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ActivitySeams seams;
        // Reads the field at each call, so a test moves the model's clock just by assigning now.
        seams.nowMs = [this] { return now; };
        // Only condition 39 follows conditionMet; any other id counts as met, so clearing the flag
        // closes nothing else.
        seams.condition = [this](int id) { return id != 39 || conditionMet; };
        seams.abGate = [this](const std::string&) { return gate; };
        ActivitySeams::Install(std::move(seams));
        // The activity rows go in before InitData. The test that shortens the activity repeats the
        // same two calls in the same order to load its changed row.
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();

        // The seams are shared state, not part of one model, so they are emptied first and nothing
        // set by an earlier test stays in force.
        MatchPassModel::Seams& s = MatchPassModel::CurrentSeams();
        s = {};
        s.sendReward = [this](const Communication::BattlePassRewardRequestBean& r, std::function<void(int)> done)
        {
            rewardRequests.push_back(r);
            // Keeps the answer callback instead of calling it. There is a single slot, so a second
            // request overwrites the callback of the first; a test answers one request before it
            // sends the next.
            pending = done;
        };
        s.sendEnd = [this](const Communication::BattlePassEndRequestBean& r, std::function<void(int)> done)
        {
            endRequests.push_back(r);
            pending = done;
        };
        // Records the reward instead of paying it, so a test can check item, count and lifetime
        // without touching the player's balances.
        s.grant = [this](const RewardRef& r) { granted.push_back(r); };
        s.afterGrants = [] {};
        s.levelDifficulty = [this] { return difficulty; };
        // Keys for difficulty 0, 1 and 2. The three amounts differ, so a wrong lookup shows in the
        // result; a difficulty that is not in the map must yield 0 keys.
        s.keysByDifficulty = [] { return std::map<int, int>{{0, 2}, {1, 3}, {2, 5}}; };
        s.publish = [this](int id) { published.push_back(id); };
        // Rows exist for cycles 0 and 2 but not for cycle 1, in which the clock starts. The model
        // therefore has to fall back to the rows of cycle 0 for the running season, while cycle 2
        // has its own short table of 3 levels.
        model.SetIslandpassRows(
            []
            {
                std::vector<IslandpassRow> all = Rows();
                for (const IslandpassRow& r : Rows(2, 3))
                    all.push_back(r);
                return all;
            }());
    }
    // Everything reset here outlives the fixture. The installed lambdas hold this, so they must be
    // gone before the fixture is destroyed, or a later call would use a dead object.
    void TearDown() override
    {
        MatchPassModel::CurrentSeams() = {};
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        // The keys test may turn doubling on; left on, it would double the keys of the tests that
        // follow.
        ActivityHelper::IsDouble = false;
    }
    // The record is stored before Initial runs, so the model starts from this player's data.
    // Activity 6 is the pass throughout the tests.
    void Login(BattlePassRef record)
    {
        UserInfoActivity::Instance().SetDataById<BattlePassRef>(6, record);
        model.Initial(nullptr);
    }
    // Reads the stored record rather than the model, to show that a change was also saved. It
    // dereferences the result, so call it only after a record was stored.
    BattlePassRef Saved() { return *UserInfoActivity::Instance().GetDataById<BattlePassRef>(6); }

    int64_t now = Start + 10 * 1000; // cycle 1, inside its key window
    bool conditionMet = true;
    // Unset means the gate gives no answer, which leaves the activity open; only an explicit false
    // closes it.
    std::optional<bool> gate;
    // Unset means there is no level to take a difficulty from, and the win then gives 0 keys.
    std::optional<int> difficulty = 1;
    MatchPassModel model;
    std::vector<Communication::BattlePassRewardRequestBean> rewardRequests;
    std::vector<Communication::BattlePassEndRequestBean> endRequests;
    // Answers the last request sent: 0 is success, any other code a failure. It is empty until
    // something is sent, and calling an empty std::function throws.
    std::function<void(int)> pending;
    std::vector<RewardRef> granted;
    std::vector<int> published;
};

// One won level with the two amounts it leads to. expectEntry is what goes to the server, cut to
// the room under the cap; expectCollect is what the animation shows and ignores the cap.
struct KeysCase
{
    const char* name;
    std::optional<int> difficulty;
    bool doubled;
    bool vip;
    int32_t num;
    bool afterShowEnd;
    int32_t expectEntry;
    int expectCollect;
};
class MatchPassKeysTest : public MatchPassModelTest, public testing::WithParamInterface<KeysCase>
{
};

TEST_P(MatchPassKeysTest, KeysOfAWonLevel)
{
    const KeysCase& c = GetParam();
    Login(BattlePassRef{c.num, {}, {}, c.vip});
    difficulty = c.difficulty;
    ActivityHelper::IsDouble = c.doubled;
    if (c.afterShowEnd)
    {
        now = Start + 90 * 1000; // past the key window, inside the cycle
        // The key window is noted as over by this check, so moving the clock comes first and the
        // check second, both before the level is won.
        model.CheckSeason(now);
    }
    Communication::RecordArray<Communication::ActivityDataRef> list;
    // The 0 reports a win; the next test passes 1 for a loss. The list starts unset, and the model
    // has to create it.
    model.EndLevelAddData(list, 0);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->at(0)->ActivityId, 6);
    EXPECT_EQ(list->at(0)->Cycle, 1);
    EXPECT_EQ(*list->at(0)->Data, V{c.expectEntry});
    EXPECT_EQ(model.GetAnimationData(), c.expectCollect);
}
// The entry is the smaller of the keys won and the cap minus the total. Hard gives 5: at 298 a
// free pass has 300 - 298 = 2 left, at 300 it gets 0, and at 340 it gets 300 - 340 = -40, which
// takes the total back to the cap. VIP uses 800 instead, so at 300 it still gets all 5. The entry
// is added even when its value is 0.
INSTANTIATE_TEST_SUITE_P(Cases, MatchPassKeysTest,
                         testing::Values(KeysCase{.name = "Easy",
                                                  .difficulty = 0,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 2,
                                                  .expectCollect = 2},
                                         KeysCase{.name = "Normal",
                                                  .difficulty = 1,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 3,
                                                  .expectCollect = 3},
                                         KeysCase{.name = "Hard",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 5,
                                                  .expectCollect = 5},
                                         KeysCase{.name = "UnknownDifficulty",
                                                  .difficulty = 7,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 0,
                                                  .expectCollect = 0},
                                         KeysCase{.name = "NoLevel",
                                                  .difficulty = std::nullopt,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 0,
                                                  .expectCollect = 0},
                                         KeysCase{.name = "NormalDoubled",
                                                  .difficulty = 1,
                                                  .doubled = true,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 6,
                                                  .expectCollect = 6},
                                         KeysCase{.name = "FreeNearItsCap",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 298,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 2,
                                                  .expectCollect = 5},
                                         KeysCase{.name = "FreeAtItsCap",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 300,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 0,
                                                  .expectCollect = 5},
                                         KeysCase{.name = "FreeAboveItsCapComesBack",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 340,
                                                  .afterShowEnd = false,
                                                  .expectEntry = -40,
                                                  .expectCollect = 5},
                                         KeysCase{.name = "VipPastTheFreeCap",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = true,
                                                  .num = 300,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 5,
                                                  .expectCollect = 5},
                                         KeysCase{.name = "VipAtItsCapDoubled",
                                                  .difficulty = 2,
                                                  .doubled = true,
                                                  .vip = true,
                                                  .num = 800,
                                                  .afterShowEnd = false,
                                                  .expectEntry = 0,
                                                  .expectCollect = 10},
                                         KeysCase{.name = "AfterTheShowEnd",
                                                  .difficulty = 2,
                                                  .doubled = false,
                                                  .vip = false,
                                                  .num = 0,
                                                  .afterShowEnd = true,
                                                  .expectEntry = 0,
                                                  .expectCollect = 0}),
                         [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST_F(MatchPassModelTest, NoKeyEntryForALossAClosedGateOrAnUnmetCondition)
{
    Login(BattlePassRef{});
    Communication::RecordArray<Communication::ActivityDataRef> list;
    // The same list goes through all three calls, so one unwanted entry from any of them fails the
    // single check at the end.
    model.EndLevelAddData(list, 1);
    gate = false;
    model.EndLevelAddData(list, 0);
    // The gate is opened again so that the unmet condition is the only thing left that can block
    // the last call.
    gate = std::nullopt;
    conditionMet = false;
    model.EndLevelAddData(list, 0);
    // Passes both for a list that was never created and for one that is empty.
    EXPECT_FALSE(list && !list->empty());
}

// A key total and pass kind, with the rewards still open to claim and the coin bank they lead to.
// No reward is marked as paid in these cases.
struct UnclaimedCase
{
    int32_t num;
    bool vip;
    int expectUnclaimed;
    int32_t expectBank;
};
class MatchPassUnclaimedTest : public MatchPassModelTest, public testing::WithParamInterface<UnclaimedCase>
{
};
// The VIP reward of level 1 and the levels above 31 never count.
TEST_P(MatchPassUnclaimedTest, CountAndBank)
{
    Login(BattlePassRef{GetParam().num, {}, {}, GetParam().vip});
    EXPECT_EQ(model.GetUnClaimedNum(), GetParam().expectUnclaimed);
    EXPECT_EQ(model.GetBattleGoldNum(), GetParam().expectBank);
}
// At 290 keys the level is 30, so 30 free rewards wait. At 300 it is 31: 31 free ones, plus 30 VIP
// ones (levels 2 to 31) make 61, and more keys add none. The bank is 10 x (total - 300) whatever
// the pass kind: 0 gives -3000, 310 gives 100 and 800 gives 5000.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchPassUnclaimedTest,
    testing::Values(UnclaimedCase{.num = 0, .vip = false, .expectUnclaimed = 1, .expectBank = -3000},
                    UnclaimedCase{.num = 0, .vip = true, .expectUnclaimed = 1, .expectBank = -3000},
                    UnclaimedCase{.num = 290, .vip = false, .expectUnclaimed = 30, .expectBank = -100},
                    UnclaimedCase{.num = 300, .vip = false, .expectUnclaimed = 31, .expectBank = 0},
                    UnclaimedCase{.num = 300, .vip = true, .expectUnclaimed = 61, .expectBank = 0},
                    UnclaimedCase{.num = 310, .vip = true, .expectUnclaimed = 61, .expectBank = 100},
                    UnclaimedCase{.num = 800, .vip = true, .expectUnclaimed = 61, .expectBank = 5000}));

TEST_F(MatchPassModelTest, ThePaidTaskCoinsOfALevelGoToTheirBalance)
{
    // The game's own grant, as the server pays the row: task coins and coins are balances.
    std::vector<IslandpassRow> rows = Rows();
    // Index 2 is level 3, as the rows start at level 1. Its two free rewards show that one claim
    // pays a balance and an item together.
    rows[2].Free_reward = {SingleArrayItemInfoRef(std::string_view("1002,5")),
                           SingleArrayItemInfoRef(std::string_view("3001,2"))};
    rows[2].Vip_reward = {SingleArrayItemInfoRef(std::string_view("1001,30"))};
    model.SetIslandpassRows(rows);
    // With no grant seam set the model uses the game's own grant, so the balances below really
    // change.
    MatchPassModel::CurrentSeams().grant = nullptr;
    UserInfoModel& user = UserInfoModel::Instance();
    user.TaskCoin = 1;
    user.Coin = 100;
    Login(BattlePassRef{40, {}, {}, true});
    // The fourth argument lists free levels and the fifth VIP levels; an unset list means that
    // nothing is claimed on that track.
    model.BattlePassReward(6, 1, 0, V{3}, std::nullopt, nullptr);
    pending(0);
    model.BattlePassReward(6, 1, 0, std::nullopt, V{3}, nullptr);
    pending(0);
    // 1 + 5 task coins and 100 + 30 coins. The check on item 1002 below makes sure that the task
    // coins were not also put among the items.
    EXPECT_EQ(user.TaskCoin, 6);
    EXPECT_EQ(user.Coin, 130);
    EXPECT_EQ(ItemModel::Instance().GetItemNumByID(3001), 2);
    EXPECT_EQ(ItemModel::Instance().GetItemNumByID(1002), 0);
    // Both objects are shared between tests, so they are destroyed to keep these balances from
    // reaching the next one.
    UserInfoModel::DestroyInstance();
    ItemModel::DestroyInstance();
}

TEST_F(MatchPassModelTest, AFailedClaimStaysClaimableAndAPaidOneIsMarkedAndGranted)
{
    Login(BattlePassRef{40, {}, {}, true}); // level 5
    bool result = true;
    model.BattlePassReward(6, 1, 0, V{3}, std::nullopt, [&](bool ok) { result = ok; });
    ASSERT_EQ(rewardRequests.size(), 1u);
    // Requests name levels counted from 1, while CanReceiveReward takes an index from 0: level 3
    // is index 2. Its second argument, true, selects the free track.
    EXPECT_EQ(*rewardRequests[0].Index, V{3});
    EXPECT_FALSE(rewardRequests[0].VipIndex);
    EXPECT_TRUE(model.CanReceiveReward(2, true)); // nothing marked before the answer
    pending(Code(LocalServer::eMessageCode::LogicError));
    EXPECT_FALSE(result);
    EXPECT_TRUE(model.CanReceiveReward(2, true));
    EXPECT_TRUE(granted.empty());
    // Level 5 with a VIP pass has 5 free rewards and the VIP ones of levels 2 to 5, so 9. The paid
    // claim below brings it to 8.
    EXPECT_EQ(model.GetUnClaimedNum(), 9);

    model.BattlePassReward(6, 1, 0, V{3}, std::nullopt, [&](bool ok) { result = ok; });
    pending(0);
    EXPECT_TRUE(result);
    EXPECT_FALSE(model.CanReceiveReward(2, true));
    // The record came in with empty state lists, so the model has to grow the list before it can
    // mark index 2.
    EXPECT_EQ((*Saved().RewardState)[2], 1);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0], (RewardRef{3001, 3, 0}));
    EXPECT_EQ(model.GetUnClaimedNum(), 8);

    // The name-style VIP reward of level 5 lasts to the cycle end (90 s away), not the show end.
    model.BattlePassReward(6, 1, 0, std::nullopt, V{5}, [&](bool ok) { result = ok; });
    pending(0);
    ASSERT_EQ(granted.size(), 2u);
    // The clock is at Start + 10 s and the cycle ends at Start + 100 s, so the grant carries 90 in
    // place of the row's 60.
    EXPECT_EQ(granted[1], (RewardRef{6002, 1, 90}));
}

TEST_F(MatchPassModelTest, AClaimPaysOnce)
{
    Login(BattlePassRef{40, {}, {}, false});
    bool result = true;
    // The server already paid level 2 (its answer was lost): marked now, nothing granted twice.
    model.BattlePassReward(6, 1, 0, V{2}, std::nullopt, [&](bool ok) { result = ok; });
    // This code counts as a failure for the caller and as paid for the record: the callback gets
    // false and nothing is granted, yet the level can no longer be claimed.
    pending(LocalServer::PassAlreadyClaimedCode);
    EXPECT_FALSE(result);
    EXPECT_FALSE(model.CanReceiveReward(1, true));
    EXPECT_TRUE(granted.empty());
    // A marked level, an unreached VIP track or a level out of range is not even sent.
    for (auto [index, vip] :
         {std::pair{V{2}, false}, std::pair{V{3}, true}, std::pair{V{82}, false}, std::pair{V{0}, false}})
    {
        // Set back to true each time, so that the false checked below must come from this call's
        // callback and not from the one before.
        result = true;
        model.BattlePassReward(6, 1, 0, vip ? std::nullopt : std::optional(index),
                               vip ? std::optional(index) : std::nullopt, [&](bool ok) { result = ok; });
        EXPECT_FALSE(result);
    }
    // Still only the first request: the four claims in the loop were refused on the device, with
    // their callbacks called at once.
    EXPECT_EQ(rewardRequests.size(), 1u);
}

TEST_F(MatchPassModelTest, SeasonEndListsAndAFailedEndKeepsTheRecord)
{
    std::vector<int32_t> free(81, 0), vip(81, 0);
    // Free level 1 and VIP level 2 are already paid, so each track has a gap in another place and
    // a mix-up of the two lists would show.
    free[0] = 1;
    vip[1] = 1;
    Login(BattlePassRef{40, free, vip, true});                      // level 5
    const PassSeason::SeasonEndClaim list = model.SeasonEndList(1); // no rows of cycle 1
    EXPECT_EQ(list.rewardCycle, 0);
    EXPECT_EQ(list.index, (V{2, 3, 4, 5}));
    EXPECT_EQ(list.vipIndex, (V{1, 3, 4, 5})); // VIP level 1 is paid at the end
    // 3001 x 2..5, coins 10, 30, 40; the name style of VIP level 5 is never paid at the end.
    EXPECT_EQ(list.rewards.size(), 7u);
    // Level 5 stays in vipIndex although its reward is left out: 4 free rewards and the VIP ones
    // of levels 1, 3 and 4 make the 7 counted above.
    for (const RewardRef& r : list.rewards)
        EXPECT_FALSE(r.ItemId >= 5000 && r.ItemId <= 7999);
    const PassSeason::SeasonEndClaim own = model.SeasonEndList(2); // cycle 2 has 3 rows
    EXPECT_EQ(own.rewardCycle, 2);
    // 40 keys would reach level 5, but this table ends at level 3, so the list stops there. Free
    // level 1 is missing because it is already paid.
    EXPECT_EQ(own.index, (V{2, 3}));

    bool result = true;
    model.BattlePass(6, 1, [&](bool ok) { result = ok; });
    ASSERT_EQ(endRequests.size(), 1u);
    EXPECT_EQ(*endRequests[0].Index, list.index);
    pending(Code(LocalServer::eMessageCode::LogicError));
    EXPECT_FALSE(result);
    EXPECT_TRUE(granted.empty());
    // The keys and the VIP flag survive the refused end, which is what lets the second call below
    // claim the same rewards again.
    EXPECT_EQ(model.GetBattlePassCollect(), 40);
    EXPECT_TRUE(model.GetBattlePassIsVIP());

    model.BattlePass(6, 1, [&](bool ok) { result = ok; });
    pending(0);
    EXPECT_TRUE(result);
    EXPECT_EQ(granted.size(), 7u);
    // Only a successful end empties the season, in the model and in the saved record alike.
    EXPECT_EQ(model.GetBattlePassCollect(), 0);
    EXPECT_FALSE(model.GetBattlePassIsVIP());
    EXPECT_EQ(Saved().Num, 0);
}

TEST_F(MatchPassModelTest, SeasonChecksFollowTheRowsTimes)
{
    Login(BattlePassRef{});
    EXPECT_FALSE(model.GetMatchPassShowState());
    model.CheckSeason(Start + 80 * 1000);
    EXPECT_TRUE(model.GetMatchPassShowState());
    EXPECT_FALSE(model.GetMatchPassIsFinished());
    // Half a second before the cycle ends at Start + 100 s the season already counts as finished,
    // while at 80 s only the show end has passed.
    model.CheckSeason(Start + 99 * 1000 + 500);
    EXPECT_TRUE(model.GetMatchPassIsFinished());
}

// Checked every frame, the season's ends turn at the same moments as a single check would
// find them, and rows loaded again count from the next frame.
TEST_F(MatchPassModelTest, SeasonChecksEveryFrameTurnWhereTheRowsTimesSay)
{
    Login(BattlePassRef{});
    // This check comes before the rows change, so any time the model keeps from the first rows
    // would be out of date in the loop below.
    model.CheckSeason(now); // cycle 1 read with the rows' first times
    ActivityRow shorter = Testing::PassActivityRow();
    shorter.Activity_time = 50;
    ActivityMgr::SetDrActivities({shorter});
    ActivityHelper::InitData();
    int64_t shownAt = 0;
    int64_t finishedAt = 0;
    // The loop moves the fixture's own clock, so the time passed to CheckSeason and the time the
    // seam returns stay equal. It runs past the cycle end, in steps of 100 ms.
    for (now = Start + 20 * 1000; now <= Start + 101 * 1000; now += 100)
    {
        model.CheckSeason(now);
        // Only the first frame at which the state turns is kept; 0 means that it has not turned
        // yet.
        if (shownAt == 0 && model.GetMatchPassShowState()) shownAt = now;
        if (finishedAt == 0 && model.GetMatchPassIsFinished()) finishedAt = now;
    }
    EXPECT_EQ(shownAt, Start + 50 * 1000);
    // The show end turns exactly on its moment, but the finish needs less than one full second
    // left: at 99.0 s it is still false, and the next frame, 99.1 s, is the first to see it.
    EXPECT_EQ(finishedAt, Start + 99 * 1000 + 100);
}

TEST_F(MatchPassModelTest, OnlyAPaidResultOfTheVipProductMakesAVip)
{
    Login(BattlePassRef{});
    // A paid result of another product and an unpaid one of product 127 each miss one half of the
    // rule, so neither may give the pass.
    model.OnShopResult(114, true);
    model.OnShopResult(127, false);
    EXPECT_FALSE(model.GetBattlePassIsVIP());
    model.OnShopResult(127, true);
    EXPECT_TRUE(model.GetBattlePassIsVIP());
    EXPECT_TRUE(Saved().Vip);
}

TEST_F(MatchPassModelTest, LogoutThenAnotherPlayersLogin)
{
    Login(BattlePassRef{300, {}, {}, true});
    model.CheckSeason(Start + 99 * 1000 + 500);
    ASSERT_TRUE(model.GetMatchPassIsFinished());
    bool called = false;
    // Leaves a claim without an answer across the logout. Its callback stays in pending and is
    // called only after the second player has logged in.
    model.BattlePassReward(6, 1, 0, V{1}, std::nullopt, [&](bool) { called = true; });
    model.Clear();
    UserInfoActivity::Instance().Clear();
    EXPECT_EQ(model.GetBattlePassCollect(), 0);
    EXPECT_FALSE(model.GetBattlePassIsVIP());
    EXPECT_FALSE(model.GetMatchPassIsFinished());
    EXPECT_EQ(model.GetServerBattleInfo(), nullptr);

    // The stored activity data was cleared at logout, so it is set up again before the second
    // record can be saved.
    UserInfoActivity::Instance().Init();
    Login(BattlePassRef{10, {}, {}, false});
    pending(0); // the first player's late answer pays the second player nothing
    EXPECT_FALSE(called);
    EXPECT_TRUE(granted.empty());
    // Had the late answer been applied, level 1 would now be marked as paid for a player who never
    // claimed it.
    EXPECT_TRUE(model.CanReceiveReward(0, true));
    // 10 keys are exactly the threshold of level 2; nothing of the first player's 300 remains.
    EXPECT_EQ(model.GetBattleProgress(), 2);
    EXPECT_FALSE(model.GetMatchPassIsFinished());
    EXPECT_FALSE(model.GetBattlePassIsVIP());
}
TEST_F(MatchPassModelTest, TrackRowsClaimOnlyReachedUnpaidRewardsOfTheRunningSeason)
{
    std::vector<int32_t> free(81, 0);
    free[0] = 1;
    Login(BattlePassRef{40, free, {}, false}); // level 5
    // Rows count from 0, so row 1 is level 2, and a page of five rows from there includes the
    // current level 5.
    EXPECT_EQ(MatchPassTrack::OpeningFirstRow(model), 1);
    // A first row too far down is pulled back until the last page is still full.
    EXPECT_EQ(MatchPassTrack::ClampFirstRow(40), MatchPassTrack::TrackRows - MatchPassTrack::RowsPerPage);
    const std::vector<MatchPassTrack::Row> page = MatchPassTrack::Page(model, 0);
    ASSERT_EQ(page.size(), 5u);
    EXPECT_EQ(page[0].label, "0"); // shown as the level minus one
    EXPECT_EQ(page[4].label, "4");
    EXPECT_FALSE(page[0].free.claimable);
    EXPECT_EQ(page[0].free.tip, TipType::FreeClaimed);
    EXPECT_TRUE(page[1].free.claimable);
    EXPECT_TRUE(page[4].free.claimable);
    EXPECT_FALSE(page[4].vip.claimable);                            // no VIP pass
    EXPECT_FALSE(MatchPassTrack::Page(model, 5)[0].free.claimable); // level 6: not reached

    // The saved record is of a season before the current cycle: only the season end pays it.
    UserInfoActivity::Instance().GetActivityInfoRefById(6)->Cycle = 0;
    EXPECT_TRUE(model.GetMatchPassIsFinished());
    // The record still has level 5 and unpaid rewards, so only the old season can be what closes
    // these rows.
    for (const MatchPassTrack::Row& row : MatchPassTrack::Page(model, 0))
        EXPECT_FALSE(row.free.claimable || row.vip.claimable);
}
// The season-end claim names the saved season, never one past the clock (a clock moved back).
TEST_F(MatchPassModelTest, SeasonEndNamesTheSavedSeason)
{
    Login(BattlePassRef{});
    Communication::ActivityInfoRef* entry = UserInfoActivity::Instance().GetActivityInfoRefById(6);
    ASSERT_NE(entry, nullptr);
    // The clock is in cycle 1 and the smaller of the two cycles wins: saved 0 stays 0, saved 1
    // stays 1, and saved 5 is cut to 1.
    for (auto [saved, expect] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{5, 1}})
    {
        entry->Cycle = saved;
        EXPECT_EQ(MatchPassFinishUIPresenter::SeasonCycle(6), expect) << saved;
    }
}
// The device server's won-level keys reach the registry's model and raise its level.
TEST_F(MatchPassModelTest, TheDeviceServersKeysReachTheRegistrysModel)
{
    InstallMatchPassModel();
    // This is the model the manager holds, not the fixture's own, so it needs its rows and its
    // Initial call separately.
    auto* pass = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    ASSERT_NE(pass, nullptr);
    pass->SetIslandpassRows(Rows());
    UserInfoActivity::Instance().SetDataById<BattlePassRef>(6, BattlePassRef{5, {}, {}, false});
    pass->Initial(nullptr);
    ASSERT_TRUE(PassProgressListener());
    // The first argument is the total before the level and the record holds the one after it: 5
    // keys are level 1, 25 are level 3.
    PassProgressListener()(5, BattlePassRef{25, {}, {}, false});
    EXPECT_EQ(pass->GetBattleProgress(), 3);
    EXPECT_EQ(pass->GetLastNum(), 5);
    EXPECT_TRUE(pass->CanPopMainUI()); // level 3 pops the panel
    EXPECT_EQ(Saved().Num, 25);
    // The seams are shared by all pass models, so the fixture also records what the manager's
    // model publishes.
    EXPECT_NE(std::find(published.begin(), published.end(), MatchPassLvUpEventArgs::EventId), published.end());
    // The listener is dropped before the manager is destroyed, so no later progress call can lead
    // to a model that is gone. TearDown resets neither of them.
    PassProgressListener() = nullptr;
    ActivityMgr::DestroyInstance();
}
} // namespace
} // namespace Orvik
