// The league's town button faces by state, and the intro that plays once and lands on the button.

#include "liveops/ranked/league/FullLevelBtn.h"

#include "../../../ui/UIFixture.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "player/UserInfoModel.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using FullLevel::FullLevelModel;
using LevelType = FullLevelModel::LevelType;
// Round and clock values are in Unix seconds, while a record's EndTime is in milliseconds; Login
// below does that conversion.
constexpr int64_t Start = 1704067200;
constexpr int64_t Day = 86400;

// The fixture feeds the league model through its seams. The clock and top-level lambdas read the
// members now and top at the moment of the call, so a test steers the model by changing a member,
// without installing the seam again.
class FullLevelBtnTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(5);
        // The same id as the PlayerId of the row that Login builds, which makes that row the
        // player's own.
        UserInfoModel::Instance().Uid = 42;
        RegisterFullLevelPanels();
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        // Reset first, so no seam set by an earlier test remains; s is a reference, so the lines
        // below write straight into the live seams.
        s = {};
        s.deviceUtcSeconds = [this] { return now; };
        s.serverSeconds = [this] { return now; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [this] { return top; };
        // With 100 configured levels, a top level of 101 lets the league open and 50 does not; the
        // cases of the first test rely on both.
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            FullLevel::LeagueTables t;
            // One round of 28 days. The default now, one day after Start, falls inside it, and
            // Start + 29 days falls after it.
            t.rounds = {{1, Start, Start + 28 * Day}};
            t.rankRewards = {{1, {{1001, 500}}}};
            return t;
        };
        // A refresh fails at once, so no answer replaces the record a test handed over in Login.
        s.sendGetData = [](const auto&, auto, auto failed) { failed(-1); };
        // Dropped once the seams are in place, so the next Instance() call builds a model that
        // starts with them.
        FullLevelModel::DestroyInstance();
    }
    void TearDown() override
    {
        // The model goes before its seams. The seams hold lambdas that capture this fixture, so
        // they must be emptied before the fixture itself is gone.
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    // A joined round (id 1) or none (-1); endDays 0: no end yet.
    void Login(int id, int endDays, int state)
    {
        Communication::IslandLeagueDataRef d;
        d.Id = id;
        d.State = state;
        // For endDays 28 this is (1704067200 + 2419200) * 1000 = 1706486400000 ms. Zero stays zero
        // instead of becoming the round's start.
        d.EndTime = endDays == 0 ? 0 : (Start + endDays * Day) * 1000;
        Communication::RankUserDataRef me;
        me.PlayerId = 42;
        me.Score = 10;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
    }

    // Frames of the frame clock (tweens and timers), 1/60 s each.
    void Frames(int n)
    {
        // Pump and the engine step alternate, so a wait runs as n small frames and not as one long
        // step; 60 calls make one second.
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }

    // These defaults stand for a player past the authored levels, one day into the round. Change
    // them before Login if the record has to be judged by the new values.
    int64_t now = Start + Day;
    int top = 101;
};

// Each row builds a fresh model, sets the intro flag, the clock and the top level, logs in, and
// then compares what a new button reports. The league state alone does not settle the face: the
// first two rows are both Open and differ just in the intro flag, which decides whether the button
// is shown.
TEST_F(FullLevelBtnTest, FacesFollowTheLeagueState)
{
    struct Case
    {
        const char* name;
        int topLevel;
        int leagueId, endDays, recordState; // the league record at login
        bool introSeen;
        int64_t now;
        LevelType state;
        bool shown, timeShown, claimShown, timerRunning;
    };
    // In these rows the timer runs exactly when the button is shown, even in the faces without a
    // countdown. Reward comes from the clock passing the end (day 29 of 28) with recordState 0,
    // Finish from recordState 1 while time is still left.
    const Case cases[] = {
        {.name = "open, intro to come",
         .topLevel = 101,
         .leagueId = -1,
         .endDays = 0,
         .recordState = 0,
         .introSeen = false,
         .now = Start + Day,
         .state = LevelType::Open,
         .shown = false,
         .timeShown = false,
         .claimShown = false,
         .timerRunning = false},
        {.name = "open, intro seen",
         .topLevel = 101,
         .leagueId = -1,
         .endDays = 0,
         .recordState = 0,
         .introSeen = true,
         .now = Start + Day,
         .state = LevelType::Open,
         .shown = true,
         .timeShown = false,
         .claimShown = false,
         .timerRunning = true},
        {.name = "gaming",
         .topLevel = 101,
         .leagueId = 1,
         .endDays = 28,
         .recordState = 0,
         .introSeen = false,
         .now = Start + Day,
         .state = LevelType::Gaming,
         .shown = true,
         .timeShown = true,
         .claimShown = false,
         .timerRunning = true},
        {.name = "reward",
         .topLevel = 101,
         .leagueId = 1,
         .endDays = 28,
         .recordState = 0,
         .introSeen = true,
         .now = Start + 29 * Day,
         .state = LevelType::Reward,
         .shown = true,
         .timeShown = false,
         .claimShown = true,
         .timerRunning = true},
        {.name = "finish",
         .topLevel = 101,
         .leagueId = 1,
         .endDays = 28,
         .recordState = 1,
         .introSeen = true,
         .now = Start + 2 * Day,
         .state = LevelType::Finish,
         .shown = false,
         .timeShown = false,
         .claimShown = false,
         .timerRunning = false},
        {.name = "levels left",
         .topLevel = 50,
         .leagueId = -1,
         .endDays = 0,
         .recordState = 0,
         .introSeen = false,
         .now = Start + Day,
         .state = LevelType::None,
         .shown = false,
         .timeShown = false,
         .claimShown = false,
         .timerRunning = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FullLevelModel::DestroyInstance();
        // The flag outlives the model, so it is removed before each row; otherwise the gaming row
        // would inherit it from the row before.
        Framework::Setting().RemoveSetting(FullLevelModel::_IslandLeagueStart);
        if (c.introSeen) Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
        top = c.topLevel;
        now = c.now;
        // The clock and top level are set above because this call builds the new model and hands
        // it the record. Id -1 with no end means the player has not joined.
        Login(c.leagueId, c.endDays, c.recordState);
        // A wrong state ends the test here, since the face checks below would then compare against
        // the wrong row.
        ASSERT_EQ(FullLevelModel::Instance().CurrentState(), c.state);
        FullLevelBtn button;
        // Without a node the button still works out its face, so the getters are enough to check
        // it.
        button.Init(nullptr);
        EXPECT_EQ(button.Shown(), c.shown);
        EXPECT_EQ(button.TimeShown(), c.timeShown);
        EXPECT_EQ(button.ClaimShown(), c.claimShown);
        EXPECT_EQ(button.TimerRunning(), c.timerRunning);
        if (c.timeShown) EXPECT_NE(button.TimeText(), "General.Event.Ended");
        if (c.claimShown) EXPECT_EQ(button.TimeText(), "General.Event.Ended");
        // A re-check (the town screen opening again) keeps one timer, never adds one.
        button.CheckFullLevelBtn();
        EXPECT_EQ(button.TimerRunning(), c.timerRunning);
        // Release stops the timer and clears Current(). The button is a local of this loop turn,
        // so neither may still refer to it when the next row starts.
        button.Release();
        EXPECT_FALSE(button.TimerRunning());
        EXPECT_EQ(FullLevelBtn::Current(), nullptr);
    }
}

// Follows the order hidden button, open intro, flight, bounce, running timer. The frame counts are
// picked around the two durations: 30 frames are 0.5 s, before the landing at 1.3 s, and 90 frames
// are 1.5 s, after it.
TEST_F(FullLevelBtnTest, TheIntroPlaysOnceAndLandsOnTheButton)
{
    Framework::Setting().RemoveSetting(FullLevelModel::_IslandLeagueStart);
    // Not joined while the round is open gives the Open state, and with the flag removed the intro
    // is still due.
    Login(-1, 0, 0);
    FullLevelModel& m = FullLevelModel::Instance();
    ASSERT_TRUE(m.CheckFullLevelStart());
    Platform::SceneObject* node = Engine().CreateObject("FullLevelBtn");
    node->SetPosition({300, -500, 0});
    FullLevelBtn button;
    button.Init(node);
    // The round is open, but the button stays hidden until the intro has delivered it.
    EXPECT_FALSE(button.Shown());

    Open(UIName::FullLevelStartAnim);
    // The pointer is used just up to the start of the flight, because the view closes once the
    // picture has landed.
    auto* intro = Framework::UGUI().GetUIPresenter<FullLevelStartAnimPresenter>(UIName::FullLevelStartAnim);
    ASSERT_NE(intro, nullptr);
    // Marked as soon as it opens: the pop-up check does not queue it again.
    EXPECT_TRUE(Framework::Setting().HasSetting(FullLevelModel::_IslandLeagueStart));
    EXPECT_FALSE(m.CheckFullLevelStart());
    // The flag settles whether the intro is due; it does not move the league out of Open.
    EXPECT_EQ(m.CurrentState(), LevelType::Open);

    intro->isClickExit = true; // as after a first tap: another does nothing
    intro->Exit();
    EXPECT_FALSE(button.Shown());
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::FullLevelStartAnim));

    intro->isClickExit = false;
    intro->Exit();
    // The picture flies onto the button in 1.3 s; the button shows once it has landed.
    EXPECT_TRUE(intro->Flying());
    EXPECT_FALSE(button.Shown());
    // 0.5 s of the 1.3 s flight: the intro must still be open and the button hidden.
    Frames(30);
    EXPECT_TRUE(Framework::UGUI().IsOpenView(UIName::FullLevelStartAnim));
    EXPECT_FALSE(button.Shown());
    // Now 1.5 s in total, about 0.2 s past the landing, so the 0.8 s bounce is still under way for
    // the checks below.
    Frames(60);
    Settle();
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::FullLevelStartAnim));
    EXPECT_TRUE(button.Shown());
    // Then the button squashes and settles in 0.8 s before its time face starts.
    EXPECT_TRUE(button.Bouncing());
    EXPECT_FALSE(button.TimerRunning());
    // One more second outlasts what is left of the bounce; the timer may start after that.
    Frames(60);
    EXPECT_FALSE(button.Bouncing());
    EXPECT_TRUE(button.TimerRunning());
    // The bounce scales the node, so it has to end at 1 on both axes; the tolerance allows for
    // float rounding.
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(node->LocalScale().y, 1.0f, 1e-4f);
    button.Release();
}
TEST_F(FullLevelBtnTest, LandedCupsBounceTheButtonBackToItsSize)
{
    Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
    // A joined round with time left gives the Gaming face, so the button is already shown when the
    // cups land.
    Login(1, 28, 0);
    Platform::SceneObject* node = Engine().CreateObject("FullLevelBtn");
    FullLevelBtn button;
    button.Init(node);
    button.PlayCupBounce();
    Frames(4); // 0.066 s: past the first squeeze to 0.85
    // The limit lies between the full size and the 0.85 squeeze, so the check proves the button
    // shrank without depending on the exact point of the curve.
    EXPECT_LT(node->LocalScale().x, 0.95f);
    Frames(60);
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4f);
    button.Release();
}

// Each shown face keeps the title's letters whole inside the button, on one line over a pill, and
// clear of the cup and of the pill.
TEST_F(FullLevelBtnTest, TheTitleStandsClearOfTheCupAndThePillInEachFace)
{
    struct Case
    {
        const char* name;
        int leagueId, endDays;
        int64_t now;
        LevelType state;
    };
    const Case cases[] = {
        {"open", -1, 0, Start + Day, LevelType::Open},
        {"gaming", 1, 28, Start + Day, LevelType::Gaming},
        {"reward", 1, 28, Start + 29 * Day, LevelType::Reward},
    };
    // Without the flag the open case would keep its button hidden and fail the Shown() assertion.
    Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/FullLevelBtn.prefab");
    ASSERT_NE(layout, nullptr);
    // Built once and shared by the three cases, so each Init has to set up its face on a node that
    // has already carried another one.
    Platform::SceneObject* node = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    auto* prefab =
        dynamic_cast<GameMain::UGUI::FullLevelBtnPrefab*>(TemplateRegistry::Instance().Attach(*node, "FullLevelBtn"));
    ASSERT_TRUE(prefab != nullptr && prefab->FullLevelBtnText != nullptr);
    // A part's rectangle in the button's own space (every part hangs off its middle).
    struct Box
    {
        float l, b, r, t;
        // Strict comparisons: boxes that share just an edge do not meet. With r = 10 on one and l
        // = 10 on the other, l < o.r fails.
        bool Meets(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
        // Edges count as inside here, so letters may reach the border of the button.
        bool Within(const Box& o) const { return l >= o.l && b >= o.b && r <= o.r && t <= o.t; }
    };
    // Takes the anchored position as the centre and the size delta as the full size: a part at
    // (100, 20) of size (40, 10) becomes l 80, b 15, r 120, t 25. This holds for parts anchored
    // and pivoted at the middle.
    auto rectOf = [](const auto* part)
    {
        // The word template is required because the type of part depends on the generic lambda's
        // argument.
        const auto* rect = part->Object()->template GetComponent<Platform::RectTransform>();
        const Platform::Vector2 at = rect->AnchoredPosition(), half = rect->SizeDelta() * 0.5f;
        return Box{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FullLevelModel::DestroyInstance();
        now = c.now;
        Login(c.leagueId, c.endDays, 0);
        ASSERT_EQ(FullLevelModel::Instance().CurrentState(), c.state);
        FullLevelBtn button;
        button.Init(node);
        ASSERT_TRUE(button.Shown());
        auto* title = prefab->FullLevelBtnText->Object()->GetComponent<Platform::RichText>();
        ASSERT_NE(title, nullptr);
        // Set after Init, so the text written for the face cannot replace it before it is
        // measured.
        title->SetText("Island League"); // the longer of the title's words, whatever the fixture's language
        // Bounds and line count describe the laid-out text, so the layout is forced now and not
        // left to a later frame.
        title->ForceMeshUpdate();
        const Platform::Vector2 middle =
            prefab->FullLevelBtnText->Object()->GetComponent<Platform::RectTransform>()->AnchoredPosition();
        // The bounds are relative to the title's own middle, so that middle is added to bring them
        // into the space rectOf uses. The letters are measured, not the title's rectangle, whose
        // blank margins may overlap other parts.
        const Box letters{middle.x + title->BoundsMin().x, middle.y + title->BoundsMin().y,
                          middle.x + title->BoundsMax().x, middle.y + title->BoundsMax().y};
        EXPECT_TRUE(letters.Within(rectOf(prefab->FullLevelBtnBg)));
        EXPECT_FALSE(letters.Meets(rectOf(prefab->FullLevelIcon)));
        // The open face has no pill below the title, so there the title may take more than one
        // line.
        if (button.TimeShown() || button.ClaimShown()) EXPECT_EQ(title->LineCount(), 1);
        if (button.TimeShown()) EXPECT_FALSE(letters.Meets(rectOf(prefab->FullLevelTimeBg)));
        if (button.ClaimShown()) EXPECT_FALSE(letters.Meets(rectOf(prefab->FullLevelRewardBtn)));
        button.Release();
    }
    // Destroyed after the loop, when the last button has been released from the node.
    Engine().Destroy(node);
}

TEST_F(FullLevelBtnTest, TheTownsPlayRestyleLeavesAShownLeagueButtonInPlace)
{
    Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
    Login(1, 28, 0);
    ASSERT_EQ(FullLevelModel::Instance().CurrentState(), LevelType::Gaming);
    // Both registrations come before Open, so the town screen finds its panels and the league
    // button when it is built.
    Hud::RegisterHudPanels();
    RegisterFullLevelBtn();
    Hud::TownHudHooks hooks;
    // The league model gets its count from its seams and the town from its own hooks; both are
    // given 100 levels so that the two sides agree.
    hooks.levelCount = [] { return 100; };
    Hud::TownHudHooks::Set(hooks);
    UserInfoModel::Instance().TopLevel = 101;
    Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    auto* town = Framework::UGUI().GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI);
    ASSERT_TRUE(town != nullptr && town->View() != nullptr);
    GameMain::UGUI::TownMainUI* view = town->View();
    // A missing part counts as not shown: a missing league button fails the test, while a missing
    // Play face is accepted.
    auto shown = [](auto* c) { return c != nullptr && c->Object()->ActiveSelf(); };
    // Opening the town must have created the button; the calls through Current() below depend on
    // it.
    ASSERT_NE(FullLevelBtn::Current(), nullptr);
    // The button's own check and the town's restyle, in both orders.
    for (int round = 0; round < 2; ++round)
    {
        // Round 0 restyles after the check made while the town opened; round 1 restyles and then
        // lets the button check again. The league button must hold the place either way.
        if (round == 0)
            town->CheckBtnPlay();
        else
        {
            town->CheckBtnPlay();
            FullLevelBtn::Current()->CheckFullLevelBtn();
        }
        EXPECT_TRUE(shown(view->FullLevelBtn)) << round;
        EXPECT_FALSE(shown(view->Green) || shown(view->Red) || shown(view->Purple)) << round;
    }
    // Once the button gives the place back, the restyle shows the Play faces again.
    FullLevelBtn::Current()->RestoreBtn();
    // The restyle runs after RestoreBtn, because as long as the league button holds the place the
    // restyle leaves it there.
    town->CheckBtnPlay();
    EXPECT_FALSE(shown(view->FullLevelBtn));
    // The hooks are shared by the whole process, so they are emptied for the tests that follow.
    Hud::TownHudHooks::Set({});
}
} // namespace
} // namespace Orvik
