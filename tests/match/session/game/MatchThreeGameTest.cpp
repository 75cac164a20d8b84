// The session's routing: panels pause board input, the board's outward operations, and
// Destroy dropping the level's pending callbacks.

#include "match/session/MatchThreeGame.h"

#include "SessionTestLevels.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/RunChance.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
// Builds a session on the first shipped level over a local event bus, then drives it by firing
// events and reads the result back from its context. The bonus and seedless tests build their own
// sessions because they need a different helper or level, and the pointer test needs no session.
// ReplayExecutor, GameLoopMgr and RunChance are process-wide, so state would leak between tests:
// replay records are cleared before a session is built, and each session ends with Destroy
// followed by one last DispatchQueued.
class MatchThreeGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReplayExecutor::Instance().Clear();
        const auto levels = SessionTesting::ShippedLevels();
        // A failure here skips the test body but TearDown still runs, which is why it checks game
        // for null.
        ASSERT_FALSE(levels.empty());
        MatchThreeGameServices services;
        services.events = &bus;
        services.helper = &helper;
        game = std::make_unique<MatchThreeGame>(levels[0], services);
        game->Initialize();
    }
    void TearDown() override
    {
        if (game) game->Destroy();
        bus.DispatchQueued();
    }
    void Open(int ui) { bus.FireNow(nullptr, BoardOpenUISuccessEventArgs::Create(ui)); }
    void Close(int ui) { bus.FireNow(nullptr, BoardUGUICloseEventArgs::Create(ui)); }
    bool Paused() { return game->Context().isTouchDisable; }

    // Members are destroyed in reverse order, so game goes first, while the bus and helper it was
    // given as raw pointers still exist. Keep game last.
    LocalBoardEventBus bus;
    LevelHelperBridge helper{ReplayExecutor::Instance()};
    std::unique_ptr<MatchThreeGame> game;
};

TEST_F(MatchThreeGameTest, PanelsPauseTheBoardUntilTheLastCloses)
{
    Open(30);
    Open(31);
    EXPECT_TRUE(Paused());
    // One of two panels is still open, so the count goes from 2 to 1 and the board stays paused.
    Close(30);
    EXPECT_TRUE(Paused());
    Close(31);
    EXPECT_FALSE(Paused());
    Open(BoardUIName::PropMaskPanel);
    Close(BoardUIName::PropMaskPanel);
    // A close with no matching open: the count has to stay at 0 and not drop to -1.
    Close(BoardUIName::SceneLoadingMask);
    EXPECT_EQ(game->OpenPanelNum(), 0);
    EXPECT_FALSE(Paused());
}

TEST_F(MatchThreeGameTest, StrayCloseDoesNotKeepTheNextPanelFromPausing)
{
    Close(30); // its open was counted by an earlier session
    EXPECT_EQ(game->OpenPanelNum(), 0);
    // Had the stray close left the count at -1, this open would only bring it back to 0 and the
    // board would stay live.
    Open(31);
    EXPECT_TRUE(Paused());
    // Adds a pause request on top of the open panel, so the reset below has to lift the pause as
    // well as zero the count.
    bus.FireNow(nullptr, BoardOpenPanelContextPauseEventArgs::Create());
    Open(BoardUIName::GameView); // the in-level screen resets the count
    EXPECT_EQ(game->OpenPanelNum(), 0);
    EXPECT_FALSE(Paused());
}

TEST_F(MatchThreeGameTest, TheMiniGameScreenResetsTheCountLikeTheInLevelScreen)
{
    Open(31);
    EXPECT_TRUE(Paused());
    Open(BoardUIName::MiniGameView);
    EXPECT_EQ(game->OpenPanelNum(), 0);
    EXPECT_FALSE(Paused());
}

// A helper whose in-level screen is up answers the bonus show itself.
class ScreenHelper final : public LevelHelperBridge
{
public:
    using LevelHelperBridge::LevelHelperBridge;
    bool ScreenAnswersBonus() const override { return screenUp; }
    bool screenUp = false;
};

TEST(MatchThreeGameBonusTest, TheStandInCountsTheBonusOnlyWithoutTheScreen)
{
    for (bool screenUp : {false, true})
    {
        ReplayExecutor::Instance().Clear();
        LocalBoardEventBus bus;
        ScreenHelper helper{ReplayExecutor::Instance()};
        helper.screenUp = screenUp;
        MatchThreeGameServices services;
        services.events = &bus;
        services.helper = &helper;
        // Initialize is not called here, so the session must already answer the bonus and coin
        // events once constructed.
        auto game = std::make_unique<MatchThreeGame>(SessionTesting::ShippedLevels().at(0), services);
        int fired = 0;
        int owner = 0;
        // The address of owner serves only as the key for UnsubscribeAll.
        bus.Subscribe(BonusFireEventArgs::EventId, &owner, 0, [&](const void*, const BoardEventArgs&) { ++fired; });
        BoardContext& board = game->Context();
        board.Difficulty = 1;
        board.BonusRewardCoinNum = 0;
        bus.FireNow(nullptr, PlayBonusAnimationEventArgs::Create());
        bus.DispatchQueued();
        EXPECT_EQ(fired, screenUp ? 0 : 1) << "screen up: " << screenUp;
        // The base of a hard level, then each coin that flies off counts once; with the screen
        // up the screen counts them and the session leaves the total alone.
        EXPECT_EQ(board.BonusRewardCoinNum, screenUp ? 0 : 100);
        bool landed = false;
        // The second argument is the amount: 100 + 5 + 2 = 107. The landing callback runs inside
        // FireNow, with no dispatch needed, and the null one in the next call must be accepted.
        bus.FireNow(nullptr, CoinFlyToObjEventArgs::Create(3, 5, [&landed] { landed = true; }));
        bus.FireNow(nullptr, CoinFlyToObjEventArgs::Create(4, 2, nullptr));
        EXPECT_EQ(board.BonusRewardCoinNum, screenUp ? 0 : 107);
        EXPECT_EQ(landed, !screenUp);
        // The handler refers to fired, which is destroyed before bus, so it is removed before the
        // final dispatch.
        bus.UnsubscribeAll(&owner);
        game->Destroy();
        bus.DispatchQueued();
    }
}

TEST_F(MatchThreeGameTest, OperationsOutsideTheKnownOnesDoNothing)
{
    const int steps = game->Context().NumStep;
    for (int op : {0, 9})
        bus.FireNow(nullptr, MatchGameEventArgs::Create(op, -1, -1));
    EXPECT_EQ(game->Context().NumStep, steps);
    game->Context().SetGameIsFailed(true);
    // Operation 5 adds five moves and clears the failed state set just above; operation 8 then
    // adds two more, giving steps + 7.
    bus.FireNow(nullptr, MatchGameEventArgs::Create(5, -1, -1));
    EXPECT_EQ(game->Context().NumStep, steps + 5);
    EXPECT_FALSE(game->Context().GetGameFailedState());
    bus.FireNow(nullptr, MatchGameEventArgs::Create(8, -1, -1));
    EXPECT_EQ(game->Context().NumStep, steps + 7);
    bus.FireNow(nullptr, MatchGameEventArgs::Create(7, -1, -1));
    EXPECT_EQ(helper.Outcome(), LevelOutcome::NoMatch);
}

TEST_F(MatchThreeGameTest, DestroyDropsPendingCallbacks)
{
    bool ran = false;
    // An integer delay counts loop ticks; a float would be seconds.
    GameLoopMgr::Instance().AddUpdate([&ran] { ran = true; }, 5);
    game->Update(1 / 60.0f, 1 / 60.0f);
    // TearDown calls Destroy again, so a second call has to be harmless.
    game->Destroy();
    // Ten ticks outlast the delay of five, so a callback that survived Destroy would run.
    for (int i = 0; i < 10; ++i)
        GameLoopMgr::Instance().Update(1 / 60.0f, 1 / 60.0f);
    EXPECT_FALSE(ran);
}
} // namespace
} // namespace Orvik::Match

namespace Orvik::Match
{
namespace
{
TEST(SessionPointerTest, BoardLocalPointsMapToTheNearestCell)
{
    struct Case
    {
        float localX, localY, offsetX, offsetY;
        int row, col;
    };
    // The offset is subtracted first, then row = 5 - y and col = x + 4, rounded to the nearest
    // cell. For (-3.4, 4.4) both come to 0.6 and round to 1, while (-3.6, 4.6) gives 0.4 and 0. A
    // point beyond the corner yields -1, -1 and is not clamped onto the board.
    const Case cases[] = {
        {.localX = -4.0f, .localY = 5.0f, .offsetX = 0.0f, .offsetY = 0.0f, .row = 0, .col = 0},
        {.localX = 4.0f, .localY = -5.0f, .offsetX = 0.0f, .offsetY = 0.0f, .row = 10, .col = 8},
        {.localX = -3.6f, .localY = 4.6f, .offsetX = 0.0f, .offsetY = 0.0f, .row = 0, .col = 0},
        {.localX = -3.4f, .localY = 4.4f, .offsetX = 0.0f, .offsetY = 0.0f, .row = 1, .col = 1},
        {.localX = 0.5f, .localY = -0.5f, .offsetX = 0.5f, .offsetY = -0.5f, .row = 5, .col = 4},
        {.localX = -5.0f, .localY = 6.0f, .offsetX = 0.0f, .offsetY = 0.0f, .row = -1, .col = -1},
    };
    for (const auto& c : cases)
    {
        // Int2 holds the row in x and the column in y, the reverse of the local coordinates.
        const Int2 cell = SessionPointer::CellFromBoardLocal(c.localX, c.localY, c.offsetX, c.offsetY);
        EXPECT_EQ(cell.x, c.row) << c.localX << "," << c.localY;
        EXPECT_EQ(cell.y, c.col) << c.localX << "," << c.localY;
    }
}

// The seeds of the boards a seedless level opens on, attempt after attempt, on one data folder.
std::vector<int> SeedlessBoards(const std::filesystem::path& folder, int attempts)
{
    Platform::PlayerPrefs prefs;
    prefs.Open(folder / "PlayerPrefs.json");
    // The fixed seed makes two fresh folders draw alike; what carries over between calls is kept
    // in the prefs.
    Platform::RunChance::Current().Begin(prefs, Platform::RunChance::HeadlessSeed);
    // Works on a copy, so zeroing the seed leaves the shipped definition untouched. Index 10 is
    // level 11, matching LevelNumber below.
    auto level = std::make_shared<LevelDetailDefinition>(*SessionTesting::ShippedLevels()[10]);
    level->seed = 0;
    std::vector<int> seeds;
    for (int i = 0; i < attempts; ++i)
    {
        ReplayExecutor::Instance().Clear();
        LocalBoardEventBus bus;
        LevelHelperBridge helper{ReplayExecutor::Instance()};
        helper.LevelNumber = 11;
        MatchThreeGameServices services;
        services.events = &bus;
        services.helper = &helper;
        MatchThreeGame game(level, services);
        game.Initialize();
        // Read after Initialize, when the seed for this attempt has been drawn.
        seeds.push_back(game.Context().GetSeed());
        game.Destroy();
        bus.DispatchQueued();
    }
    Platform::RunChance::Current().End(prefs);
    return seeds;
}

// A retried or reopened level opens on a new board, drawn from the run and not from the
// machine's speed: the same data folder gives the same boards again.
TEST(SeedlessLevelTest, EachAttemptOpensANewBoardAndTheSameRunTheSameBoards)
{
    // Unique paths keep an earlier run's leftover prefs from advancing the attempt count.
    const std::filesystem::path a = Testing::UniqueTempPath("orvik-seedless-a-");
    const std::filesystem::path b = Testing::UniqueTempPath("orvik-seedless-b-");
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    const std::vector<int> first = SeedlessBoards(a, 3);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_EQ(SeedlessBoards(b, 3), first);
    // restarted on the first folder: the attempts count on
    const std::vector<int> later = SeedlessBoards(a, 1);
    // A count that restarted with the session would draw first[0] again.
    EXPECT_EQ(std::count(first.begin(), first.end(), later[0]), 0);
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}
} // namespace
} // namespace Orvik::Match
