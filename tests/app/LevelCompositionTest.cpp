/*
 * Exercises the functions that join levels to the player's figures, the panels, the live events
 * and the stores, with case tables and small hooks in place of a running game. The first three
 * tests call plain functions. The later ones work on process-wide singletons, which they fill
 * before the call under test and reset or destroy at the end, since hooks and services there refer
 * to the test's own locals. The last one is the heaviest: it keeps real stores in a temporary
 * folder and compares both sides after a single call.
 */
#include "app/LevelComposition.h"

#include "frame/time/DateTimHelper.h"
#include "frame/time/WallClock.h"
#include "gameserver/GameServer.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "level/minigame/MiniGameModel.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/CrabModel.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/Engine.h"
#include "player/UserInfoModel.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvik::App
{
namespace
{
TEST(LevelRoadLine, AppendsThePlayersFiguresAfterTheBoardsPart)
{
    Match::LevelRunResult board;
    board.levelId = 5;
    board.outcome = Match::LevelOutcome::Failed;
    board.stepsUsed = 12;
    board.goalsLeft = 8;
    board.digest = 0x3defd85bf9540a47ull;
    const std::string boardLine = board.ToJson();
    // The three figures are lives, coins and top level, in that order.
    const std::string line = RoadResultJson(board, {4, 120, 5});
    // The board's part stays byte-identical: the figures follow its last field.
    ASSERT_EQ(line.compare(0, boardLine.size() - 1, boardLine, 0, boardLine.size() - 1), 0) << line;
    // The board's line is compared without its closing brace, so the rest starts at size - 1,
    // where a comma now stands and the object goes on to a new closing brace.
    EXPECT_EQ(line.substr(boardLine.size() - 1), ",\"lives\":4,\"coins\":120,\"topLevel\":5}");
}

TEST(LevelRoadButtons, DeclinesEveryOfferOfTheFailChainAndClaimsTheWonPanel)
{
    struct Case
    {
        const char* panel;
        const char* button;
    };
    // An empty button means that the road presses nothing, which is also the answer for a panel it
    // does not know and for no panel at all.
    const Case cases[] = {
        {"NoStepPanel", ""}, // moves on by itself after its two seconds
        {"AddStepPanel", "CloseBtn"},
        {"ContinuePanel", "CloseBtn"},
        {"TryAgainPanel", "CloseBtn"},
        {"NoMatchFailLevelPanel", "CloseBtn"},
        {"QuitLevelPanel", "CloseBtn"},
        {"PassLevelPanel", "claim"},
        {"MaxPassLevelPanel", "claim"},
        {"MiniGameStart", "Play"},
        {"PassMiniGame", "claim"},
        {"ShopPanel", ""}, // never opened by the road; left alone
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoadButtonFor(c.panel), c.button) << c.panel;
}

TEST(LevelRoadChoice, OnlyAHeadlessLevelNumberTakesTheRoad)
{
    struct Case
    {
        bool headless;
        int levelId;
        bool file, replay; // a level file or a replay given
        bool road;
    };
    // The first two rows differ only in headless, so that flag alone decides between them. The
    // other three are headless with level 0, which stands for no level number, and stay off the
    // road with a file, with a replay and with neither.
    const Case cases[] = {
        {.headless = true, .levelId = 3, .file = false, .replay = false, .road = true},
        {.headless = false, .levelId = 3, .file = false, .replay = false, .road = false},
        {.headless = true, .levelId = 0, .file = true, .replay = false, .road = false},
        {.headless = true, .levelId = 0, .file = false, .replay = true, .road = false},
        {.headless = true, .levelId = 0, .file = false, .replay = false, .road = false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsLevelRoad(c.headless, c.levelId, c.file, c.replay), c.road)
            << c.headless << c.levelId << c.file << c.replay;
}
TEST(LevelPanelSeams, TheStartPanelsSelectionIsTheLevelHelpersAndTheSceneTypeIsTheBridges)
{
    // The services point to this local, so the bridge and the pool are both destroyed before the
    // test returns.
    Level::ILevelTables tables;
    Level::LevelServices services;
    services.tables = &tables;
    Level::LevelHelperPool::Instance().Configure(services, Level::LevelHelperPool::DefaultFactories());
    Level::LevelHelperBridge& bridge = Level::LevelHelperBridge::Instance();
    // A helper must be current before the seams are used, because the selection is checked in that
    // helper's PropsDic.
    bridge.Start(Level::LevelHelperType::Level);
    ASSERT_NE(bridge.Current(), nullptr);
    BridgePanelSeams seams;
    seams.AddItem(2002, 1); // the unlimited buff first: its booster is then left out
    seams.AddItem(3001, 1);
    seams.AddItem(3004, 2);
    seams.Remove(3004);
    // 3001 is turned away while 2002 is held, and 3004 goes in with a count of 2 and is removed
    // whole, so one entry is left. The helper's list and the seams' own map must agree on it.
    EXPECT_EQ(bridge.Current()->PropsDic, (Level::PropsList{{2002, 1}}));
    EXPECT_EQ(seams.PropsDic, (std::map<int, int>{{2002, 1}}));
    seams.Clear();
    EXPECT_TRUE(bridge.Current()->PropsDic.empty());
    // The type is changed on the bridge after the seams were made, so IsGameScene has to read it
    // at each call.
    for (auto type : {Match::MatchSceneType::TestMatch, Match::MatchSceneType::Game})
    {
        bridge.MatchGameType = type;
        EXPECT_EQ(seams.IsGameScene(), type == Match::MatchSceneType::Game);
    }
    EXPECT_TRUE(seams.ParseLevelLimit().empty()) << "no table row: no booster is listed";
    Level::LevelHelperBridge::DestroyInstance();
    Level::LevelHelperPool::DestroyInstance();
}

TEST(LevelLiveEvents, AWonLevelUnlocksOnlyTheMiniGamesWhoseConditionsHold)
{
    // The same row is tried with its condition failing and holding, so the condition is the only
    // thing that can change what is sent.
    for (bool holds : {false, true})
    {
        std::vector<int> sent;
        MiniGameSources sources;
        sources.tableRows = []
        {
            MiniGameRow row;
            row.Id = 1;
            row.ConditionId = 3;
            row.LevelId = 1;
            return std::vector<MiniGameRow>{row};
        };
        // Answers for the row's ConditionId, 3. A check made by mistake with the row's Id, 1,
        // would never hold.
        sources.checkCondition = [holds](int id) { return holds && id == 3; };
        // Stands in for the server and answers with success at once, so everything sent is known
        // when UnlockMiniGame returns.
        sources.send = [&sent](const Communication::MiniGameRequestBean& request, std::function<void()> ok,
                               std::function<void(int)>)
        {
            EXPECT_EQ(request.Status, 0);
            sent.push_back(request.Id);
            ok();
        };
        // The model is shared between passes, so each one gives it new sources that write to that
        // pass's own list.
        MiniGameModel::Instance().Configure(std::move(sources));
        AppLevelLiveEvents live;
        live.UnlockMiniGame();
        EXPECT_EQ(sent, holds ? std::vector<int>{1} : std::vector<int>{}) << holds;
    }
    MiniGameModel::DestroyInstance();
}
// The level helpers' win streak is the crab model's: open by its rule, a started level
// stores 0 until it is won, each won level counts one.
TEST(LevelLiveEvents, TheWinStreakIsTheCrabModels)
{
    Level::CrabModel& crab = Level::CrabModel::Instance();
    // The model is a singleton; a streak left by another test would shift every count below.
    crab.Clear();
    // Keeps every write in order, with the last one as the stored value, so the test can check the
    // steps as well as the result.
    std::vector<int> stored;
    Level::CrabModel::Hooks hooks;
    hooks.winBuff = [] { return std::optional<bool>(true); };
    // The streak opens only if the model asks for condition 28.
    hooks.checkTableCondition = [](int id) { return id == 28; };
    hooks.readStored = [&stored] { return stored.empty() ? 0 : stored.back(); };
    hooks.writeStored = [&stored](int n) { stored.push_back(n); };
    crab.SetHooks(std::move(hooks));
    crab.Init();
    AppLevelLiveEvents live;
    EXPECT_TRUE(live.GetCrabOpen());
    live.CrabStartLevel();
    live.CrabPassLevel();
    live.CrabStartLevel();
    live.CrabPassLevel();
    EXPECT_EQ(live.CrabNum(), 2);
    // The first start stores 0 and its win 1; the second start stores 0 again, yet its win stores
    // 2. The running count therefore survives a start and is not read back from the stored 0.
    EXPECT_EQ(stored, (std::vector<int>{0, 1, 0, 2}));
    // The hooks hold a reference to stored, so they are dropped before it goes out of scope.
    crab.SetHooks({});
    crab.Clear();
}

TEST(LevelScreenClock, TheLevelScreensReadTheWallClockThatClockSets)
{
    constexpr int64_t clockMs = 1709517600000; // 2024-03-04T02:00:00Z, far from the machine's time
    WallClock::SetFixed(DateTimHelper::ToDateTime(clockMs), 0);
    // The energy time lies ten minutes before the fixed clock. With 20 minutes still expected
    // below, the whole window is 30 minutes.
    UserInfoModel::Instance().UEnergyTime = clockMs - 10 * 60 * 1000;
    Platform::Engine engine(Platform::EngineConfig{});
    WireLevelFlow(engine);
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    EXPECT_EQ(Level::LevelPanels::NowMs(), clockMs);
    ASSERT_TRUE(s.nextLifeRemainingMs);
    EXPECT_EQ(s.nextLifeRemainingMs(), 20 * 60 * 1000) << "the lives window counts from the same clock as the town";
    // The services outlive the local engine, so they are unwired and emptied while it still
    // exists.
    UnwireLevelFlow();
    s = {};
    UserInfoModel::DestroyInstance();
    // The fixed time would otherwise hold for every test that runs after this one.
    WallClock::ResetSource();
}

// The stand-in's rules play no part in a developer run's first step.
class NoRules final : public GameServer::IGameServerRules
{
public:
    std::string NewPlayerState(const GameServer::RuleContext&) override { return "{}"; }
    std::optional<GameServer::RuleAnswer> Handle(const std::string&, const TypedRequest&, std::string&,
                                                 const GameServer::RuleContext&) override
    {
        return std::nullopt;
    }
};

// A developer run writes the device and the stand-in one after the other; a store that refuses
// its write stands for a kill between the two. Whatever is left, the stand-in never stands at
// no level under a device that has passed some (the next login would take that for a server
// that lost the player), a refused first write changes neither side, and the player model
// follows the device.
TEST(LevelRoadDeveloperRun, AStopBetweenTheTwoStoresNeverLeavesTheStandInAtNoLevelUnderProgress)
{
    struct Case
    {
        // The stores count levels passed while the player model holds the next level: a run at
        // level 5 leaves 4 in both stores and 5 in the model.
        int level;
        int passedBefore; // on both sides
        bool storeRefuses;
        // levels passed after the run's first step
        int devicePassed;
        int serverPassed;
        int nextLevel; // the player model's next level
    };
    const Case cases[] = {
        // progress goes up: the stand-in first, so its refusal keeps both
        {.level = 5, .passedBefore = 0, .storeRefuses = true, .devicePassed = 0, .serverPassed = 0, .nextLevel = 1},
        {.level = 5, .passedBefore = 0, .storeRefuses = false, .devicePassed = 4, .serverPassed = 4, .nextLevel = 5},
        // progress back to none: the device first
        {.level = 1, .passedBefore = 6, .storeRefuses = true, .devicePassed = 0, .serverPassed = 6, .nextLevel = 1},
        {.level = 1, .passedBefore = 6, .storeRefuses = false, .devicePassed = 0, .serverPassed = 0, .nextLevel = 1},
    };
    constexpr int64_t PlayerId = 200001;
    const std::filesystem::path folder = Testing::UniqueTempPath("orvik-developer-run-");
    std::filesystem::create_directories(folder);
    const std::string storePath = (folder / "GameServer.db").string();
    LocalServer::TableServerWorld world;
    LocalServer::ServerModel& device = LocalServer::ServerModel::Instance();
    UserInfoModel& user = UserInfoModel::Instance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.storeRefuses ? ", refused" : ""));
        // A second handle on the same database. It seeds the state and reads it back later, since
        // the store under test is handed over to the server.
        GameServer::GameServerStore seen;
        ASSERT_TRUE(seen.Open(storePath));
        const nlohmann::json stored = {{"ServerBaseInfo", {{"PlayerId", PlayerId}, {"TopLevel", c.passedBefore}}},
                                       {"ServerUserInfo", {{"Uid", 100001}, {"Energy", 5}}}};
        ASSERT_TRUE(seen.SaveState(PlayerId, stored.dump()));
        auto store = std::make_unique<GameServer::GameServerStore>();
        // A store opened as a reader loads the seeded state but cannot save, which gives the
        // refusal.
        ASSERT_TRUE(c.storeRefuses ? store->OpenReader(storePath) : store->Open(storePath));
        GameServer::GameServer server(std::move(store), std::make_unique<NoRules>(), {});

        device.SetFilePath(folder / "Account" / std::to_string(PlayerId) / LocalServer::ServerModel::ServerModelName);
        device.Initial(world);
        // Each case uses the same path, so the figure left by the case before is overwritten and
        // saved here before the run.
        device.ServerBaseInfoValue->TopLevel = c.passedBefore;
        ASSERT_TRUE(device.Save(false));
        user.PlayerId = PlayerId;
        // Starts at the level after the last one passed, so with 6 passed a refused or finished
        // reset must visibly move it from 7 to 1.
        user.TopLevel = c.passedBefore + 1;
        user.Energy = 5;

        PrepareDeveloperRun(c.level, &server);

        // Both sides are read back through their stores, because what counts is what a later start
        // would find.
        const int devicePassed = device.ReadServerBaseInfo().value_or(LocalServer::ServerBaseInfo{}).TopLevel;
        const nlohmann::json now = nlohmann::json::parse(seen.LoadState(PlayerId).value_or("{}"), nullptr, false);
        // A state without this field gives -1, which no case expects, so a lost record cannot pass
        // for no progress.
        const int serverPassed = now.value(nlohmann::json::json_pointer("/ServerBaseInfo/TopLevel"), -1);
        EXPECT_EQ(devicePassed, c.devicePassed);
        EXPECT_EQ(serverPassed, c.serverPassed);
        // The rule itself, stated apart from the figures, so it still guards any case added to the
        // table.
        EXPECT_FALSE(serverPassed == 0 && devicePassed > 0);
        EXPECT_EQ(user.TopLevel, c.nextLevel);
    }
    // The shared device is taken off the temporary folder before that is deleted.
    device.SetFilePath({});
    UserInfoModel::DestroyInstance();
    std::error_code ec;
    // With an error code given, a folder that cannot be deleted does not throw and fail the test.
    std::filesystem::remove_all(folder, ec);
}
} // namespace
} // namespace Orvik::App
