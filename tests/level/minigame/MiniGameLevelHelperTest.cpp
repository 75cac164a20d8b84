/*
 * Plays the level helper of the cooking mini-game against a fake server, screens, player and
 * clock, from the start panel to the reported end. The fixture makes mini-game 7, on level 4, the
 * current one in the shared model, and the helper takes its level id and coin reward from that
 * row. Calls go in through the bridge, the helper itself or fired events. What comes out is read
 * from the recorded requests, opened screens and analytics values.
 */
#include "level/minigame/MiniGameLevelHelper.h"

#include "frame/events/SceneChangeEvents.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "level/LevelTestSupport.h"
#include "match/model/OrderedDictionary.h"
#include "match/session/SessionEvents.h"
#include "support/frame/EventRecorder.h"

namespace
{
using namespace Orvik::Level;
using Orvik::MiniGameModel;
using Orvik::MiniGameRow;
using Orvik::Communication::MiniGameRef;
using Orvik::Communication::MiniGameRequestBean;
using Orvik::Constant::LevelTargetType;

// Each string is one reward entry in the form "item,amount"; the order matters, as the first 1001
// entry is the one that pays.
MiniGameRow Row(int id, int levelId, std::vector<std::string> rewards)
{
    MiniGameRow row;
    row.Id = id;
    row.LevelId = levelId;
    for (const auto& r : rewards)
        row.Reward.emplace_back(r);
    return row;
}

class MiniGameLevelHelperTest : public Testing::LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // The model is a singleton, so a leftover instance is dropped before this one gets its
        // sources. The order after that counts: sources, start, login list, helper pool, and only
        // then the start panel, which needs a current mini-game to open.
        MiniGameModel::DestroyInstance();
        Orvik::MiniGameSources sources;
        sources.tableRows = [this] { return rows; };
        // Every status request is recorded and succeeds on the spot.
        sources.send = [this](const MiniGameRequestBean& r, std::function<void()> ok, std::function<void(int)>)
        {
            statuses.push_back(r);
            ok();
        };
        MiniGameModel::Instance().Configure(std::move(sources));
        MiniGameModel::Instance().Initial(nullptr);
        MiniGameModel::Instance().MergeLoginList(std::vector<std::optional<MiniGameRef>>{MiniGameRef{7, 0}});
        LevelHelperPool::Instance().Configure(services, MiniGameFactories());
        Bridge().OpenStartLevelPanel(LevelHelperType::Cooking);
    }
    void TearDown() override
    {
        // The sources capture this fixture, so the model must not outlive it.
        MiniGameModel::DestroyInstance();
        LevelFixture::TearDown();
    }
    // An unchecked cast, valid because SetUp opens the start panel for the Cooking type; the first
    // test asserts that type.
    CookGameLevelHelper& Cook() { return static_cast<CookGameLevelHelper&>(Helper()); }

    std::vector<MiniGameRow> rows{Row(7, 4, {"3004,2", "1001,300", "1001,90"})};
    std::vector<MiniGameRequestBean> statuses;
};

TEST_F(MiniGameLevelHelperTest, TheStartPanelOpensOnlyWithACurrentMiniGame)
{
    ASSERT_EQ(Helper().GetHelperType(), LevelHelperType::Cooking);
    ASSERT_EQ(screens.opened, (std::vector<std::string>{"MiniGameStart@Panel"}));
    // The row travels with the panel as its data; any_cast throws if another type was passed.
    EXPECT_EQ(std::any_cast<MiniGameRow>(screens.data[0]).Id, 7);

    // Status 2 means completed. It leaves no current mini-game, so the second request opens
    // nothing and the count stays at 1.
    MiniGameModel::Instance().MergeLoginList(std::vector<std::optional<MiniGameRef>>{MiniGameRef{7, 2}});
    Bridge().OpenStartLevelPanel(LevelHelperType::Cooking);
    EXPECT_EQ(screens.opened.size(), 1u);
}

// The level id comes from the row, and energy stays at 5 in each case. A refusal still fires the
// start event, with isSuccess false, but neither runs the action nor closes the curtain. The
// curtain needs both a success and a scene change.
TEST_F(MiniGameLevelHelperTest, BeginSpendsNoLifeAndSendsNoBooster)
{
    struct Case
    {
        const char* name;
        std::optional<int> answer; // the server's answer: 0 success, else a code
        bool changeScene;
        int matchCurtains, actions; // actions: calls of the action passed in
        bool success;
    };
    const Case cases[] = {
        {.name = "from the town", .answer = 0, .changeScene = true, .matchCurtains = 1, .actions = 1, .success = true},
        {.name = "in a level scene",
         .answer = 0,
         .changeScene = false,
         .matchCurtains = 0,
         .actions = 1,
         .success = true},
        {.name = "refused", .answer = 5, .changeScene = true, .matchCurtains = 0, .actions = 0, .success = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        server.begins.clear();
        screens.toMatch = 0;
        server.answer = c.answer;
        // Made anew in each round, so its event count starts from zero.
        Testing::EventRecorder recorder(events);
        recorder.Watch<Orvik::StartLevelEventArgs>();
        int actions = 0;
        Bridge().SendEnterGameToService(nullptr, c.changeScene, [&] { ++actions; });
        Dispatch();
        ASSERT_EQ(server.begins.size(), 1u);
        EXPECT_EQ(server.begins[0].LevelId, 4);
        EXPECT_EQ(server.begins[0].EnergyBuff, 0);
        EXPECT_FALSE(server.begins[0].Items.has_value());
        EXPECT_EQ(screens.toMatch, c.matchCurtains);
        EXPECT_EQ(actions, c.actions);
        ASSERT_EQ(recorder.CountOf<Orvik::StartLevelEventArgs>(), 1);
        EXPECT_EQ(recorder.All<Orvik::StartLevelEventArgs>()[0]->isSuccess, c.success);
        EXPECT_EQ(player.energy, 5);
    }
}

// With scene type None the begin request is skipped, yet the change of scene is still announced.
// The end request does not depend on the scene type.
TEST_F(MiniGameLevelHelperTest, OutsideTheGameSceneTypeNoBeginIsSentButTheEndIs)
{
    Bridge().MatchGameType = MatchSceneType::None;
    Testing::EventRecorder recorder(events);
    recorder.Watch<Orvik::ChangeSceneEventArgs>();
    Bridge().SendEnterGameToService(nullptr, true, nullptr);
    Dispatch();
    EXPECT_TRUE(server.begins.empty());
    EXPECT_EQ(recorder.CountOf<Orvik::ChangeSceneEventArgs>(), 1);
    Bridge().QuitAndSuccessGame(0, 0, nullptr);
    EXPECT_EQ(server.ends.size(), 1u);
}

// The row decides the coins: of 300 and 90 the first entry pays, and the bonus of 999 passed in is
// ignored. A refused end has sent its 50 coins but pays none, skips the action and takes the
// player to the town.
TEST_F(MiniGameLevelHelperTest, TheEndPaysTheFirstCoinRewardWhateverTheBoardsBonus)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> reward;
        std::optional<int> answer;
        int sentCoin, paid, townCurtains;
    };
    const Case cases[] = {
        {.name = "first 1001 entry",
         .reward = {"3004,2", "1001,300", "1001,90"},
         .answer = 0,
         .sentCoin = 300,
         .paid = 300,
         .townCurtains = 0},
        {.name = "no coins", .reward = {"3005,1"}, .answer = 0, .sentCoin = 0, .paid = 0, .townCurtains = 0},
        {.name = "refused", .reward = {"1001,50"}, .answer = 3, .sentCoin = 50, .paid = 0, .townCurtains = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rows = {Row(7, 4, c.reward)};
        MiniGameModel::Instance().Initial(nullptr);
        MiniGameModel::Instance().MergeLoginList(std::vector<std::optional<MiniGameRef>>{MiniGameRef{7, 0}});
        server.ends.clear();
        server.answer = c.answer;
        screens.toTown = 0;
        // Coins add up over the cases, so the payment is measured as a difference.
        const int before = player.coin;
        int actions = 0;
        Cook().QuitAndSuccessGameToService(0, 999, [&] { ++actions; });
        ASSERT_EQ(server.ends.size(), 1u);
        EXPECT_EQ(server.ends[0].Coin, c.sentCoin);
        EXPECT_EQ(server.ends[0].LevelId, 4);
        EXPECT_EQ(player.coin - before, c.paid);
        EXPECT_EQ(actions, c.answer == 0 ? 1 : 0);
        EXPECT_EQ(screens.toTown, c.townCurtains);
    }
}

// Opening the won panel is itself what sends the completed status, without waiting for a button.
TEST_F(MiniGameLevelHelperTest, TheWonPanelMarksTheMiniGameComplete)
{
    Cook().OpenPassLevelPanel();
    EXPECT_EQ(screens.opened.back(), "PassMiniGame@Panel");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].Id, 7);
    EXPECT_EQ(statuses[0].Status, 2);
}

TEST_F(MiniGameLevelHelperTest, ProgressFeedsTheKitchenAndIsReusedByTargetIndex)
{
    // Creates the animation model that the progress is passed to, so it has to come before the
    // event.
    Helper().LoadAssets();
    ASSERT_NE(Cook().MiniGameAniModel, nullptr);
    // Progress is the target less what is left: red 12 - 7 = 5 and blue 8 - 0 = 8. Blue has
    // thereby reached its target, so it is the one marked in collectAnimList.
    Helper().CurrentLevelAllTargets = {{LevelTargetType::BaseRed, 12}, {LevelTargetType::BaseBlue, 8}};
    Orvik::Match::OrderedDictionary<LevelTargetType, int> left;
    left.Set(LevelTargetType::BaseRed, 7);
    left.Set(LevelTargetType::BaseBlue, 0);
    events.FireNow(nullptr, Orvik::ResidueInfoEventArgs::Creat(&left, 10));
    const auto& progress = Cook()._miniGameProgresses;
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].CurCount, 5);
    EXPECT_EQ(progress[0].TargetCount, 12);
    EXPECT_EQ(progress[1].Type, LevelTargetType::BaseBlue);
    EXPECT_EQ(progress[1].CurCount, 8);
    auto* cook = static_cast<Orvik::CookAnimModel*>(Cook().MiniGameAniModel.get());
    EXPECT_EQ(cook->collectAnimList, (std::vector<bool>{false, true}));
}

// Two start events make the entry count 2. A target with 0 left counts as completed and one with 3
// left as remaining. The clock counts milliseconds and the report seconds, so 2500 becomes 2.5.
// The move count is back at 0 after the report, ready for the next level.
TEST_F(MiniGameLevelHelperTest, AnalyticsCountEntriesAndReportTheEnd)
{
    Bridge().MatchGameType = MatchSceneType::Game;
    for (int i = 0; i < 2; ++i)
        events.FireNow(nullptr, Orvik::StartLevelEventArgs::Create(false));
    EXPECT_EQ(analytics.Get(MiniGameLevelHelperBase::EnterCountKey(7)), "2");
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_enter_count"), "2");
    Helper().Move(1, 2);
    Helper().Move(3, 4);
    Helper().ResidueTaskDic = {{LevelTargetType::BaseRed, 0}, {LevelTargetType::BaseBlue, 3}};
    clock.now += 2500;
    events.FireNow(nullptr, Orvik::EndLevelTrackEventArgs::Create(-1));
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_level_result"), "exit");
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_completed_target"), "1");
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_remaining_target"), "1");
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_crrect_move_total"), "2");
    EXPECT_EQ(analytics.Last("g_miniGame", "g_miniGame_level_time_total"), "2.5");
    EXPECT_EQ(Cook().levelMoveCount, 0);
}

TEST_F(MiniGameLevelHelperTest, NoPanelOpensOnFailureOrOutOfMoves)
{
    // SetUp has already opened the start panel, so the count is compared with this value and not
    // with zero.
    const size_t opened = screens.opened.size();
    Bridge().OpenTryAgainPanel();
    Bridge().OpenNoStepPanel(3);
    Bridge().OpenNoMatchLevelPanel();
    EXPECT_EQ(screens.opened.size(), opened);
    EXPECT_EQ(Helper().TryAgainCount, 3);
}

} // namespace
