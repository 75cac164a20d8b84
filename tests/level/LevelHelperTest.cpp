/*
 * Drives the level helper through LevelHelperBridge and checks what reaches the player, the
 * server, the screens and the analytics. A test usually sets fields of the fakes, calls the bridge
 * as the game would, then reads back the recorded requests and the player's counters. The fake
 * server answers inside the call, so results can be checked on the next line, while events have to
 * be delivered with Dispatch() first. Bridge, pool and current helper are shared state that lasts
 * for a whole test, so the cases in a loop reopen the level or clear what the case before left
 * behind.
 */
#include "level/LevelHelper.h"

#include "level/LevelEvents.h"
#include "level/LevelTestSupport.h"
#include "level/panels/hud/BuyPropFlow.h"
#include "match/session/SessionEvents.h"
#include "support/frame/EventRecorder.h"

namespace
{
using namespace Orvik::Level;
using Testing::LevelFixture;

class LevelHelperTest : public LevelFixture
{
protected:
    // The base SetUp has to run first, because it configures the pool with the fake services.
    // Opening the start panel then gives the bridge a current helper, without which Helper() and
    // Level() would dereference null. It also records one "GameStartPanel@Panel", so index 0 of
    // the screen records is already taken when a test body starts.
    void SetUp() override
    {
        LevelFixture::SetUp();
        Bridge().OpenStartLevelPanel(LevelHelperType::Level);
    }
    // The cast is unchecked and holds while the current helper was opened as
    // LevelHelperType::Level, as SetUp does. Tests use it for members they can't reach through the
    // base type, such as addStep.
    LevelHelper& Level() { return static_cast<LevelHelper&>(Helper()); }
};

// The chosen props are split by kind into the request's lists, and the stock falls for a booster
// that is not covered by a buff. With 2002 chosen as well, 3001 is listed as unlimited and its
// stock stays at 5.
TEST_F(LevelHelperTest, BeginRequestListsBoostersAndBuffs)
{
    struct Case
    {
        const char* name;
        PropsList chosen;
        std::vector<int> items, buffs, unlimited;
        // Units missing from a starting stock of five after the begin request.
        int spent3001, spent3009;
    };
    const Case cases[] = {
        {.name = "buff bought after the booster",
         .chosen = {{3001, 1}, {2002, 1}},
         .items = {3001},
         .buffs = {2002},
         .unlimited = {3001},
         .spent3001 = 0,
         .spent3009 = 0},
        {.name = "plane only", .chosen = {{3009, 2}}, .items = {3009}, .spent3001 = 0, .spent3009 = 1},
        {.name = "plain booster", .chosen = {{3001, 1}}, .items = {3001}, .spent3001 = 1, .spent3009 = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clearing makes begins[0] the request of this case and lets the size check expect exactly
        // one.
        server.begins.clear();
        player.items = {{3001, 5}, {3009, 5}};
        // The level is reopened before the choice is written, so that PropsDic is set on the
        // helper that sends this case's request.
        Bridge().OpenStartLevelPanel(LevelHelperType::Level);
        Helper().PropsDic = c.chosen;
        Bridge().SendEnterGameToService(nullptr, true, nullptr);
        ASSERT_EQ(server.begins.size(), 1u);
        EXPECT_EQ(server.begins[0].Items, c.items);
        EXPECT_EQ(server.begins[0].ItemsBuff, c.buffs);
        EXPECT_EQ(server.begins[0].UnlimitedItems, c.unlimited);
        EXPECT_EQ(5 - player.items[3001], c.spent3001);
        // The number stored in PropsDic is not the amount spent: the plane is chosen with 2, yet
        // its stock goes from 5 to 4.
        EXPECT_EQ(5 - player.items[3009], c.spent3009);
    }
    // Last() looks from the newest event back, so this value belongs to the "plain booster" case,
    // the last one to start.
    EXPECT_EQ(analytics.Last("g_level_start", "g_front_straight_item_use"), "1");
}

// A life is taken when the level begins and given back by the end request for a win (0) or no
// match (2), but not for giving up (1). Traced for a win at level 10: energy 4, then 3 at the
// begin, then 4 again, and the top level becomes 11.
TEST_F(LevelHelperTest, LivesAreSpentAndGivenBackOnEachRoad)
{
    struct Case
    {
        const char* name;
        int top;
        bool buff2001;
        std::optional<int> endState; // nullopt: ran out of moves, no end request
        int lifeChange;
        int topAfter;
    };
    const Case cases[] = {
        {.name = "level 1 costs nothing", .top = 1, .buff2001 = false, .endState = 1, .lifeChange = 0, .topAfter = 1},
        {.name = "unlimited lives cost nothing",
         .top = 10,
         .buff2001 = true,
         .endState = 1,
         .lifeChange = 0,
         .topAfter = 10},
        {.name = "given up keeps it spent",
         .top = 10,
         .buff2001 = false,
         .endState = 1,
         .lifeChange = -1,
         .topAfter = 10},
        {.name = "won gives it back and moves on",
         .top = 10,
         .buff2001 = false,
         .endState = 0,
         .lifeChange = 0,
         .topAfter = 11},
        {.name = "no match gives it back",
         .top = 10,
         .buff2001 = false,
         .endState = 2,
         .lifeChange = 0,
         .topAfter = 10},
        {.name = "out of moves sends nothing",
         .top = 10,
         .buff2001 = false,
         .endState = std::nullopt,
         .lifeChange = -1,
         .topAfter = 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.top = c.top;
        // Starting below the fake's cap of 5 keeps a wrong refund visible: 4 would become 5, while
        // 5 would stay 5.
        player.energy = 4;
        player.items.clear();
        // The buff is held as a plain item, so clearing the items above also takes it away from
        // the next case.
        if (c.buff2001) player.items[2001] = 1;
        server.ends.clear();
        Bridge().OpenStartLevelPanel(LevelHelperType::Level);
        Bridge().SendEnterGameToService(nullptr, true, nullptr);
        if (c.endState) Bridge().QuitAndSuccessGame(*c.endState, 0, nullptr);
        // With no end state nothing is sent, and the spent life stays spent because no answer
        // comes to give it back.
        EXPECT_EQ(server.ends.size(), c.endState ? 1u : 0u);
        EXPECT_EQ(player.energy - 4, c.lifeChange);
        EXPECT_EQ(player.top, c.topAfter);
        // begins is not cleared in this loop, so the request of this case is the last entry and
        // not the first.
        EXPECT_EQ(server.begins.back().EnergyBuff, c.buff2001 ? 1 : 0);
    }
}

// Follows one win from the pieces counted on the board to the request, the player's balance and
// the pool. The helper goes back to the pool after the callback has run, so the callback can still
// work with the level that ended.
TEST_F(LevelHelperTest, WonLevelCreditsCoinsDoublesPiecesAndReturnsTheHelperToThePool)
{
    player.items[2005] = 1; // doubles the event pieces
    Bridge().SendEnterGameToService(nullptr, false, nullptr);
    Helper().ActivityTargetType = LevelTargetType::BaseRed;
    // Seven pieces of the event's target are collected; with the doubling item the request carries
    // 7 * 2 = 14.
    Helper().ActivityChessMap[LevelTargetType::BaseRed] = 7;
    Bridge().SetBonusCoinAndTask(35, 2);
    // Kept to compare identity later: reopening must hand out this very object again, with its
    // state reset.
    const LevelHelperBase* before = Bridge().Current();
    bool called = false;
    Bridge().QuitAndSuccessGame(0, 35,
                                [&]
                                {
                                    called = true;
                                    // Checked inside the callback because the order matters: the
                                    // pool is still empty here and holds the helper once
                                    // QuitAndSuccessGame has returned.
                                    EXPECT_FALSE(
                                        Orvik::Level::LevelHelperPool::Instance().Holds(LevelHelperType::Level));
                                });
    EXPECT_TRUE(called);
    ASSERT_EQ(server.ends.size(), 1u);
    const auto& pieces = server.ends[0].ClearPiece;
    // Both the list and its entry are optional, so this must stop the test before the next line
    // dereferences them.
    ASSERT_TRUE(pieces && pieces->size() == 1 && (*pieces)[0]);
    EXPECT_EQ((*pieces)[0]->Num, 14);
    EXPECT_EQ(server.ends[0].Coin, 35);
    EXPECT_TRUE(server.ends[0].ActivityData.has_value()); // an empty list, not none
    // The player starts with 1000 coins, and the level's 35 are added once the server has accepted
    // the end.
    EXPECT_EQ(player.coin, 1035);
    EXPECT_EQ(player.taskCoin, 2);
    EXPECT_TRUE(Orvik::Level::LevelHelperPool::Instance().Holds(LevelHelperType::Level));
    Bridge().OpenStartLevelPanel(LevelHelperType::Level);
    EXPECT_EQ(Bridge().Current(), before); // the same object, initialised again
    EXPECT_TRUE(Helper().ActivityChessMap.empty());
}

// After a loss (1) or no match (2) the helper is not kept for reuse, so the next opening has to
// supply a different object. Both rounds need the reopening at the end, since the next end request
// goes through the current helper.
TEST_F(LevelHelperTest, LostOrNoMatchLevelsStayOutOfThePool)
{
    for (int state : {1, 2})
    {
        const LevelHelperBase* before = Bridge().Current();
        Bridge().QuitAndSuccessGame(state, 0, nullptr);
        EXPECT_FALSE(Orvik::Level::LevelHelperPool::Instance().Holds(LevelHelperType::Level));
        Bridge().OpenStartLevelPanel(LevelHelperType::Level);
        EXPECT_NE(Bridge().Current(), before);
    }
    // A lost level carries no event progress.
    EXPECT_FALSE(server.ends[0].ClearPiece.has_value());
    // The loop runs state 1 first, so ends[0] is the lost level and ends[1] the one with no match.
    EXPECT_EQ(server.ends[0].PegTop, 0);
    // ... but its event list and its empty log record all the same.
    for (const auto& end : server.ends)
    {
        EXPECT_TRUE(end.ActivityData.has_value());
        EXPECT_TRUE(end.LogInfo.has_value());
    }
}

// A refused begin must leave stock and energy alone, skip the caller's callback and keep the
// player out of the match. The failure is reported twice: as a start event with isSuccess false,
// and on screen.
TEST_F(LevelHelperTest, FailedBeginShowsTheCodeAndSpendsNothing)
{
    Testing::EventRecorder recorder(events);
    recorder.Watch<Orvik::StartLevelEventArgs>();
    server.answer = 777;
    player.energy = 0;
    player.items[3001] = 1;
    // This adds to the helper's choice for the level, while player.items is the stock it would be
    // paid from. Both are set, so that an unchanged stock proves the refusal and not an empty
    // choice.
    Helper().AddItem(3001, 1);
    bool called = false;
    Bridge().SendEnterGameToService(nullptr, true, [&] { called = true; });
    // Delivers the queued start event; without it the recorder would still be empty.
    Dispatch();
    EXPECT_FALSE(called);
    EXPECT_EQ(player.items[3001], 1);
    EXPECT_TRUE(player.energyChanges.empty());
    EXPECT_EQ(screens.toMatch, 0);
    ASSERT_EQ(recorder.CountOf<Orvik::StartLevelEventArgs>(), 1);
    EXPECT_FALSE(recorder.All<Orvik::StartLevelEventArgs>()[0]->isSuccess);
    // The first entry comes from SetUp. The error tip follows, then the fail panel, and the order
    // is part of the check.
    EXPECT_EQ(screens.opened,
              (std::vector<std::string>{"GameStartPanel@Panel", "ErrorCodePanel@Tips", "BalanceFailPanel@Panel"}));
    // The data list runs parallel to the opened names, so index 1 belongs to the error tip. Its
    // text is the fake's template "code {0}" filled with 777.
    EXPECT_EQ(std::any_cast<std::string>(screens.data[1]), "code 777");
}

// Although the level was won with 20 coins, a refused end request leaves the top level at 10 and
// the coins at 1000, the fake player's starting values. The player is sent to the town and the
// caller's callback is not run.
TEST_F(LevelHelperTest, FailedEndGoesBackToTheTownWithoutChangingThePlayer)
{
    server.answer = 500;
    bool called = false;
    Bridge().QuitAndSuccessGame(0, 20, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(screens.toTown, 1);
    EXPECT_EQ(player.top, 10);
    EXPECT_EQ(player.coin, 1000);
    EXPECT_TRUE(logs.Contains("GameOver Error -->>dev"));
}

// In a test match neither begin nor end reaches the server. The begin leaves its callback
// uncalled, whereas the end does call its own and puts the helper into the pool as after a normal
// win.
TEST_F(LevelHelperTest, DeveloperModeSkipsTheServer)
{
    Bridge().MatchGameType = MatchSceneType::TestMatch;
    bool called = false;
    Bridge().SendEnterGameToService(nullptr, true, [&] { called = true; });
    EXPECT_TRUE(server.begins.empty());
    EXPECT_FALSE(called);
    Bridge().QuitAndSuccessGame(0, 0, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(server.ends.empty());
    EXPECT_TRUE(Orvik::Level::LevelHelperPool::Instance().Holds(LevelHelperType::Level));
}

TEST_F(LevelHelperTest, PropsAreSpentOnlyAfterTheAnswer)
{
    Testing::EventRecorder recorder(events);
    recorder.Watch<Orvik::UseItemEventArgs>();
    player.items[3004] = 2;
    // With no answer set the request is recorded but neither callback runs, so the stock must
    // still be 2.
    server.answer = std::nullopt;
    Bridge().UsePropItem({3004}, nullptr);
    EXPECT_EQ(player.items[3004], 2);
    server.answer = 0;
    Bridge().UsePropItem({3004}, nullptr);
    Dispatch();
    EXPECT_EQ(player.items[3004], 1);
    // Two uses were requested and one was answered, so one event shows that it is the answer that
    // raises it.
    ASSERT_EQ(recorder.CountOf<Orvik::UseItemEventArgs>(), 1);
    EXPECT_EQ(recorder.All<Orvik::UseItemEventArgs>()[0]->PropsId, std::vector<int>{3004});
}

TEST_F(LevelHelperTest, PurchaseCreditsUnitsAndPassesOutOfCoins)
{
    // A row holds the goods id, the price in coins and the items with their units.
    tables.goods = {{11002, 200, {{3004, 3}}}, {11009, 300, {{3004, 1}, {3005, 1}}}};
    Bridge().BuyPropItem(3004, 11002, 1, nullptr, nullptr);
    EXPECT_EQ(player.items[3004], 3);
    // The price of 200 is taken from the 1000 the player starts with.
    EXPECT_EQ(player.coin, 800);
    Bridge().BuyPropItem(3004, 11009, 1, nullptr, nullptr);
    EXPECT_EQ(player.items[3004], 4); // two different items: one unit
    // This code is passed to the failure callback as true, meaning out of coins, and nothing is
    // credited.
    server.answer = 20112;
    std::optional<bool> outOfCoins;
    Bridge().BuyPropItem(3004, 11002, 1, nullptr, [&](bool flag) { outOfCoins = flag; });
    EXPECT_EQ(outOfCoins, true);
    EXPECT_EQ(player.items[3004], 4);
}

TEST_F(LevelHelperTest, ABoosterBoughtInItsPanelIsAnnouncedOnce)
{
    // Each announcement arms the booster on the board and selects it on the start panel.
    tables.goods = {{11010, 200, {{3004, 1}}}};
    // The same purchase runs against the server in the game and without it on the test board; both
    // ways must lead to one announcement.
    for (MatchSceneType scene : {MatchSceneType::Game, MatchSceneType::TestMatch})
    {
        SCOPED_TRACE(static_cast<int>(scene));
        Bridge().MatchGameType = scene;
        // A new recorder per scene keeps the counts apart, so the expected number is 1 in both
        // rounds.
        Testing::EventRecorder recorder(events);
        recorder.Watch<Orvik::BuySuccessSelectEventArgs>();
        BuyPropHooks hooks;
        hooks.buyPropItem = [](int item, int goods, int num, PanelPress::Done done)
        {
            // Success and failure are two separate callbacks that must finish the same press.
            // Moving done into one would leave the other without it, so both share one holder.
            auto shared = std::make_shared<PanelPress::Done>(std::move(done));
            Bridge().BuyPropItem(
                item, goods, num, [shared] { (*shared)(true, 0); }, [shared](bool) { (*shared)(false, -1); });
        };
        hooks.buySuccessSelect = [this](int item)
        { events.FireNow(nullptr, Orvik::BuySuccessSelectEventArgs::Create(item)); };
        BuyPropFlow flow(BuyPropModel::Make(3004, {{11010, 200, {{3004, 1}}}}), hooks);
        // The price of 200 is within the 1000 coins given here, so the flow decides to buy and
        // runs the hooks before it returns.
        EXPECT_EQ(flow.CheckMoneyEnough(scene == MatchSceneType::Game, 1000), BuyPropDecision::Buy);
        Dispatch();
        // An announcement raised both by the flow and by the purchase itself would show up here as
        // 2.
        ASSERT_EQ(recorder.CountOf<Orvik::BuySuccessSelectEventArgs>(), 1);
        EXPECT_EQ(recorder.All<Orvik::BuySuccessSelectEventArgs>()[0]->GoodId, 3004);
    }
    EXPECT_EQ(server.buys.size(), 1u); // the test board buys nothing from the server
}

// Boosters that found no place on the board are returned by kind and sent as item ids, in the same
// order: Column becomes 3001 and Magnet 3003. The stock starts empty, so one unit of each shows
// the credit.
TEST_F(LevelHelperTest, UnplacedBoostersGoBackAsTheirIds)
{
    Testing::EventRecorder recorder(events);
    recorder.Watch<Orvik::ReturnNotUsePropEventArgs>();
    Bridge().ReBackItem({ExploderType::Column, ExploderType::Magnet});
    ASSERT_EQ(server.rebacks.size(), 1u);
    EXPECT_EQ(server.rebacks[0].Items, (std::vector<int>{3001, 3003}));
    EXPECT_EQ(player.items[3001], 1);
    EXPECT_EQ(player.items[3003], 1);
    Dispatch();
    ASSERT_EQ(recorder.CountOf<Orvik::ReturnNotUsePropEventArgs>(), 1);
    EXPECT_EQ(recorder.All<Orvik::ReturnNotUsePropEventArgs>()[0]->PropsList, (std::vector<int>{3001, 3003}));
}

// True means the prop can be used. The top level is 10, so the row with limit 5 is open and the
// row with limit 12 is not; an index past the end counts as locked. In a test match the limit is
// ignored, and the same row 1 is open.
TEST_F(LevelHelperTest, PropLockFollowsTheTopLevelOnlyInTheGame)
{
    tables.limits["Levellimit"] = {{3001, "rowcol", 5}, {3004, "hammer", 12}};
    EXPECT_TRUE(Helper().GetItemLockStateByIndex(0));
    EXPECT_FALSE(Helper().GetItemLockStateByIndex(1));
    EXPECT_FALSE(Helper().GetItemLockStateByIndex(9)); // outside the table
    Bridge().MatchGameType = MatchSceneType::TestMatch;
    EXPECT_TRUE(Helper().GetItemLockStateByIndex(1));
}

// Checks the values that are derived when the end event is built, not merely passed on.
// EndLevelTrack is called directly, so no end request is involved.
TEST_F(LevelHelperTest, EndAnalyticsCountExtraMovesAndGoals)
{
    tables.level.LevelId = 10;
    tables.level.Targets = {{0, 20}, {1, 15}};
    Bridge().SendEnterGameToService(nullptr, false, nullptr);
    EXPECT_EQ(analytics.Last("g_level_start", "g_enter_count"), "1");
    // Three calls make a total of "3": the event counts the additions and does not sum the moves,
    // which would give 58.
    for (int n : {5, 51, 2})
        Bridge().AddStepNum(n);
    // The item's index picks a position and the second argument fills it, which gives "0500," with
    // the 5 in the second place.
    Bridge().UseItemTrack(1, 5);
    Level().EndLevelTrack(0);
    const std::pair<const char*, const char*> expected[] = {
        {"g_add_step_total", "3"},       {"g_add_step_one", "1"},         {"g_add_step_two", "1"},
        {"g_add_step_three", "1"},       {"g_add_step_four", "0"},        {"g_add_step_five", "0"},
        {"g_add_step_two_2", "1"},       {"g_add_step_three_1", "0"},     {"g_target_3", "999"},
        {"g_target_4_configure", "999"}, {"g_hammer_item_info", "0500,"}, {"g_end_count", "1"},
        {"g_fail_count", "0"},           {"g_buff_break", "0"},
    };
    for (auto [name, value] : expected)
        EXPECT_EQ(analytics.Last("g_level_end", name), value) << name;
    EXPECT_TRUE(Level().addStep.empty()); // cleared after the event
}

// The panel's data is the number of times it has been opened in this level, so the second opening
// carries 2.
TEST_F(LevelHelperTest, AddStepPanelIgnoresItsArgument)
{
    Bridge().OpenAddStepPanel();
    Bridge().OpenAddStepPanel();
    EXPECT_EQ(std::any_cast<int>(screens.data.back()), 2);
}

// Begin and end each block a repeat of themselves while unanswered, yet a begin still waiting does
// not hold back the end. Energy stays at 4 because a life is taken on the answer and not on the
// press.
TEST_F(LevelHelperTest, ASecondPressWhileARequestIsOutSendsNothing)
{
    player.energy = 4;
    server.answer = std::nullopt; // the answers stay out
    Bridge().SendEnterGameToService(nullptr, true, nullptr);
    Bridge().SendEnterGameToService(nullptr, true, nullptr);
    Bridge().QuitAndSuccessGame(2, 0, nullptr);
    Bridge().QuitAndSuccessGame(2, 0, nullptr);
    EXPECT_EQ(server.begins.size(), 1u);
    EXPECT_EQ(server.ends.size(), 1u);
    EXPECT_EQ(player.energy, 4);
}

// Makes the helper's own SubscribeEvent callable from a test, with the same event and the same
// handler given twice.
class ProbeHelper final : public LevelHelper
{
public:
    using LevelHelper::LevelHelper;
    void SubscribeTwice()
    {
        SubscribeEvent(Orvik::GameStartEventArgs::EventId, &LevelHelperBase::EnterGame);
        SubscribeEvent(Orvik::GameStartEventArgs::EventId, &LevelHelperBase::EnterGame);
    }
};

TEST_F(LevelHelperTest, ADuplicateSubscriptionIsRefusedAndLogged)
{
    ProbeHelper probe(services);
    probe.SubscribeTwice();
    // The count covers the whole event component, so it also shows that the helper opened in SetUp
    // holds no subscription to this event.
    EXPECT_EQ(events.Count(Orvik::GameStartEventArgs::EventId), 1);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Event registered twice: event id "));
    // One Release must undo the one subscription that was accepted, leaving no handler behind.
    probe.Release();
    EXPECT_EQ(events.Count(Orvik::GameStartEventArgs::EventId), 0);
}

// Lets a test switch the streak event and its length between calls; everything else keeps the
// behaviour of NullLevelLiveEvents.
class StreakEvents final : public NullLevelLiveEvents
{
public:
    bool open = false;
    int streak = 0;
    bool GetCrabOpen() const override { return open; }
    int CrabNum() const override { return streak; }
};

TEST_F(LevelHelperTest, WinStreakPropsNeedAnOpenStreakAndStopAtThree)
{
    StreakEvents streak;
    services.liveEvents = &streak;
    // The pool was configured in SetUp with the default live events, so it has to be configured
    // again, and a helper started afterwards, for the streak to be seen.
    LevelHelperPool::Instance().Configure(services, LevelHelperPool::DefaultFactories());
    Bridge().Start(LevelHelperType::Level);
    const struct
    {
        MatchSceneType mode;
        bool open; // the streak event
        int count; // its streak
        int expected;
    } cases[] = {
        {.mode = MatchSceneType::Game, .open = false, .count = 2, .expected = 0},
        {.mode = MatchSceneType::Game, .open = true, .count = 2, .expected = 2},
        {.mode = MatchSceneType::Game, .open = true, .count = 7, .expected = 3},
        {.mode = MatchSceneType::TestMatch, .open = false, .count = 2, .expected = 2},
    };
    for (const auto& c : cases)
    {
        Bridge().MatchGameType = c.mode;
        streak.open = c.open;
        streak.streak = c.count;
        EXPECT_EQ(Bridge().GetFirstBuffNum(), c.expected) << c.count << " open " << c.open;
    }
}

} // namespace
