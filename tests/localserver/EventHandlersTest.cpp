// Live-event handlers: battle pass, chests, leaderboard, wheel, collection tiers, one-hour match.

#include "LocalServerTestWorld.h"
#include "localserver/ServerActivity.h"
#include "localserver/eMessageCode.h"
#include "localserver/handlers/ProfileHandlers.h"

#include <gtest/gtest.h>

namespace
{
using namespace Testing;

// A server rig with four live events already open. In the tests below, id 1 holds the collection
// tiers, 2 the chest chain, 3 the battle pass and 4 the wheel. Tests store a record for one of
// them, send a message through Run, and read the balances and the stored record back.
struct EventRig : LocalServerRig
{
    EventRig()
    {
        // Set before the activities are initialised, which receive the world with this list. Tests
        // that need an event closed change the list afterwards, and the handlers then see the new
        // one.
        world.open = {1, 2, 3, 4};
        ServerActivity::InitLocalServerActivities(model, world, Now);
    }
};

// One end-of-season request against one stored record. The cycle is what the client claims and
// storedCycle is what the server has on file; payment needs the two to agree on a season that has
// ended.
struct PassEndCase
{
    const char* name;
    int32_t activityId;
    int32_t cycle;
    int32_t storedCycle;
    bool expectSuccess;
};

class BattlePassEndTest : public testing::TestWithParam<PassEndCase>
{
};

// Num 40 is level 5. The client's reward list is ignored: the server pays from its own rows
// of the season's reward cycle (cycle 3 has rows of its own; levels 4 and 5 lie beyond them).
TEST_P(BattlePassEndTest, PaysOnlyTheOpenPassOfAFinishedCycle)
{
    const PassEndCase& c = GetParam();
    EventRig rig;
    // Uses the call that takes a cycle, because the stored cycle is the point of these cases. The
    // record holds 40 keys, no claimed levels on either track, and VIP.
    ServerActivity::setActById(rig.model, 3, c.storedCycle, Comm::BattlePassRef{40, {}, {}, true});
    // The request asks for 7000 coins and a timed item 2002. The checks expect 21 coins and no
    // 2002, which shows that neither figure was taken from it.
    const MessageAnswer answer = rig.Run(
        "battlePassEnd",
        Comm::BattlePassEndRequestBean{{}, c.activityId, c.cycle, 0, Rewards({{1001, 7000, 0}, {2002, 1, 60}})});
    EXPECT_EQ(answer.success, c.expectSuccess);
    if (!answer.success) EXPECT_EQ(answer.code, 110);
    EXPECT_EQ(rig.User().Coin, c.expectSuccess ? 21 : 0);
    // Count gives -1, not 0, for an item the player has never held, so -1 is the sign that nothing
    // was granted.
    EXPECT_EQ(rig.Count(3002), c.expectSuccess ? 3 : -1);
    EXPECT_FALSE(rig.model.GetSpecialItemByID(2002, Now));
    const auto pass = ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3);
    ASSERT_TRUE(pass);
    // Paying out empties the key count. A refused request has to leave the 40 keys where they
    // were.
    EXPECT_EQ(pass->Num, c.expectSuccess ? 0 : 40);
    if (c.expectSuccess)
    {
        // One entry for each of the 81 levels, all unclaimed again, ready for the next season.
        EXPECT_EQ(*pass->RewardState, std::vector<int32_t>(81, 0));
        EXPECT_EQ(ServerActivity::getActById(rig.model, 3)->Cycle, 4); // the table's cycle now
    }
}

// Cycle 4 is the running season, so cycle 3 is the one that can be paid out. The refusals are a
// cycle that differs from the stored one, a zero cycle even though the record agrees, the season
// still running, and an id that is not the pass. The names become part of the test names, so
// GoogleTest needs them unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattlePassEndTest,
    testing::Values(
        PassEndCase{.name = "StoredCycle", .activityId = 3, .cycle = 3, .storedCycle = 3, .expectSuccess = true},
        PassEndCase{.name = "StaleCycle", .activityId = 3, .cycle = 2, .storedCycle = 3, .expectSuccess = false},
        PassEndCase{.name = "CycleZero", .activityId = 3, .cycle = 0, .storedCycle = 0, .expectSuccess = false},
        PassEndCase{
            .name = "SeasonStillRunning", .activityId = 3, .cycle = 4, .storedCycle = 4, .expectSuccess = false},
        PassEndCase{.name = "NotTheOpenPass", .activityId = 1, .cycle = 3, .storedCycle = 3, .expectSuccess = false}),
    [](const testing::TestParamInfo<PassEndCase>& info) { return std::string(info.param.name); });

// May share its suite name with the parameterised tests above, because those are registered under
// the Cases prefix.
TEST(BattlePassEndTest, PaysOnceAndSkipsClaimedAndNameStyleLevels)
{
    EventRig rig;
    rig.world.passRows = TestWorld::PassRows();
    rig.world.passRows.resize(81); // cycle 0 only: the season's cycle 3 falls back to it
    // States are indexed by level minus one, so free[1] is level 2 and vip[0] is VIP level 1.
    // Being marked here should take a level out of the season's payment.
    std::vector<int32_t> free(81, 0), vip(81, 0);
    free[1] = 1; // level 2 already paid
    vip[0] = 1;  // VIP level 1 already paid
    ServerActivity::setActById(rig.model, 3, 3, Comm::BattlePassRef{40, free, vip, true});
    const Comm::BattlePassEndRequestBean request{{}, 3, 3, 0, {}, {}, {}};
    ASSERT_TRUE(rig.Run("battlePassEnd", request).success);
    // In these rows a free level pays as many of item 3001 as its number. With level 2 marked and
    // level 5 being name-style, 1, 3 and 4 remain, which makes 8.
    EXPECT_EQ(rig.Count(3001), 1 + 3 + 4); // levels 1, 3, 4; level 5 is name-style, unpaid here
    EXPECT_FALSE(rig.model.GetSpecialItemByID(5003, Now));
    // A VIP level pays ten coins times its number. Level 1 is marked, so levels 2 to 5 give 140.
    EXPECT_EQ(rig.User().Coin, 20 + 30 + 40 + 50); // VIP levels 2 to 5
    // The very same request goes out again after the season has been settled. Both balances are
    // then read once more, since a refusal code alone would not show that nothing was paid.
    const MessageAnswer again = rig.Run("battlePassEnd", request);
    EXPECT_FALSE(again.success); // answered, and with a code
    EXPECT_EQ(again.code, 110);
    EXPECT_EQ(rig.Count(3001), 8);
    EXPECT_EQ(rig.User().Coin, 140);
}

// One claim on the free or the VIP track. An empty optional means that track was not asked for,
// which differs from naming a level that does not exist.
struct PassClaimCase
{
    const char* name;
    int32_t num;
    bool vipRecord;
    std::optional<std::vector<int32_t>> index;
    std::optional<std::vector<int32_t>> vipIndex;
    // Here 0 stands for success. The wheel cases further down use a negative number for that,
    // because 0 is a failure code there.
    int expectCode; // 0: paid
    int32_t expect3001;
    int32_t expectCoin;
};

class BattlePassRewardTest : public testing::TestWithParam<PassClaimCase>
{
};

// The client's own reward list asks for 999 coins every time; only the table's row is paid.
TEST_P(BattlePassRewardTest, PaysAReachedLevelFromTheServersRow)
{
    const PassClaimCase& c = GetParam();
    EventRig rig;
    // Stores the record without naming a cycle; the request then claims in cycle 4, the running
    // season.
    ServerActivity::SetDataById(rig.model, 3, Comm::BattlePassRef{c.num, {}, {}, c.vipRecord});
    const MessageAnswer answer =
        rig.Run("battlePassReward",
                Comm::BattlePassRewardRequestBean{{}, 3, 4, 0, c.index, c.vipIndex, Rewards({{1001, 999, 0}})});
    EXPECT_EQ(answer.success, c.expectCode == 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.Count(3001), c.expect3001);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    const auto pass = ServerActivity::GetDataById<Comm::BattlePassRef>(rig.model, 3);
    ASSERT_TRUE(pass);
    if (c.expectCode == 0)
    {
        // A paid case names exactly one track, so the claimed track tells which state list to
        // read. The other list is not touched here.
        const auto& states = c.index ? *pass->RewardState : *pass->VipRewardState;
        // Levels count from 1 and the list from 0: a claim of level 4 has to set entry 3.
        EXPECT_EQ(states[static_cast<size_t>((c.index ? *c.index : *c.vipIndex)[0] - 1)], 1);
    }
}

using V = std::vector<int32_t>;
// The cases sit on both sides of each limit. Level 4 needs 30 keys, so 30 pays and 29 does not.
// There are 81 levels, so 82 and 0 are refused. VIP level 3 pays 30 coins, but only on a VIP
// record. Naming both tracks, or neither, is refused as a whole, without paying a part.
INSTANTIATE_TEST_SUITE_P(Cases, BattlePassRewardTest,
                         testing::Values(PassClaimCase{.name = "FreeReached",
                                                       .num = 35,
                                                       .vipRecord = false,
                                                       .index = V{4},
                                                       .vipIndex = {},
                                                       .expectCode = 0,
                                                       .expect3001 = 4,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "FreeOnItsThreshold",
                                                       .num = 30,
                                                       .vipRecord = false,
                                                       .index = V{4},
                                                       .vipIndex = {},
                                                       .expectCode = 0,
                                                       .expect3001 = 4,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "FreeOneKeyShort",
                                                       .num = 29,
                                                       .vipRecord = false,
                                                       .index = V{4},
                                                       .vipIndex = {},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "VipOfAVipRecord",
                                                       .num = 30,
                                                       .vipRecord = true,
                                                       .index = {},
                                                       .vipIndex = V{3},
                                                       .expectCode = 0,
                                                       .expect3001 = -1,
                                                       .expectCoin = 30},
                                         PassClaimCase{.name = "VipOfAFreeRecord",
                                                       .num = 30,
                                                       .vipRecord = false,
                                                       .index = {},
                                                       .vipIndex = V{3},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "BothTracksAtOnce",
                                                       .num = 30,
                                                       .vipRecord = true,
                                                       .index = V{1},
                                                       .vipIndex = V{1},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "NoLevel",
                                                       .num = 30,
                                                       .vipRecord = true,
                                                       .index = {},
                                                       .vipIndex = {},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "BeyondTheLastLevel",
                                                       .num = 30,
                                                       .vipRecord = false,
                                                       .index = V{82},
                                                       .vipIndex = {},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0},
                                         PassClaimCase{.name = "LevelZero",
                                                       .num = 30,
                                                       .vipRecord = false,
                                                       .index = V{0},
                                                       .vipIndex = {},
                                                       .expectCode = 110,
                                                       .expect3001 = -1,
                                                       .expectCoin = 0}),
                         [](const testing::TestParamInfo<PassClaimCase>& info)
                         { return std::string(info.param.name); });

TEST(BattlePassRewardOnceTest, ASecondClaimOfALevelPaysNothing)
{
    EventRig rig;
    ServerActivity::SetDataById(rig.model, 3, Comm::BattlePassRef{40, {}, {}, false});
    const Comm::BattlePassRewardRequestBean request{{}, 3, 4, 0, V{5}, {}, {}};
    ASSERT_TRUE(rig.Run("battlePassReward", request).success);
    // Level 5's prize is a timed special item, so it is looked up with the clock. Count stays at
    // -1 because it never enters the ordinary item store.
    EXPECT_TRUE(rig.model.GetSpecialItemByID(5003, Now)); // name-style: timed to the cycle end
    EXPECT_EQ(rig.Count(5003), -1);
    const MessageAnswer again = rig.Run("battlePassReward", request);
    EXPECT_FALSE(again.success);
    // A repeated claim has a code of its own, apart from the general 110, so a caller can tell
    // "already yours" from "not allowed".
    EXPECT_EQ(again.code, PassAlreadyClaimedCode);
    // Another event's id is refused too.
    EXPECT_FALSE(rig.Run("battlePassReward", Comm::BattlePassRewardRequestBean{{}, 1, 4, 0, V{1}, {}, {}}).success);
    EXPECT_EQ(rig.Count(3001), -1);
}

TEST(BattlePassRewardOnceTest, TaskCoinsAndDiamondsGoToTheBalances)
{
    EventRig rig;
    // Entry 1 is the level 2 row of cycle 0. The claim below is made in cycle 4, which has no rows
    // of its own, so the changed row is the one that gets paid. Cells are separated by a bar, with
    // the item id before the comma and the amount after it.
    rig.world.passRows[1].Free_reward = Cells("1002,7|1003,2");
    // 15 keys are enough for level 2, the level claimed.
    ServerActivity::SetDataById(rig.model, 3, Comm::BattlePassRef{15, {}, {}, false});
    ASSERT_TRUE(rig.Run("battlePassReward", Comm::BattlePassRewardRequestBean{{}, 3, 4, 0, V{2}, {}, {}}).success);
    EXPECT_EQ(rig.User().TaskCoin, 7);
    EXPECT_EQ(rig.User().Diamond, 2);
    // Items 1002 and 1003 are balances and not goods: they raise TaskCoin and Diamond and must not
    // leave an item entry behind as well.
    EXPECT_EQ(rig.Count(1002), -1);
    EXPECT_EQ(rig.Count(1003), -1);
}

TEST(BattlePassRewardOnceTest, AnUnreadableRecordIsRefusedNotACrash)
{
    EventRig rig;
    // Writes a raw string that is not valid base64 where an encoded record belongs. The handler
    // has to come through the failed decoding and still give an answer.
    ServerActivity::setActById(rig.model, 3, 4, std::optional<std::string>("%%not base64%%"));
    const MessageAnswer answer =
        rig.Run("battlePassReward", Comm::BattlePassRewardRequestBean{{}, 3, 4, 0, V{2}, {}, {}});
    EXPECT_FALSE(answer.success); // read as a fresh record: level 2 is not reached
    EXPECT_EQ(answer.code, 110);
    EXPECT_EQ(rig.Count(3001), -1);
}

TEST(EndlessTreasureTest, StoresTheIndexAndRefusesAStaleCycle)
{
    EventRig rig;
    // The request carries the chest index, the rewards, the cycle and the activity id, in that
    // order after the two empty fields. Cycle 0 is accepted here, so it does not count as a wrong
    // cycle.
    ASSERT_TRUE(
        rig.Run("endlessTreasure",
                Comm::EndlessTreasureRequestBean{{}, {}, 4, Rewards({{3004, 1, 0}, {1001, 5, 0}, {4001, 1, 0}}), 0, 2})
            .success);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 4);
    EXPECT_EQ(rig.Count(3004), 1);
    // Item 4001 was asked for together with the others and is left out, yet the request succeeds
    // and the rest is paid.
    EXPECT_EQ(rig.Count(4001), -1);
    EXPECT_EQ(rig.User().Coin, 5);
    // Names cycle 4, the running one, and is accepted. The request after it names cycle 3 and is
    // refused before its coins are paid.
    ASSERT_TRUE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 5, {}, 4, 2}).success);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 5);
    const MessageAnswer stale =
        rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 6, Rewards({{1001, 5, 0}}), 3, 2});
    ASSERT_FALSE(stale.success);
    EXPECT_EQ(stale.code, 110);
    EXPECT_EQ(rig.User().Coin, 5);
}

TEST(EndlessTreasureTest, AChestIsPaidOnceWhateverTheDeviceRemembers)
{
    EventRig rig;
    const Comm::EndlessTreasureRequestBean chest{{}, {}, 3, Rewards({{1001, 40, 0}}), 0, 2};
    // The same request object is sent twice, so nothing but the server's own memory of paid chests
    // can tell the second from the first.
    ASSERT_TRUE(rig.Run("endlessTreasure", chest).success);
    const MessageAnswer again = rig.Run("endlessTreasure", chest); // a damaged delivered set sends it again
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.code, 110);
    EXPECT_EQ(rig.User().Coin, 40);
    // Another chest is paid.
    ASSERT_TRUE(
        rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 4, Rewards({{1001, 1, 0}}), 0, 2}).success);
    // 40 from chest 3 and 1 from chest 4: the memory is kept per chest and does not block the
    // chain.
    EXPECT_EQ(rig.User().Coin, 41);
}

TEST(EndlessTreasureTest, AnEarlierChestNeverMovesTheIndexBack)
{
    EventRig rig;
    ASSERT_TRUE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 5, {}, 0, 2}).success);
    // Chest 2 after chest 5 is still accepted, because it has not been taken before. Only the
    // stored index refuses to go down, so it holds the furthest chest reached and not the latest
    // one.
    ASSERT_TRUE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 2, {}, 0, 2}).success);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 5);
}

// The chain's record lives under one id: a request naming a chain that is not the open one
// (a closed chain, or any while none is open) is refused and changes no record.
TEST(EndlessTreasureTest, AChainThatIsNotOpenIsRefused)
{
    EventRig rig;
    // Activity 6 has the chain's type but is not in world.open, which still lists 1 to 4.
    rig.world.activities.push_back({6, 2, Now - 25 * 24 * Hour, 604800}); // a second chain, closed
    // Seeded with index 1, so that a refused request which wrote anything would be noticed.
    ServerActivity::setActById(rig.model, 6, 0, Comm::EndlessTreasureDataRef{1});
    // One request asks for goods and the other for none. The second matters because a request
    // without rewards could otherwise advance the chain unnoticed.
    for (const Comm::EndlessTreasureRequestBean& request :
         {Comm::EndlessTreasureRequestBean{{}, {}, 2, Rewards({{1001, 40, 0}}), 0, 6},
          Comm::EndlessTreasureRequestBean{{}, {}, 3, {}, 0, 6}})
    {
        const MessageAnswer answer = rig.Run("endlessTreasure", request);
        EXPECT_FALSE(answer.success);
        EXPECT_EQ(answer.code, 110);
    }
    EXPECT_EQ(rig.User().Coin, 0);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 6)->Index, 1);
    EXPECT_FALSE(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2));
    // A refused chest must not be remembered as paid either, or a later valid request for it would
    // be turned away.
    EXPECT_TRUE(ActionPart(rig.model).PaidChests.empty());

    // Id 2 was open in the first half. Taking it out of the list shows that the check follows the
    // current state and not the id.
    rig.world.open = {1, 3, 4}; // no chain open: the chain's own id is refused too
    EXPECT_FALSE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 1, Rewards({{1001, 40, 0}}), 0, 2})
                     .success);
    EXPECT_EQ(rig.User().Coin, 0);
    EXPECT_FALSE(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2));
}

TEST(LeaderboardTest, StoresTheListAndAnswersWithoutOne)
{
    EventRig rig;
    // Activity 5, cycle 4, with one entry on the board. The list is read back from the model,
    // since the leaderboard answer does not carry one.
    ASSERT_TRUE(rig.Run("updateLeaderboard",
                        Comm::UpdateLeaderboardRequestBean{
                            {}, 5, 4, Records<Comm::LeaderboardUserRef>({{7, "Ann", 30, {}, {}}})})
                    .success);
    const auto list = ServerActivity::GetLeaderBoardData<Comm::RecordArray<Comm::LeaderboardUserRef>>(rig.model);
    ASSERT_TRUE(list && *list);
    EXPECT_EQ((**list)[0]->Name, "Ann");
    const MessageAnswer board = rig.Run("leaderboard", Comm::LeaderboardRequestBean{{}, 5, 4});
    ASSERT_TRUE(board.success);
    const auto& response = static_cast<const Comm::LeaderboardResponseBean&>(*board.response.data);
    // The leaderboard request succeeds with no list in its response, even though the server has
    // just stored one.
    EXPECT_FALSE(response.List);
    // This rig sets no reward table, and the 9 coins named in the request are paid. The next test
    // sets a table, and then the request's amount no longer counts.
    EXPECT_TRUE(
        rig.Run("leaderboardReward", Comm::LeaderboardRewardRequestBean{{}, 5, 4, Rewards({{1001, 9, 0}}), 0}).success);
    EXPECT_EQ(rig.User().Coin, 9);
}

TEST(LeaderboardTest, TheRewardIsTheTablesForTheRankOnTheStoredBoardNotTheRequestsList)
{
    struct Case
    {
        const char* name;
        // 0 stands for the player's own id, which is known only once the rig exists. Any other
        // value puts a stranger in second place.
        int64_t secondUid; // who stands second on the stored board
        // An empty list means the player asks for no reward. Nothing is then paid, even with
        // second place on the board.
        std::vector<Comm::RewardRef> asked;
        int32_t coins;
    };
    const Case cases[] = {{.name = "second place", .secondUid = 0, .asked = {{1001, 99999, 0}}, .coins = 50},
                          {.name = "not on the board", .secondUid = 12345, .asked = {{1001, 99999, 0}}, .coins = 0},
                          {.name = "continue asks for nothing", .secondUid = 0, .asked = {}, .coins = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EventRig rig;
        // Maps a rank to its prize: 100 coins for the first, 50 for the second.
        rig.world.leaderboardRewards = std::map<int32_t, ItemCells>{{1, Cells("1001,100")}, {2, Cells("1001,50")}};
        const int64_t uid = rig.User().Uid;
        ASSERT_TRUE(
            rig.Run("updateLeaderboard",
                    Comm::UpdateLeaderboardRequestBean{
                        {},
                        5,
                        4,
                        Records<Comm::LeaderboardUserRef>(
                            {{7, "Ann", 30, {}, {}}, {c.secondUid == 0 ? uid : c.secondUid, "Me", 20, {}, {}}})})
                .success);
        // Succeeds in all three cases, including the two that pay nothing. A missing rank is an
        // answer with no prize, not a failure, so the balance is what tells the cases apart.
        EXPECT_TRUE(
            rig.Run("leaderboardReward", Comm::LeaderboardRewardRequestBean{{}, 5, 4, Rewards(c.asked), 20}).success);
        EXPECT_EQ(rig.User().Coin, c.coins);
    }
}

// One spin of a wheel for which no table of slots is set up in the test. The amounts in the
// request are paid as they stand here; the table tests further down check them against rows.
struct WheelCase
{
    const char* name;
    bool stored;
    int32_t day;
    int32_t type;
    int32_t shopId;
    std::vector<Comm::RewardRef> rewards;
    // Negative means the spin is expected to succeed, because 0 is itself a code that a refused
    // spin can carry.
    int expectCode;
    int32_t expectSpinNum;
    int32_t expectCoin;
};

class WheelSpinTest : public testing::TestWithParam<WheelCase>
{
};

TEST_P(WheelSpinTest, PaysTheSpin)
{
    const WheelCase& c = GetParam();
    EventRig rig;
    // A record for day 7 with one spin used and eight slots at prize level 0.
    if (c.stored) ServerActivity::SetDataById(rig.model, 4, Comm::WheelRef{7, 3, 2, 1, std::vector<int32_t>(8, 0)});
    // Two slots are named at once, 2 and 6, with tiers 1 and 3. Position and tier lists are read
    // side by side.
    Comm::WheelSpinRequestBean request{
        {}, c.day, c.type, std::vector<int32_t>{2, 6}, std::vector<int32_t>{1, 3}, Rewards(c.rewards), c.shopId, 4};
    const MessageAnswer answer = rig.Run("wheelSpin", request);
    EXPECT_EQ(answer.success, c.expectCode < 0);
    if (!answer.success) EXPECT_EQ(answer.code, c.expectCode);
    EXPECT_EQ(rig.User().Coin, c.expectCoin);
    // Without a stored record there is nothing to read below, and the checks would dereference an
    // empty optional.
    if (!c.stored) return;
    const auto wheel = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    EXPECT_EQ(wheel->SpinNum, c.expectSpinNum);
    // Tier 1 leaves slot 2 at level 1. Tier 3 leaves slot 6 at 2 and not at 3, since the stored
    // level stops at 2; the next win on that slot is then tier 3 again. The other six slots keep
    // 0.
    if (answer.success) EXPECT_EQ(*wheel->PrizeLevel, (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 2, 0}));
}

// Two rules are easy to mix up here. A video spin (type 1) is paid but leaves SpinNum at 1, while
// a shop spin raises SpinNum to 2 and adds no coins. An unknown item refuses the whole spin with
// 111, so the 100 coins listed before it are not paid either, and the spin is not used up.
INSTANTIATE_TEST_SUITE_P(Cases, WheelSpinTest,
                         testing::Values(WheelCase{.name = "PaidSpin",
                                                   .stored = true,
                                                   .day = 7,
                                                   .type = 0,
                                                   .shopId = 0,
                                                   .rewards = {{1001, 100, 0}, {2001, 1, 60}},
                                                   .expectCode = -1,
                                                   .expectSpinNum = 2,
                                                   .expectCoin = 100},
                                         WheelCase{.name = "VideoSpinNotCounted",
                                                   .stored = true,
                                                   .day = 7,
                                                   .type = 1,
                                                   .shopId = 0,
                                                   .rewards = {},
                                                   .expectCode = -1,
                                                   .expectSpinNum = 1,
                                                   .expectCoin = 0},
                                         WheelCase{.name = "ShopPaysThePrize",
                                                   .stored = true,
                                                   .day = 7,
                                                   .type = 0,
                                                   .shopId = 5,
                                                   .rewards = {{1001, 100, 0}},
                                                   .expectCode = -1,
                                                   .expectSpinNum = 2,
                                                   .expectCoin = 0},
                                         WheelCase{.name = "OtherDay",
                                                   .stored = true,
                                                   .day = 8,
                                                   .type = 0,
                                                   .shopId = 0,
                                                   .rewards = {{1001, 100, 0}},
                                                   .expectCode = 0,
                                                   .expectSpinNum = 1,
                                                   .expectCoin = 0},
                                         WheelCase{.name = "NoRecord",
                                                   .stored = false,
                                                   .day = 7,
                                                   .type = 0,
                                                   .shopId = 0,
                                                   .rewards = {{1001, 100, 0}},
                                                   .expectCode = 0,
                                                   .expectSpinNum = 0,
                                                   .expectCoin = 0},
                                         WheelCase{.name = "UnknownItemGrantsNothing",
                                                   .stored = true,
                                                   .day = 7,
                                                   .type = 0,
                                                   .shopId = 0,
                                                   .rewards = {{1001, 100, 0}, {4242, 1, 0}},
                                                   .expectCode = 111,
                                                   .expectSpinNum = 1,
                                                   .expectCoin = 0}),
                         [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

// A wheel of one group: slot 0 coins that double, 1 an item that does not, 2 a random slot,
// 3 a shop offer, 4 to 7 items. Slots 0 and 1 stand at prize level 1; the last spin paid
// slot 0, and an offer waits for its answer.
struct TableWheelRig : EventRig
{
    // The spin count is the one part of the record that cases vary. With 1 used a counted spin is
    // still possible; with 2 used it is refused.
    TableWheelRig(int32_t spinsUsed = 1)
    {
        // Builds a slot from its three tiers, with one doubling flag shared by all of them. The
        // last field, the coins offered in place of a shop offer, is left empty.
        const auto slot = [](int32_t type, const char* t1, const char* t2, const char* t3, bool doubles) {
            return WheelSlotRow{type, {Cells(t1), Cells(t2), Cells(t3)}, {doubles, doubles, doubles}, {}};
        };
        std::vector<WheelSlotRow> slots{slot(0, "1001,50", "1001,80", "1001,120", true),
                                        slot(0, "3004,1", "3004,1", "3004,2", false),
                                        slot(1, "", "", "", false),
                                        slot(2, "", "", "", false),
                                        slot(0, "3001,1", "3002,1", "3003,1", true),
                                        slot(0, "1002,5", "1002,8", "1002,10", false),
                                        slot(0, "3009,1", "3009,1", "3009,2", true),
                                        slot(0, "3009,1", "3009,1", "3009,2", true)};
        // Slot 3 is the shop offer, so it alone gets coins for turning the offer down. This is set
        // afterwards because the helper above has no parameter for it.
        slots[3].AbandonReward = Cells("1001,30");
        world.wheelSlots = std::map<std::string, std::vector<WheelSlotRow>>{{"1", slots}};
        // Slots 0 and 1 are at level 1, so their next win is tier 2: for slot 0 that is 80 coins,
        // not 50. The other slots start at tier 1.
        ServerActivity::SetDataById(model, 4,
                                    Comm::WheelRef{7, 3, 2, spinsUsed, std::vector<int32_t>{1, 1, 0, 0, 0, 0, 0, 0}});
        // The server's own notes for activity 4 on day 7: no advert spins yet, slot 0 open for
        // doubling, and an offer still unanswered. Without them, the tests would need a real spin
        // first before a doubling or an offer's coins could be accepted.
        ActionPart(model).Wheel = ServerWheelDay{4, 7, 0, {0}, true};
    }
    // Sends a spin for day 7 on activity 4. Type 0 is a counted spin, type 1 an advert spin or
    // doubling, and type 2 the coins in place of an offer. The position and tier lists are always
    // present, possibly empty; a test that needs them absent, or another day, writes the request
    // itself.
    MessageAnswer Spin(int32_t type, std::vector<int32_t> positions, std::vector<int32_t> levels,
                       std::vector<Comm::RewardRef> rewards, int32_t shopId = 0)
    {
        return Run("wheelSpin",
                   Comm::WheelSpinRequestBean{{}, 7, type, positions, levels, Rewards(rewards), shopId, 4});
    }
};

// The day's advert spins stop at the table's count; the next day has its own.
TEST(TableWheelTest, AdvertSpinsStopAtTheTablesCountADay)
{
    TableWheelRig rig;
    rig.world.wheelVideoSpins = 2;
    // Slot 0 moves from level 1 through tier 2 and then tier 3, so the two advert spins pay 80 and
    // 120.
    ASSERT_TRUE(rig.Spin(1, {0}, {2}, {{1001, 80, 0}}).success);
    ASSERT_TRUE(rig.Spin(1, {0}, {3}, {{1001, 120, 0}}).success);
    // Tier 3 is still the right tier to ask for, as the stored level stops there. The day's count
    // of 2 is therefore what refuses this one, not the prize.
    const MessageAnswer third = rig.Spin(1, {0}, {3}, {{1001, 120, 0}});
    EXPECT_FALSE(third.success);
    EXPECT_EQ(third.code, 110);
    EXPECT_EQ(rig.User().Coin, 200);
    EXPECT_EQ(ActionPart(rig.model).Wheel->VideoSpins, 2);

    // Only the wheel record is moved to day 8. The server's notes still speak of day 7, and the
    // spin below shows that their count of 2 is not held against the new day.
    auto wheel = *ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    wheel.Day = 8;
    ServerActivity::SetDataById(rig.model, 4, wheel);
    EXPECT_TRUE(
        rig.Run("wheelSpin",
                Comm::WheelSpinRequestBean{
                    {}, 8, 1, std::vector<int32_t>{0}, std::vector<int32_t>{3}, Rewards({{1001, 120, 0}}), 0, 4})
            .success);
    // 200 from day 7 and another 120, paid at the same top tier that was refused a moment ago.
    EXPECT_EQ(rig.User().Coin, 320);
}

// A win is doubled once, and only the last spin's; the coins instead of an offer are paid once.
TEST(TableWheelTest, EachWinDoublesOnceAndAnOffersCoinsArePaidOnce)
{
    TableWheelRig rig;
    // The slot the spin before paid is doubled once.
    ASSERT_TRUE(rig.Spin(1, {0}, {1}, {{1001, 50, 0}}).success);
    EXPECT_FALSE(rig.Spin(1, {0}, {1}, {{1001, 50, 0}}).success);
    // A random slot's companions double, each once.
    ASSERT_TRUE(rig.Spin(0, {2, 1, 0}, {1, 2, 2}, {{3004, 1, 0}, {1001, 80, 0}}).success);
    EXPECT_TRUE(rig.Spin(1, {0}, {2}, {{1001, 80, 0}}).success);
    EXPECT_FALSE(rig.Spin(1, {0}, {2}, {{1001, 80, 0}}).success);
    // 50 from the first doubling, 80 from the random slot's companion and 80 from doubling that:
    // 210. The two refused requests add nothing.
    EXPECT_EQ(rig.User().Coin, 210);

    // Answers the offer that the rig left waiting and pays slot 3's 30 coins. With the offer
    // answered, the same request is refused.
    ASSERT_TRUE(rig.Spin(2, {}, {}, {{1001, 30, 0}}).success);
    const MessageAnswer again = rig.Spin(2, {}, {}, {{1001, 30, 0}});
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.code, 110);
    EXPECT_EQ(rig.User().Coin, 240);
    // An offer hit by a spin opens its coins again.
    ASSERT_TRUE(rig.Spin(1, {3}, {1}, {{151, 0, 0}}, 151).success);
    EXPECT_TRUE(rig.Spin(2, {}, {}, {{1001, 30, 0}}).success);
    EXPECT_EQ(rig.User().Coin, 270);
}

// One spin against the slot table. The expected record and balances are given for refusals too, so
// that a refused case shows it changed nothing.
struct TableWheelCase
{
    const char* name;
    int32_t type;
    int32_t shopId;
    // An absent list and an empty one are different inputs; this is optional so that a case can
    // leave the slots unnamed altogether.
    std::optional<std::vector<int32_t>> positions;
    std::optional<std::vector<int32_t>> levels;
    std::vector<Comm::RewardRef> rewards;
    int32_t spinsUsed;
    bool pays;
    int32_t coin;
    int32_t item3004;
    int32_t spinNumAfter;
};

// Declared after plain tests that already use this suite name. They do not use this class, and the
// parameterised ones run under the Cases prefix.
class TableWheelTest : public testing::TestWithParam<TableWheelCase>
{
};

TEST(TableWheelTest, TaskCoinsGoToTheBalance)
{
    TableWheelRig rig;
    // Slot 5 stands at level 0, so tier 1 is its next win and pays 5 of item 1002, the task coin.
    const Comm::WheelSpinRequestBean request{
        {}, 7, 0, std::vector<int32_t>{5}, std::vector<int32_t>{1}, Rewards({{1002, 5, 0}}), 0, 4};
    ASSERT_TRUE(rig.Run("wheelSpin", request).success);
    EXPECT_EQ(rig.User().TaskCoin, 5);
    EXPECT_EQ(rig.Count(1002), -1);
}

TEST_P(TableWheelTest, PaysOnlyTheTablesRowOnce)
{
    const TableWheelCase& c = GetParam();
    TableWheelRig rig(c.spinsUsed);
    // Taken before the spin is sent, since the comparison at the end needs the record as it was.
    const auto before = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    const Comm::WheelSpinRequestBean request{{}, 7, c.type, c.positions, c.levels, Rewards(c.rewards), c.shopId, 4};
    const MessageAnswer answer = rig.Run("wheelSpin", request);
    EXPECT_EQ(answer.success, c.pays);
    if (!answer.success) EXPECT_EQ(answer.code, 110);
    EXPECT_EQ(rig.User().Coin, c.coin);
    EXPECT_EQ(rig.Count(3004), c.item3004);
    const auto after = ServerActivity::GetDataById<Comm::WheelRef>(rig.model, 4);
    EXPECT_EQ(after->SpinNum, c.spinNumAfter);
    // Compares the entire record and not just the spin count, so a changed prize level after a
    // refusal is caught as well.
    if (!c.pays) EXPECT_EQ(after, before); // a refused spin leaves the record as it was
}

// The request must list exactly what the table holds for the slot and tier. For slot 0 at level 1
// that is 80 coins: 8000, an extra item, or tier 3 with its proper 120 are refused. Slot 9 does
// not exist on a wheel of eight. With 2 spins used a type 0 spin fails, while an advert spin and
// an offer's coins still pay and leave the count at 2. Slot 1 has tiers that do not double, so
// doubling its item is refused. Landing on the shop offer uses a spin but pays nothing.
INSTANTIATE_TEST_SUITE_P(Cases, TableWheelTest,
                         testing::Values(TableWheelCase{.name = "SlotAtItsStoredLevel",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{2},
                                                        .rewards = {{1001, 80, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = true,
                                                        .coin = 80,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "GreedyAmount",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{2},
                                                        .rewards = {{1001, 8000, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "ExtraReward",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{2},
                                                        .rewards = {{1001, 80, 0}, {3004, 1, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "TierAboveTheStoredLevel",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{3},
                                                        .rewards = {{1001, 120, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "UnknownSlot",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{9},
                                                        .levels = std::vector<int32_t>{1},
                                                        .rewards = {{1001, 50, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "NoSlotNamed",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::nullopt,
                                                        .levels = std::nullopt,
                                                        .rewards = {{1001, 50, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "NoSpinLeft",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{2},
                                                        .rewards = {{1001, 80, 0}},
                                                        .spinsUsed = 2,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "RandomSlotPaysItsCompanions",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{2, 1, 0},
                                                        .levels = std::vector<int32_t>{1, 2, 2},
                                                        .rewards = {{3004, 1, 0}, {1001, 80, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = true,
                                                        .coin = 80,
                                                        .item3004 = 1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "RandomSlotGreedyCompanion",
                                                        .type = 0,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{2, 1, 0},
                                                        .levels = std::vector<int32_t>{1, 2, 2},
                                                        .rewards = {{3004, 2, 0}, {1001, 80, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "AdvertSpinNotCounted",
                                                        .type = 1,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{2},
                                                        .rewards = {{1001, 80, 0}},
                                                        .spinsUsed = 2,
                                                        .pays = true,
                                                        .coin = 80,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "DoublingTheTierWon",
                                                        .type = 1,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{0},
                                                        .levels = std::vector<int32_t>{1},
                                                        .rewards = {{1001, 50, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = true,
                                                        .coin = 50,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "DoublingATierThatDoesNotDouble",
                                                        .type = 1,
                                                        .shopId = 0,
                                                        .positions = std::vector<int32_t>{1},
                                                        .levels = std::vector<int32_t>{1},
                                                        .rewards = {{3004, 1, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1},
                                         TableWheelCase{.name = "ShopOfferPaysNothingHere",
                                                        .type = 0,
                                                        .shopId = 151,
                                                        .positions = std::vector<int32_t>{3},
                                                        .levels = std::vector<int32_t>{1},
                                                        .rewards = {{151, 0, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = true,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "CoinsInsteadOfAnOfferAreNoSpin",
                                                        .type = 2,
                                                        .shopId = 0,
                                                        .positions = std::nullopt,
                                                        .levels = std::nullopt,
                                                        .rewards = {{1001, 30, 0}},
                                                        .spinsUsed = 2,
                                                        .pays = true,
                                                        .coin = 30,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 2},
                                         TableWheelCase{.name = "GreedyCoinsInsteadOfAnOffer",
                                                        .type = 2,
                                                        .shopId = 0,
                                                        .positions = std::nullopt,
                                                        .levels = std::nullopt,
                                                        .rewards = {{1001, 300, 0}},
                                                        .spinsUsed = 1,
                                                        .pays = false,
                                                        .coin = 0,
                                                        .item3004 = -1,
                                                        .spinNumAfter = 1}),
                         [](const testing::TestParamInfo<TableWheelCase>& info)
                         { return std::string(info.param.name); });

// One chest request against a two-chest table. Here pays means that the request is accepted; a
// bought chest is accepted and still leaves the balance at 0.
struct TableChestCase
{
    const char* name;
    int32_t index;
    int32_t cycle;
    std::vector<Comm::RewardRef> rewards;
    bool pays;
    int32_t coin;
    int32_t item3004;
};

class TableChestTest : public testing::TestWithParam<TableChestCase>
{
};

TEST_P(TableChestTest, PaysOnlyTheTablesRowOnce)
{
    const TableChestCase& c = GetParam();
    EventRig rig;
    // Keyed by activity id and chest index. Chest 1 is the free one with 50 coins; chest 2 is the
    // bought one, whose item and 80 coins are listed but not paid here.
    rig.world.endlessChests = std::map<std::pair<int32_t, int32_t>, EndlessChestRow>{
        {{2, 1}, {0, 0, Cells("1001,50")}}, {{2, 2}, {1, 141, Cells("3004,1|1001,80")}}};
    const Comm::EndlessTreasureRequestBean request{{}, {}, c.index, Rewards(c.rewards), c.cycle, 2};
    const MessageAnswer answer = rig.Run("endlessTreasure", request);
    EXPECT_EQ(answer.success, c.pays);
    if (!answer.success) EXPECT_EQ(answer.code, 110);
    EXPECT_EQ(rig.User().Coin, c.coin);
    EXPECT_EQ(rig.Count(3004), c.item3004);
    const auto record = ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2);
    // A chain nobody has taken from has no record at all, which is read as index 0. A refusal must
    // not create one.
    EXPECT_EQ(record ? record->Index : 0, c.pays ? c.index : 0); // a refusal takes no chest
    // The same chest again pays nothing more.
    rig.Run("endlessTreasure", request);
    EXPECT_EQ(rig.User().Coin, c.coin);
    EXPECT_EQ(rig.Count(3004), c.item3004);
}

// A bought chest is taken once, whatever delivers it (the purchase, then a purchase remark
// under another cycle number), and its goods are never paid here: its purchase paid them.
TEST(EndlessTreasureTest, ABoughtChestIsTakenOnceAndPaysNothing)
{
    EventRig rig;
    rig.world.endlessChests = std::map<std::pair<int32_t, int32_t>, EndlessChestRow>{
        {{2, 1}, {0, 0, Cells("1001,50")}}, {{2, 2}, {1, 141, Cells("3004,1|1001,80")}}};
    ASSERT_TRUE(rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 2, {}, 0, 2}).success);
    // Differs from the first request in its cycle, 4 instead of 0, and in listing goods. It is
    // refused all the same, so a chest counts as taken whatever cycle number the request carries.
    const MessageAnswer remark =
        rig.Run("endlessTreasure", Comm::EndlessTreasureRequestBean{{}, {}, 2, Rewards({{1001, 80, 0}}), 4, 2});
    EXPECT_FALSE(remark.success);
    EXPECT_EQ(rig.User().Coin, 0);
    EXPECT_EQ(ServerActivity::GetDataById<Comm::EndlessTreasureDataRef>(rig.model, 2)->Index, 2);
    // One entry after two requests: the second was recognised as the same chest and not noted
    // under a key of its own.
    EXPECT_EQ(ActionPart(rig.model).PaidChests.size(), 1u);
}

// For the free chest the list must match its row, so 5000 coins or the contents of chest 2 are
// refused. For the bought chest the list makes no difference: with or without goods, and under
// cycle 0 or 4, it is accepted and pays nothing. Index 9 has no row and is refused, although the
// reward it names would fit chest 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableChestTest,
    testing::Values(
        TableChestCase{.name = "FreeChestPaysItsContent",
                       .index = 1,
                       .cycle = 0,
                       .rewards = {{1001, 50, 0}},
                       .pays = true,
                       .coin = 50,
                       .item3004 = -1},
        TableChestCase{.name = "GreedyChest",
                       .index = 1,
                       .cycle = 0,
                       .rewards = {{1001, 5000, 0}},
                       .pays = false,
                       .coin = 0,
                       .item3004 = -1},
        TableChestCase{.name = "ContentOfAnotherChest",
                       .index = 1,
                       .cycle = 0,
                       .rewards = {{3004, 1, 0}, {1001, 80, 0}},
                       .pays = false,
                       .coin = 0,
                       .item3004 = -1},
        // A bought chest's goods came with its purchase: taking it moves the chain only.
        TableChestCase{.name = "BoughtChestNamingItsContent",
                       .index = 2,
                       .cycle = 0,
                       .rewards = {{3004, 1, 0}, {1001, 80, 0}},
                       .pays = true,
                       .coin = 0,
                       .item3004 = -1},
        TableChestCase{.name = "BoughtChestDelivered",
                       .index = 2,
                       .cycle = 4,
                       .rewards = {{3004, 1, 0}, {1001, 80, 0}},
                       .pays = true,
                       .coin = 0,
                       .item3004 = -1},
        TableChestCase{
            .name = "BoughtChestTaken", .index = 2, .cycle = 0, .rewards = {}, .pays = true, .coin = 0, .item3004 = -1},
        TableChestCase{.name = "UnknownChest",
                       .index = 9,
                       .cycle = 0,
                       .rewards = {{1001, 50, 0}},
                       .pays = false,
                       .coin = 0,
                       .item3004 = -1}),
    [](const testing::TestParamInfo<TableChestCase>& info) { return std::string(info.param.name); });

TEST(RefreshLevelActivityTest, PaysTheTiersDue)
{
    EventRig rig;
    // The record stands at 35, which lies between the tiers at 30 and 60, so two tiers are due and
    // the third is not.
    ServerActivity::SetDataById(rig.model, 1, Comm::ActivityLevelDataRef{0, 35, 5});
    ASSERT_TRUE(rig.Run("refreshLevelActivity", Comm::RefreshLevelActivityRequestBean{}).success);
    const auto data = ServerActivity::GetDataById<Comm::ActivityLevelDataRef>(rig.model, 1);
    // Moves up to 35, the full amount, and not to 30, the last tier paid. It marks how far rewards
    // have been settled, so those tiers are not due again.
    EXPECT_EQ(data->RewardNum, 35);
    EXPECT_EQ(rig.User().Coin, 50); // tiers at 10 and 30; the one at 60 is not due
    EXPECT_EQ(rig.Count(3004), 1);
    EXPECT_TRUE(rig.model.GetSpecialItemByID(2001, Now));

    // With no event open the same message still succeeds, but it now clears the stored data of
    // activity 1 instead of paying tiers.
    rig.world.open.clear();
    ASSERT_TRUE(rig.Run("refreshLevelActivity", Comm::RefreshLevelActivityRequestBean{}).success);
    EXPECT_FALSE(ServerActivity::getActById(rig.model, 1)->Data);
}

TEST(SyncActivityDataTest, ReportsTheMatchScore)
{
    EventRig rig;
    // Names activity 5 as the running one-hour match, which decides whose numbers the sync passes
    // on.
    rig.world.oneHourMatch = 5;
    ASSERT_TRUE(rig.Run("syncActivityData", Comm::SyncActivityDataRequestBean{{},
                                                                              Records<Comm::ActivityDataRef>(
                                                                                  {{5, 1, std::vector<int32_t>{12}},
                                                                                   {6, 1, std::vector<int32_t>{99}}})})
                    .success);
    // Two activities were reported, 5 with 12 and 6 with 99. Only the match's 12 arrives, and it
    // arrives once, since the whole list is compared.
    EXPECT_EQ(rig.world.oneHourCounts, std::vector<int32_t>{12});
}
} // namespace
