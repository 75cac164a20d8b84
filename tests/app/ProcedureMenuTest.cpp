// The start menu phase against a stand-in login: its once-a-day game event, the network
// result of every login, the click-end status after Play, and the level configuration that
// starts as soon as the automatic login succeeds.

#include "app/ProcedureMenu.h"

#include "frame/analytics/Analytics.h"
#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/time/WallClock.h"
#include "hud/menu/MenuPresenter.h"
#include "level/LevelHelperBridge.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "platform/engine/PlayerPrefs.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// Runs the menu procedure with its login, level loading and scene entry replaced by lambdas that
// count calls and record what they were given. A test calls Enter(), answers the login through
// loginResult, pumps frames and calls Press(). The lambdas capture the fixture, so TearDown has to
// remove them from the statics before the fixture goes.
class ProcedureMenuTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The zone is 0, so the local day and the UTC day change together.
        WallClock::SetFixed(DateTime::FromParts(2024, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc), 0);
        auto sdk = std::make_unique<LocalAnalyticsSdk>();
        // The pointer is taken before the SDK is moved into Analytics, which owns it from then on;
        // it must not be used after TearDown resets Analytics.
        sent = sdk.get();
        AnalyticsEnvironment env;
        env.prefs = &prefs;
        env.playerId = [] { return int64_t{5}; };
        env.gameEventSink = [this](const std::string& n, const std::string& k, const std::string& v)
        { gameEvents.push_back(n + "/" + k + "/" + v); };
        Analytics::Configure(env, std::move(sdk));

        ProcedureMenu::Options = {};
        // The automatic login does not answer by itself. Its callback is kept, so that a test
        // decides when the result arrives, or presses Play while it is still out.
        ProcedureMenu::Options.autoLogin = [this](std::function<void(TaskResult, const std::string&)> onResult)
        {
            loginResult = std::move(onResult);
            ++autoLogins;
        };
        // The press's login answers within the call, through the callback kept from the automatic
        // one. The menu therefore has to be entered before a press, or there is no callback to
        // call.
        ProcedureMenu::Options.manualLogin = [this]
        {
            ++manualLogins;
            if (manualAnswer) loginResult(*manualAnswer, "manual");
        };
        LoginServices s;
        s.config.levelConfigInit = [this]
        {
            ++loads;
            // With no answer set the load is counted but no ready event follows, as if the files
            // were still on their way.
            if (loadAnswer) Framework::Event().Fire(nullptr, LevelConfigReadyEventArgs::Create(*loadAnswer));
        };
        s.enterGame = [this](bool comic) { entered.push_back(comic); };
        LoginServices::Install(std::move(s));
        LoginModel::Instance().isOnlineMode = true;

        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureMenu>());
        // The menu is only registered here; it starts with the first Enter(), so a test can still
        // change the answers before that.
        Root().Procedure().Initialize(std::move(procedures));
    }
    void TearDown() override
    {
        // The framework goes first, while the menu's options, services and analytics are still in
        // place for whatever runs as it shuts down.
        FrameworkFixture::TearDown();
        ProcedureMenu::Options = {};
        Hud::MenuHooks::Set({});
        LoginServices::Reset();
        LoginModel::DestroyInstance();
        UserInfoModel::DestroyInstance();
        Analytics::ResetForTests();
        WallClock::ResetSource();
    }
    // Enters the menu (leaving it first when it is current, as a logout does).
    void Enter()
    {
        // Only the first entry can start the procedure; later ones have to change to it, which
        // makes the menu leave and enter again.
        if (Root().Procedure().CurrentProcedure() == nullptr)
            Root().Procedure().StartProcedure<ProcedureMenu>();
        else
            Root().Procedure().ChangeProcedure<ProcedureMenu>();
    }
    // The fixture never sets this hook itself, so call it only after Enter().
    void Press() { Hud::MenuHooks::Current().pressPlay(); }
    // Gives one property's values from the events of one name, in the order sent; events without
    // the property are skipped. Strings come back bare and other values as their JSON text, so a
    // number 1 and a string "1" both read as 1.
    std::vector<std::string> Sent(const std::string& name, const std::string& property)
    {
        std::vector<std::string> out;
        for (const LocalAnalyticsSdk::Sent& e : sent->events)
            if (e.eventName == name && e.properties.contains(property))
                out.push_back(e.properties[property].is_string() ? e.properties[property].get<std::string>()
                                                                 : e.properties[property].dump());
        return out;
    }

    Platform::PlayerPrefs prefs;
    LocalAnalyticsSdk* sent = nullptr;
    std::vector<std::string> gameEvents;
    // The callback of the latest automatic login; each new entry that logs in replaces it.
    std::function<void(TaskResult, const std::string&)> loginResult;
    std::optional<TaskResult> manualAnswer = TaskResult::Success; // none: the manual login stays out
    std::optional<bool> loadAnswer = true;                        // none: the level files stay silent
    int autoLogins = 0;
    int manualLogins = 0;
    int loads = 0;
    // One entry for each scene entered, holding the comic flag it was given.
    std::vector<bool> entered;
};

TEST_F(ProcedureMenuTest, TheDailyGameEventGoesOutOnceADay)
{
    Enter();
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"custom_loss/loading_game_step3/1"}));
    Enter(); // the menu again the same day (after a logout)
    EXPECT_EQ(gameEvents.size(), 1u);
    WallClock::SetFixed(DateTime::FromParts(2024, 3, 2, 10, 0, 0, 0, DateTimeKind::Utc), 0);
    Enter();
    EXPECT_EQ(gameEvents.size(), 2u) << "the next local day sends it again";
}

TEST_F(ProcedureMenuTest, ASuccessfulAutomaticLoginStartsTheLevelConfigurationAtOnce)
{
    Enter();
    ASSERT_EQ(autoLogins, 1);
    // Entering the menu alone loads nothing; the load waits for the login's result.
    EXPECT_EQ(loads, 0);
    loginResult(TaskResult::Success, {});
    Pump(3);
    EXPECT_EQ(loads, 1) << "the load starts before any press";
    EXPECT_TRUE(entered.empty()) << "no scene before Play";
    Press();
    EXPECT_EQ(manualLogins, 1);
    EXPECT_EQ(loads, 1) << "a finished load is not run again";
    EXPECT_EQ(entered, (std::vector<bool>{true})) << "the scene is chosen in the press's own call";
}

TEST_F(ProcedureMenuTest, PlayMakesTheLevelsThatFollowRealOnes)
{
    // A returning player reaches the town without the comic: the start panel's Play there
    // must send a begin request, not open the developer scene.
    Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::None;
    Enter();
    loginResult(TaskResult::Success, {});
    Pump(3);
    // A finished login leaves the type as it was; only the press changes it.
    EXPECT_EQ(Level::LevelHelperBridge::Instance().MatchGameType, Match::MatchSceneType::None);
    Press();
    EXPECT_EQ(Level::LevelHelperBridge::Instance().MatchGameType, Match::MatchSceneType::Game);
    // The fixture's TearDown does not cover this singleton, so the changed type is dropped here.
    Level::LevelHelperBridge::DestroyInstance();
}

TEST_F(ProcedureMenuTest, AFailedLoadIsRunAgainByTheNextPress)
{
    loadAnswer = false;
    Enter();
    loginResult(TaskResult::Success, {});
    Pump(3);
    ASSERT_EQ(loads, 1);
    EXPECT_TRUE(Logs().Contains("Load LevelConfig failed"));
    // The answer changes between the two loads: the first reports failure, the one started by the
    // press succeeds.
    loadAnswer = true;
    Press();
    Pump(3);
    EXPECT_EQ(loads, 2);
    // Two loads and two login results still open the scene only once.
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(ProcedureMenuTest, EveryLoginResultReportsTheNetworkAndAPressReportsHowItEnded)
{
    struct Case
    {
        const char* name;
        std::optional<TaskResult> autoResult; // none: still running when Play is pressed
        bool online;
        TaskResult manual;
        // One state for each login result, in order, so a failed automatic login and a good press
        // give "fail", "success".
        std::vector<std::string> network;
        std::string status;
        size_t scenes;
    };
    // The status depends on what was known at the press. A login that had already succeeded gives
    // online_normal; one that had failed or was still running makes the press count as a retry,
    // named by its outcome. Being offline overrides this with its own status, and the scene still
    // opens. A timeout is reported to the network event as a plain "fail" and opens no scene.
    const Case cases[] = {
        {.name = "logged in before the press",
         .autoResult = TaskResult::Success,
         .online = true,
         .manual = TaskResult::Success,
         .network = {"success", "success"},
         .status = "online_normal",
         .scenes = 1},
        {.name = "automatic login failed, the press retried",
         .autoResult = TaskResult::Fail,
         .online = true,
         .manual = TaskResult::Success,
         .network = {"fail", "success"},
         .status = "online_retry_success",
         .scenes = 1},
        {.name = "pressed while the login ran",
         .autoResult = std::nullopt,
         .online = true,
         .manual = TaskResult::Success,
         .network = {"success"},
         .status = "online_retry_success",
         .scenes = 1},
        {.name = "offline",
         .autoResult = TaskResult::Success,
         .online = false,
         .manual = TaskResult::Success,
         .network = {"success", "success"},
         .status = "offline",
         .scenes = 1},
        {.name = "the press's login failed",
         .autoResult = TaskResult::Fail,
         .online = true,
         .manual = TaskResult::Timeout,
         .network = {"fail", "fail"},
         .status = "online_retry_fail",
         .scenes = 0},
    };
    // One fixture serves all the cases, so the sent events and entered scenes are cleared each
    // time; the login and load counters keep growing and are not checked here.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sent->events.clear();
        entered.clear();
        LoginModel::Instance().isOnlineMode = c.online;
        // When the automatic login is still out, the press's own login is kept silent, so that the
        // single late result below is the only one reported.
        manualAnswer = c.autoResult ? std::optional<TaskResult>(c.manual) : std::nullopt;
        Enter();
        if (c.autoResult) loginResult(*c.autoResult, "auto");
        Pump(2);
        Press();
        // The running login ends after the press. This one result gives both the network state and
        // the click's end status.
        if (!c.autoResult) loginResult(c.manual, "graph");
        Pump(3);
        EXPECT_EQ(Sent("g_network", "g_network_state"), c.network);
        EXPECT_EQ(Sent("g_click_play", "g_click_start"), (std::vector<std::string>{"1"}));
        EXPECT_EQ(Sent("g_click_play", "g_click_status"), (std::vector<std::string>{c.status}));
        EXPECT_EQ(entered.size(), c.scenes);
    }
}
} // namespace
} // namespace Orvik
