// The level phases on the framework's procedure machine: when the session is made and
// remade, the player's in-level marks, the asset batch that gates the developer level,
// the debug buttons, the menu delay and the cooking mini-game's phase.

#include "match/session/procedure/LevelProcedures.h"

#include "SessionTestLevels.h"
#include "frame/asset/AssetCaches.h"
#include "frame/events/SceneChangeEvents.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/MatchAssetDepend.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "match/session/procedure/MatchDebugUI.h"
#include "match/session/procedure/ProcedureMiniGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
// Stands in for the scene-change phase: the level phases hand over to it by name.
class FakeChangeScene final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }
    std::string ClassName() const override { return "ProcedureChangeScene"; }
    // Counts the handovers, so that a test can tell a second one from the first.
    int enters = 0;

protected:
    void OnEnter(ProcedureOwner& fsm) override
    {
        ProcedureBase::OnEnter(fsm);
        ++enters;
    }
};

// Runs the level phases on a real procedure machine with a headless engine. A test usually sets
// the level or mini-game configuration, calls Register, enters a phase and pumps frames; events
// sent with Publish or PublishRefresh take effect in a later pump. The configuration, replay and
// cache objects are shared by the whole process, so TearDown has to empty them.
class LevelProceduresTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        levels = SessionTesting::ShippedLevels();
        ASSERT_GE(levels.size(), 6u);
        // The recorder listens on the framework's event component, so it is made after the base
        // SetUp and dropped before the base TearDown.
        recorder = std::make_unique<Testing::EventRecorder>(Root().Event());
        recorder->Watch<SceneLoadingReadyEventArgs>();
        recorder->Watch<GameStartEventArgs>();
        recorder->Watch<GameLeaveEventArgs>();
    }
    void TearDown() override
    {
        recorder.reset();
        FrameworkFixture::TearDown(); // leaves the current phase while the engine still runs
        engine.reset();
        // These objects outlive the test, so whatever stays in them would reach the next one.
        // ReplayCache is emptied on its own, next to Clear.
        ReplayExecutor::Instance().Clear();
        ReplayExecutor::Instance().ReplayCache.clear();
        LevelConfigModel::Clear();
        // A test may have installed a service whose lambda captures this fixture; empty services
        // keep it from being called after the fixture is gone.
        LevelConfigModel::SetServices({});
        GameLoopMgr::Instance().Clear();
        SpriteCacheManager::DestroyInstance();
        GameObjectCacheManager::DestroyInstance();
        AnimCacheManager::DestroyInstance();
    }

    // The three level phases and the stand-in scene change, on the procedure machine.
    void Register(LevelProcedureHooks hooks = {})
    {
        // The phases write the in-level marks through these pointers straight into the fixture.
        // This line and the next replace whatever the caller put into the two hooks; the caller's
        // other hooks are kept.
        hooks.player = {&isEnterGame, &isEnterGame1};
        hooks.preloadEffects = [this] { ++preloads; };
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        RegisterLevelProcedures(procedures, std::move(hooks));
        procedures.push_back(std::make_unique<FakeChangeScene>());
        // A fatal assertion in a helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(Root().Procedure().Initialize(std::move(procedures)));
    }
    // Starts the machine on the first call and switches phases on later ones. The returned pointer
    // is the registered object, which is the same on each visit, so a phase must reset its own
    // per-visit state when it is entered again.
    template <class T> T* Enter()
    {
        if (Root().Procedure().CurrentProcedure() == nullptr)
            Root().Procedure().StartProcedure<T>();
        else
            Root().Procedure().ChangeProcedure<T>();
        return Root().Procedure().GetProcedure<T>();
    }
    template <class T> bool IsCurrent() { return Root().Procedure().IsCurrent<T>(); }
    template <class E> void Publish(Platform::Pooled<E> e)
    {
        // The event is queued, so nothing has happened yet when this returns; the caller has to
        // pump before it checks the effect.
        Root().Event().Fire(nullptr, Platform::EventArgsPtr(std::move(e)));
    }
    void PublishRefresh() { Root().Event().Fire(nullptr, RefreshMatchGameEventArgs::Create()); }

    std::unique_ptr<Platform::Engine> engine;
    std::vector<LevelDetailPtr> levels;
    std::unique_ptr<Testing::EventRecorder> recorder;
    bool isEnterGame = false;
    bool isEnterGame1 = false;
    int preloads = 0;
};

// ---------------------------------------------------------------- real level
TEST_F(LevelProceduresTest, RealLevelSessionExistsFromTheFirstUpdateAndTheCurtainGoesOncePerEntry)
{
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    ProcedureGame* game = Enter<ProcedureGame>();
    EXPECT_EQ(game->CurrentGame(), nullptr) << "the session is not made on entry";
    EXPECT_EQ(preloads, 1);
    Pump();
    ASSERT_NE(game->CurrentGame(), nullptr);
    EXPECT_EQ(recorder->CountOf<SceneLoadingReadyEventArgs>(), 1);
    EXPECT_EQ(recorder->All<SceneLoadingReadyEventArgs>()[0]->LoadingType, 0);
    EXPECT_TRUE(isEnterGame);
    EXPECT_TRUE(isEnterGame1);

    // A restart plays the current level anew, without a curtain.
    ASSERT_NE(levels[0]->numStep, levels[3]->numStep);
    LevelConfigModel::SetLevelTestConfig(levels[3]);
    PublishRefresh();
    Pump(2);
    ASSERT_NE(game->CurrentGame(), nullptr);
    EXPECT_EQ(game->CurrentGame()->Context().OriginNumStep, levels[3]->numStep);
    EXPECT_EQ(recorder->CountOf<SceneLoadingReadyEventArgs>(), 1);
    EXPECT_EQ(preloads, 2) << "the restart refills the effect pools the old board emptied";

    // A second entry lets the curtain go once more.
    Enter<FakeChangeScene>();
    Enter<ProcedureGame>();
    Pump();
    EXPECT_EQ(recorder->CountOf<SceneLoadingReadyEventArgs>(), 2);
}

TEST_F(LevelProceduresTest, LeavingTheRealLevelDropsItsAssetsAndAnnouncesTheLeave)
{
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    // Level-frame and level assets that something else had cached.
    static Platform::Asset asset("cached", Platform::AssetKind::Object, {}, {});
    // One sprite comes from the list common to all levels and one from this level's own list.
    // at(0) throws on an empty list, so the test cannot pass without a real path.
    const std::string frameSprite = LevelAssetsDepend::LevelAssets().AssetList.at(0);
    AssetsDepend own;
    ASSERT_TRUE(MatchAssetDepend::AppendLevelAssets(*levels[0], own));
    const std::string levelSprite = own.AssetList.at(0);
    SpriteCacheManager::Instance().AddSprite(frameSprite, &asset);
    SpriteCacheManager::Instance().AddSprite(levelSprite, &asset);
    // A sprite outside the level must survive, which shows that leaving drops the level's assets
    // by name and does not empty the whole cache.
    SpriteCacheManager::Instance().AddSprite("Assets/GameMain/Sprites/Other/keep.png", &asset);

    Enter<ProcedureGame>();
    Pump();
    Enter<FakeChangeScene>();
    Pump();
    EXPECT_EQ(SpriteCacheManager::Instance().GetSprite(frameSprite), nullptr);
    EXPECT_EQ(SpriteCacheManager::Instance().GetSprite(levelSprite), nullptr);
    EXPECT_NE(SpriteCacheManager::Instance().GetSprite("Assets/GameMain/Sprites/Other/keep.png"), nullptr);
    EXPECT_EQ(recorder->CountOf<GameLeaveEventArgs>(), 1);
}

// ---------------------------------------------------------------- developer level
TEST_F(LevelProceduresTest, DeveloperLevelStartsOnlyOnceItsAssetBatchHasLoaded)
{
    LevelConfigModel::SetLevelTestConfig(levels[2]);
    Register();
    ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
    ASSERT_NE(match->AssetBatch(), nullptr);
    // Something must be left to load here, or the wait checked next would prove nothing.
    EXPECT_GT(match->AssetBatch()->ResidueCount(), 0);
    // Phase updates without a resource update: the batch is still loading.
    for (int i = 0; i < 3; ++i)
        Root().Procedure().Update(1.0f / 60.0f, 1.0f / 60.0f);
    // Making the session, setting the player's mark and filling the effect pools all wait for the
    // batch, not just the first of them.
    EXPECT_EQ(match->CurrentGame(), nullptr);
    EXPECT_FALSE(isEnterGame);
    EXPECT_EQ(preloads, 0);

    Pump(); // the loads complete (missing art counts as done), then the phase starts the level
    EXPECT_EQ(match->AssetBatch()->ResidueCount(), 0);
    ASSERT_NE(match->CurrentGame(), nullptr);
    EXPECT_TRUE(isEnterGame);
    EXPECT_EQ(preloads, 1);
    // Kept only to compare addresses: a level started again in the next five frames would replace
    // the session.
    const MatchThreeGame* first = match->CurrentGame();
    Pump(5);
    EXPECT_EQ(match->CurrentGame(), first) << "the start runs once per visit";

    Enter<FakeChangeScene>();
    EXPECT_FALSE(isEnterGame) << "leaving the developer level clears the mark";
}

// The delay is counted in frames of 1/60 s, so half a second is 30 of them. The second visit uses
// the same phase object, and a request or timer left over from the first would make it leave too
// early.
TEST_F(LevelProceduresTest, MenuRequestWaitsHalfASecondAlsoOnASecondVisit)
{
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    auto* change = Root().Procedure().GetProcedure<FakeChangeScene>();
    for (int visit = 0; visit < 2; ++visit)
    {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
        Pump(3);
        ASSERT_NE(match->CurrentGame(), nullptr) << "the level starts on every visit";
        Publish(ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Town)); // ignored
        // 40 frames are longer than the 30 of the delay, so if the Town request had started it,
        // the phase would be gone by now.
        Pump(40);
        EXPECT_TRUE(IsCurrent<ProcedureMatchGame>());
        Publish(ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Menu));
        Pump(1); // dispatched, first 1/60 s counted
        int frames = 1;
        // The limit of 100 ends the loop when the phase never leaves; the checks after it then
        // fail instead of the test hanging.
        while (IsCurrent<ProcedureMatchGame>() && frames < 100)
        {
            Pump();
            ++frames;
        }
        EXPECT_TRUE(IsCurrent<FakeChangeScene>());
        EXPECT_GE(frames, 30);
        // One frame more than 30 is allowed, as a sum of 1/60 steps in floating point may fall
        // just short of 0.5.
        EXPECT_LE(frames, 31);
        // The destination travels as an integer stored on the machine under this name, so it is
        // still readable after the phase has changed.
        EXPECT_EQ(Root().Procedure().Machine()->GetInt("NextSceneId"), 1);
        EXPECT_EQ(change->enters, visit + 1);
    }
}

TEST_F(LevelProceduresTest, DebugButtonsShownByLevelKind)
{
    struct Case
    {
        bool replay;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases = {
        {.replay = false, .shown = {"Retry", "Reload", "Show Index", "Show XY"}, .hidden = {}},
        {.replay = true, .shown = {"Retry", "Show Index", "Show XY"}, .hidden = {"Reload"}},
    };
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    LevelRunOptions run;
    run.bot = true;
    // Played outside the phases, just to leave a recording that the replay case can load.
    RunLevel(levels[0], 1, run);
    const std::string replayText = ReplayExecutor::Instance().ToJsonText();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.replay ? "replay" : "test level");
        if (c.replay) ASSERT_TRUE(ReplayExecutor::Instance().InitReplay(replayText));
        ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
        ASSERT_NE(match->DebugUI(), nullptr);
        for (const auto& label : c.shown)
            EXPECT_NE(match->DebugUI()->FindButton(label), nullptr) << label;
        for (const auto& label : c.hidden)
            EXPECT_EQ(match->DebugUI()->FindButton(label), nullptr) << label;
        Platform::SceneObject* root = engine->Find("DebugUI");
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<Platform::Canvas>(), nullptr);
        EXPECT_NE(root->GetComponent<Platform::GraphicRaycaster>(), nullptr);
        Platform::Button* retry = match->DebugUI()->FindButton("Retry");
        // The buttons are faint at rest (0.4), clearer while pressed (0.8) and invisible when
        // disabled (0).
        EXPECT_FLOAT_EQ(retry->Colors().normalColor.a, 0.4f);
        EXPECT_FLOAT_EQ(retry->Colors().pressedColor.a, 0.8f);
        EXPECT_FLOAT_EQ(retry->Colors().disabledColor.a, 0.0f);
        Enter<FakeChangeScene>();
        // The engine gets a tick to finish removing the overlay before it is looked up.
        engine->Tick();
        EXPECT_EQ(engine->Find("DebugUI"), nullptr) << "the overlay goes with the phase";
    }
}

TEST_F(LevelProceduresTest, RetryRestartsTheLevelAndAReplayFromItsFirstOperation)
{
    Register();
    // A recorded level of several moves.
    LevelRunOptions run;
    run.bot = true;
    // Plays level after level until at least four operations are held, so the replay has a
    // sequence to go through and not just one move.
    for (size_t i = 0; i < levels.size() && ReplayExecutor::Instance().Records().size() < 4; ++i)
        RunLevel(levels[i], static_cast<int>(i + 1), run);
    ASSERT_GE(ReplayExecutor::Instance().Records().size(), 4u);
    const std::string text = ReplayExecutor::Instance().ToJsonText();
    ASSERT_TRUE(ReplayExecutor::Instance().InitReplay(text));
    // Holds the same text that InitReplay was given, so a restart that goes back to the cached
    // text gets this very replay.
    ReplayExecutor::Instance().ReplayCache = text;

    ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
    // 600 frames are ten seconds at 60 a second. Both passes get the same number, so the boards
    // are compared after equal time.
    constexpr int Frames = 600;
    Pump(Frames);
    ASSERT_NE(match->CurrentGame(), nullptr);
    const uint64_t firstDigest = BoardDigest(match->CurrentGame()->Context());
    const int firstMoves = match->CurrentGame()->MovesUsed();
    // Without a move made, the comparison after Retry would also hold for two untouched boards.
    ASSERT_GT(firstMoves, 0) << "the replay fed its operations";

    match->DebugUI()->FindButton("Retry")->Press();
    Pump(Frames); // the refresh is dispatched and the level remade in the first of these
    ASSERT_NE(match->CurrentGame(), nullptr);
    EXPECT_TRUE(ReplayExecutor::Instance().IsReplayMode());
    EXPECT_EQ(match->CurrentGame()->MovesUsed(), firstMoves);
    EXPECT_EQ(BoardDigest(match->CurrentGame()->Context()), firstDigest) << "the replay ran again from its start";
}

TEST_F(LevelProceduresTest, ReloadReadsTheTestLevelAgainAndRestartsWithIt)
{
    LevelConfigServices services;
    // The test file holds levels[7] while the current test level is levels[0], so the new level
    // can come in only through this reader.
    services.ReadTestFile = [this]() -> std::optional<std::string>
    { return LevelDataCodec::EncodeLevelEntry(LevelDataCodec::MakeEntry(1, *levels[7], std::nullopt)); };
    LevelConfigModel::SetServices(services);
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
    Pump(2);
    ASSERT_NE(match->CurrentGame(), nullptr);
    // The two levels must differ in their step count, since that is how the check after Reload
    // tells them apart.
    ASSERT_NE(match->CurrentGame()->Context().OriginNumStep, levels[7]->numStep);
    match->DebugUI()->FindButton("Reload")->Press();
    Pump(3); // the reload batch loads, then the refresh remakes the level
    ASSERT_NE(match->CurrentGame(), nullptr);
    EXPECT_EQ(match->CurrentGame()->Context().OriginNumStep, levels[7]->numStep);
}

// Show Index writes a cell's index and Show XY its name. A board is nine cells wide and counted
// from 0, so the object 3_2 (column 3, row 2) has index 2 * 9 + 3 = 21.
TEST_F(LevelProceduresTest, CellLabelsToggleWithIndexOrName)
{
    LevelConfigModel::SetLevelTestConfig(levels[0]);
    Register();
    ProcedureMatchGame* match = Enter<ProcedureMatchGame>();
    // The drawn board's item root with one cell (column 3, row 2) and an object that is no cell.
    Platform::SceneObject* board = engine->CreateObject("Game");
    engine->CreateObject("3_2", board);
    engine->CreateObject("Tile_bg", board);
    // Looks the label up anew on each call, because the labels are removed and rebuilt in between.
    // It gives null unless there is exactly one, so a label made for Tile_bg would fail the test
    // as well.
    auto label = [&]() -> Platform::TextLabel*
    {
        Platform::SceneObject* pos = engine->Find("DebugUI/Pos");
        if (pos == nullptr || pos->ChildCount() != 1) return nullptr;
        EXPECT_EQ(pos->Child(0)->Name(), "21");
        return pos->Child(0)->GetComponentInChildren<Platform::TextLabel>();
    };

    match->DebugUI()->FindButton("Show Index")->Press();
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->Text(), "21");
    EXPECT_EQ(label()->FontSize(), 50);

    match->DebugUI()->FindButton("Show XY")->Press(); // labels on: any show button takes them off
    // As with the overlay itself, the removal is looked for only after an engine tick.
    engine->Tick();
    EXPECT_EQ(engine->Find("DebugUI/Pos"), nullptr);

    match->DebugUI()->FindButton("Show XY")->Press();
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->Text(), "3_2");
    EXPECT_EQ(label()->FontSize(), 40);
}

// ---------------------------------------------------------------- cooking mini-game
TEST_F(LevelProceduresTest, MiniGamePlaysItsLevelWithTheCookingFlow)
{
    // The file has one entry, with LevelId 7 at position 0. Mini-game levels are found by their
    // id, unlike the main levels, whose number is a position.
    MiniLevelConfigModel::LoadConfigSuccess(
        LevelDataCodec::EncodeLevelFile({LevelDataCodec::MakeEntry(7, *levels[0], std::nullopt)}));
    LevelProcedureHooks hooks;
    hooks.curMiniGameLevelId = [] { return std::optional<int>(7); };
    hooks.headless = true; // the bot plays
    bool quit = false;
    // Only sets a flag, which ends the pump loop below and leaves the test process running.
    hooks.quit = [&quit](int) { quit = true; };
    Register(std::move(hooks));
    ProcedureMiniGame* mini = Enter<ProcedureMiniGame>();
    Pump();
    ASSERT_NE(mini->CurrentGame(), nullptr);
    EXPECT_EQ(mini->CurrentGame()->Helper().GetLevelHelpType(), LevelHelperType::Cooking);
    EXPECT_EQ(mini->CurrentGame()->Context().OriginNumStep, levels[0]->numStep);
    EXPECT_EQ(preloads, 1);
    // A restart refills the effect pools the old board emptied.
    PublishRefresh();
    Pump(2);
    ASSERT_NE(mini->CurrentGame(), nullptr);
    EXPECT_EQ(preloads, 2);
    // The limit is 60 * 60 * 5 = 18000 frames, five minutes of game time; a level that has not
    // ended by then fails the next assertion.
    for (int i = 0; i < 60 * 60 * 5 && !quit; ++i)
        Pump();
    ASSERT_TRUE(quit) << "the level ended";
    EXPECT_EQ(recorder->CountOf<GameStartEventArgs>(), 1);
    // The bot may also run out of moves, so the outcome is checked only when the goals were met.
    if (mini->CurrentGame()->Context().HasReachAllTargets())
        EXPECT_EQ(mini->CurrentGame()->Helper().Outcome(), LevelOutcome::Won) << "a met goal passes the mini-game";

    // The phase is left while quit still exists, because the hook holds a reference to that local.
    Enter<FakeChangeScene>();
    Pump();
    EXPECT_EQ(recorder->CountOf<GameLeaveEventArgs>(), 1);
}

TEST_F(LevelProceduresTest, ARestartWithoutACurrentMiniGameKeepsTheRunningBoard)
{
    MiniLevelConfigModel::LoadConfigSuccess(
        LevelDataCodec::EncodeLevelFile({LevelDataCodec::MakeEntry(7, *levels[0], std::nullopt)}));
    std::optional<int> current = 7;
    LevelProcedureHooks hooks;
    // Captured by reference, so changing current later changes what the phase is told at its next
    // restart.
    hooks.curMiniGameLevelId = [&current] { return current; };
    Register(std::move(hooks));
    ProcedureMiniGame* mini = Enter<ProcedureMiniGame>();
    Pump();
    MatchThreeGame* running = mini->CurrentGame();
    ASSERT_NE(running, nullptr);
    // Two ways to have nothing to restart: no mini-game at all, and an id that the loaded file
    // does not contain.
    for (std::optional<int> gone : {std::optional<int>(), std::optional<int>(404)})
    {
        current = gone;
        PublishRefresh();
        Pump(2);
        // The same pointer shows that the old session was not torn down before the new level was
        // looked up; otherwise the player would lose a running board to a failed restart.
        EXPECT_EQ(mini->CurrentGame(), running);
    }
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "No current mini-game level to restart"));
    // Leaves the phase before current, which the hook refers to, goes out of scope.
    Enter<FakeChangeScene>();
}

TEST_F(LevelProceduresTest, MiniGameWithoutItsLevelBuildsNothing)
{
    // A level id the hook reports, and the start of the error expected for it: having no id and
    // having an unknown id are logged differently.
    struct Case
    {
        std::optional<int> levelId;
        const char* message;
    };
    std::optional<int> current;
    LevelProcedureHooks hooks;
    hooks.curMiniGameLevelId = [&current] { return current; };
    Register(std::move(hooks));
    for (const Case& c : {Case{.levelId = std::nullopt, .message = "No mini-game is running"},
                          Case{.levelId = 404, .message = "Mini-game level 404 is not in"}})
    {
        // Set before the phase is entered, since the hook reads it through its reference.
        current = c.levelId;
        ProcedureMiniGame* mini = Enter<ProcedureMiniGame>();
        // A valid mini-game level has its session after a single frame, so three frames are enough
        // to show that none is coming.
        Pump(3);
        EXPECT_EQ(mini->CurrentGame(), nullptr);
        EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, c.message)) << c.message;
        // Leaving makes the next case a fresh entry into the same phase object.
        Enter<FakeChangeScene>();
    }
}

} // namespace
} // namespace Orvik::Match
