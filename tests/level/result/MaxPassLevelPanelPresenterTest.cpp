/*
 * Opens MaxPassLevelPanel over replaced game hooks and checks its coin counter, cup text, winner
 * figure and way out. The hooks read the fixture's coins, difficulty and doubled, so a test sets
 * these before it opens the panel, and they write to the shared log that Logged() and the counts
 * look at. Leaving has two parts: guides, clearing and the final coin count happen at the press,
 * while the change to town follows some frames later and is dropped if the panel is closed first.
 */
#include "level/result/MaxPassLevelPanelPresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "level/result/PassLevelRules.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{

class MaxPassLevelPanelPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        seams.topLevel = 12;
        // With the bonus of 40 below, the counter starts at 1500 - 40 = 1460.
        coins = 1500;
        Screens().bonusCoin = [] { return 40; };
        Screens().leagueGaming = [] { return true; };
        Screens().leagueLevel = [] { return 7; }; // the won league level was pool index 5
        // Logs the index it is asked for, so a test can check that league level 7 leads to pool 5,
        // and returns whatever difficulty the test has set at that moment.
        Screens().leagueLevelDifficulty = [this](int index)
        {
            log.push_back("pool " + std::to_string(index));
            return difficulty;
        };
        Screens().leagueDouble = [this] { return doubled; };
        // The hard cup value "x3" is not a number on purpose, so that doubling it has to give an
        // empty text. A key that isn't listed reads as an empty string.
        Screens().basicValue = [](const std::string& key)
        {
            if (key == "level_start_tips_hard") return std::string("1001,30");
            if (key == "islandleague_normal") return std::string("3");
            if (key == "islandleague_hard") return std::string("x3");
            return std::string();
        };
        Screens().enableGuides = [this] { log.push_back("guides on"); };
        Screens().clearTemp = [this] { log.push_back("clear"); };
        Screens().loadingToTown = [this] { log.push_back("town"); };
        Screens().changeSceneToMenu = [this] { log.push_back("menu"); };
    }
    // Panels are closed and pumped before the base class tears down, so one that a test left open
    // doesn't reach that stage.
    void TearDown() override
    {
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    // The presenter is looked up again on each call, and the result may be null, so the tests
    // assert it before use. After the panel is closed a new call is needed.
    MaxPassLevelPanelPresenter* OpenPanel()
    {
        Open(UIName::MaxPassLevelPanel);
        return UI().GetUIPresenter<MaxPassLevelPanelPresenter>(UIName::MaxPassLevelPanel);
    }
    // Gives null if the view is of another type. The presenter is used without a check, so it must
    // not be null.
    GameMain::UGUI::MaxPassLevelPanel* View(MaxPassLevelPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::MaxPassLevelPanel*>(p->GetView());
    }
    // Frames and Pump() alternate, so work that a frame brings up is handled before the next one.
    // The 90 rounds are long enough for the leave step to reach "town".
    void Wait()
    {
        for (int i = 0; i < 90; ++i)
        {
            EngineFrames(1);
            Pump();
        }
    }

    // Returned by the difficulty hook; nullopt stands for a pool level without a known difficulty.
    std::optional<int> difficulty = 1;
    bool doubled = false;
};

TEST_F(MaxPassLevelPanelPresenterTest, ShowsCoinsAndCupsOfThePlayedPoolLevelAndLeavesOnce)
{
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Logged("pool 5"));
    EXPECT_EQ(v->Num->Text(), "40");
    EXPECT_EQ(v->CupNum->Text(), "3");
    EXPECT_EQ(v->GoldNum->Text(), "1460") << "the wallet before the level's coins";
    EXPECT_TRUE(v->ExitBtn->Interactable());
    v->ExitBtn->Press();
    // The second press must do nothing: the counts of "guides on", "clear" and "town" all stay at
    // 1.
    v->ExitBtn->Press();
    EXPECT_TRUE(panel->Leaving());
    // The counter jumps to the full balance at the press itself, before any frame runs.
    EXPECT_EQ(v->GoldNum->Text(), "1500");
    // Counted ahead of Wait(), which shows that these two steps run during the press and not with
    // the later scene change.
    EXPECT_EQ(std::count(log.begin(), log.end(), "guides on"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "clear"), 1);
    Wait();
    EXPECT_FALSE(UI().IsOpenView(UIName::MaxPassLevelPanel));
    EXPECT_EQ(std::count(log.begin(), log.end(), "town"), 1);
}

TEST_F(MaxPassLevelPanelPresenterTest, TheCupGlowsUnderTheCharacterHolder)
{
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    ASSERT_TRUE(v != nullptr && v->Star != nullptr);
    // A few frames let the effect appear under the holder before its children are counted.
    for (int i = 0; i < 5; ++i)
    {
        EngineFrames(1);
        Pump();
    }
    EXPECT_GE(v->Star->Object()->ChildCount(), 1);
    // The glow stays round the winner holding the cup.
    Platform::SceneObject* glow = v->Star->Object()->FindDeep("FullLevel/Effect_FullLevel_Cup/Effect_FullLevel_Cup");
    ASSERT_NE(glow, nullptr);
    ExpectEffectFits(*glow->GetComponent<Platform::ParticleSystem>(), DrawnSize(*v->Star->Object()));
}

TEST_F(MaxPassLevelPanelPresenterTest, CupTextFollowsDifficultyAndDoubling)
{
    // Difficulty 1 reads "3" and doubling makes it "6". Difficulties 0 and 3 and a missing one
    // give no cups. Difficulty 2 reads "x3", which can't be doubled, so the text is empty too. The
    // gold stays 1460 throughout, even for difficulty 2 with its "1001,30" extra.
    struct Case
    {
        std::optional<int> difficulty;
        bool doubled;
        std::string cups;
        std::string gold;
    } cases[] = {{.difficulty = 1, .doubled = false, .cups = "3", .gold = "1460"},
                 {.difficulty = 1, .doubled = true, .cups = "6", .gold = "1460"},
                 {.difficulty = 0, .doubled = true, .cups = "", .gold = "1460"},
                 {.difficulty = std::nullopt, .doubled = true, .cups = "", .gold = "1460"},
                 {.difficulty = 3, .doubled = false, .cups = "", .gold = "1460"},
                 {.difficulty = 2, .doubled = true, .cups = "", .gold = "1460"}};
    for (const Case& c : cases)
    {
        // Both fields are set before OpenPanel(), since the text is checked straight after
        // opening.
        difficulty = c.difficulty;
        doubled = c.doubled;
        MaxPassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(View(panel)->CupNum->Text(), c.cups) << c.difficulty.value_or(-1) << " " << c.doubled;
        EXPECT_EQ(View(panel)->GoldNum->Text(), c.gold) << c.difficulty.value_or(-1);
        UI().CloseUI(UIName::MaxPassLevelPanel);
        Pump();
    }
}

// The counter runs from the wallet before the win up to the balance with the level's coins: a
// hard level's extra coins are never granted, so they are not taken off, and a balance that
// does not hold the grant yet reads 0, never a negative number.
TEST_F(MaxPassLevelPanelPresenterTest, TheCoinCounterRunsFromTheOldWalletUpAndIsNeverNegative)
{
    // The start is the balance less 40, but at least 0: 1040 gives 1000, while 10 would give -30
    // and shows 0. After the press the counter shows the balance itself.
    struct Case
    {
        int64_t balance;
        std::string start;
        std::string landed;
    } cases[] = {{.balance = 40, .start = "0", .landed = "40"},
                 {.balance = 10, .start = "0", .landed = "10"},
                 {.balance = 0, .start = "0", .landed = "0"},
                 {.balance = 1040, .start = "1000", .landed = "1040"}};
    for (const Case& c : cases)
    {
        coins = c.balance;
        MaxPassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = View(panel);
        EXPECT_EQ(v->GoldNum->Text(), c.start) << c.balance;
        v->ExitBtn->Press();
        EXPECT_EQ(v->GoldNum->Text(), c.landed) << c.balance;
        UI().CloseUI(UIName::MaxPassLevelPanel);
        Pump();
    }
}

TEST_F(MaxPassLevelPanelPresenterTest, QuietSeamsStillOpenThePanelAndAClosedPanelLeavesNothing)
{
    // An empty std::function throws when called, so the panel has to check these hooks before use.
    // Without league data the cup text is blank, while the coins still show.
    Screens().leagueLevel = nullptr;
    Screens().leagueLevelDifficulty = nullptr;
    Screens().leagueDouble = nullptr;
    Screens().enableGuides = nullptr;
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(View(panel)->CupNum->Text(), "");
    EXPECT_EQ(View(panel)->GoldNum->Text(), "1460");
    panel->ExitGameScene();
    EXPECT_TRUE(panel->Leaving());
    // Closed after leaving has begun but before Wait(), so the pending change to town would have
    // had time to run if it had survived the close.
    UI().CloseUI(UIName::MaxPassLevelPanel);
    Pump();
    Wait();
    EXPECT_FALSE(Logged("town")) << "a closed panel's leave step is dropped";
}

// Plain functions, so no fixture or panel is needed. Only doubling needs a number: "x3" passes
// through unchanged when not doubled and becomes empty when doubled.
TEST(PassLevelRulesCups, MalformedCupValuesShowNone)
{
    EXPECT_EQ(PassLevelRules::CupText("3", true), "6");
    EXPECT_EQ(PassLevelRules::CupText("x3", true), "");
    EXPECT_EQ(PassLevelRules::CupText("x3", false), "x3");
    EXPECT_EQ(PassLevelRules::CupText("", true), "");
    EXPECT_EQ(PassLevelRules::LeagueCupKey(2), "islandleague_hard");
    EXPECT_EQ(PassLevelRules::LeagueCupKey(4), "");
}

// The league's winner stands in the star holder just above the panel, always in skin "2",
// appearing with its cake once and then idling with it.
TEST_F(MaxPassLevelPanelPresenterTest, TheWinnerStandsInTheStarHolderWithTheCake)
{
    // The winner's template is found through the manifest, so the content has to be loaded before
    // the panel opens.
    ASSERT_TRUE(Engine().Manifest().LoadFromRoots({ORVIK_CONTENT_DIR}));
    // Difficulty changes between the rounds while the expected skin and animations don't, which
    // shows that the figure doesn't depend on it.
    for (std::optional<int> d : {std::optional<int>(0), std::optional<int>(1), std::optional<int>()})
    {
        difficulty = d;
        MaxPassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        auto* v = View(panel);
        Platform::SceneObject* girl = panel->Girl();
        ASSERT_NE(girl, nullptr);
        EXPECT_EQ(girl->Name(), "MaxPassLevel");
        EXPECT_EQ(girl->Parent(), v->Star->Object());
        EXPECT_EQ(girl->Layer(), Platform::Layers::NameToLayer("Window"));
        EXPECT_FLOAT_EQ(girl->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(girl->LocalPosition().y, 0.0f);
        auto* skeleton = girl->GetComponent<Platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->Skin(), "2");
        // One above the panel's own order, so the figure is drawn in front of the panel.
        EXPECT_EQ(skeleton->SortingOrder(), PanelOrder(v->GetObject()) + 1);
        EXPECT_EQ(skeleton->CurrentAnimationName(), "appear_cake");
        // Advances 0.1 s past the end of the entrance, so that the idle animation has taken over
        // when it is checked.
        skeleton->Advance(skeleton->AnimationDuration("appear_cake") + 0.1f);
        EXPECT_EQ(skeleton->CurrentAnimationName(), "idle_cake");
        UI().CloseUI(UIName::MaxPassLevelPanel);
        Pump();
    }
}

TEST_F(MaxPassLevelPanelPresenterTest, AMissingWinnerTemplateIsLoggedAndThePanelWorksOn)
{
    // An empty manifest makes the template lookup fail.
    Engine().Manifest() = Platform::AssetManifest();
    // Created before the panel opens, because the error is logged during opening.
    Testing::LogCapture logs;
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Girl(), nullptr);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Level/MaxPassLevel"));
    // Leaving must work even with no figure: Girl() is null here.
    panel->ExitGameScene();
    EXPECT_TRUE(panel->Leaving());
}

} // namespace
} // namespace Orvik::Level
