/*
 * Opens the panel shown after a passed level on stubbed screen seams and reads back the texts of
 * its view. The fixture fixes the coins, the bonus and the config strings, so every expected
 * amount can be worked out from SetUp. Seams that have an effect add a line to a log, and the
 * tests count those lines to see what leaving the panel did and how often. Frames are driven by
 * hand with EngineFrames and Pump, because the last part of leaving is delayed.
 */
#include "level/fail/MaxPassLevelPanelPresenter.h"

#include "level/fail/PassLevelRules.h"
#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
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
        coins = 1500;
        Screens().bonusCoin = [] { return 40; };
        Screens().leagueGaming = [] { return true; };
        Screens().leagueLevel = [] { return 7; }; // the won league level was pool index 5
        // The index is logged so that a test can tell which pool entry was asked for: league level
        // 7 must ask for index 5. The member is read at call time, so a test may change difficulty
        // between two openings.
        Screens().leagueLevelDifficulty = [this](int index)
        {
            log.push_back("pool " + std::to_string(index));
            return difficulty;
        };
        Screens().leagueDouble = [this] { return doubled; };
        // Keys not listed give an empty string. The hard cup value x3 is not a plain number, which
        // is what makes it impossible to double.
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
    void TearDown() override
    {
        // Panels go first, while everything the base fixture set up is still in place.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    MaxPassLevelPanelPresenter* OpenPanel()
    {
        Open(UIName::MaxPassLevelPanel);
        return UI().GetUIPresenter<MaxPassLevelPanelPresenter>(UIName::MaxPassLevelPanel);
    }
    GameMain::UGUI::MaxPassLevelPanel* View(MaxPassLevelPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::MaxPassLevelPanel*>(p->GetView());
    }
    // Ninety frames are enough to outlast the delayed leave step of the panel.
    void Wait()
    {
        for (int i = 0; i < 90; ++i)
        {
            EngineFrames(1);
            Pump();
        }
    }

    std::optional<int> difficulty = 1;
    bool doubled = false;
};

// On opening, 1500 coins less the bonus of 40 and the hard extra of 30 show as 1430; pressing exit
// brings the text to the full 1500. The second press meets a panel that is already leaving, so its
// effects are logged once. The town is loaded after the delay, hence the Wait before that count.
TEST_F(MaxPassLevelPanelPresenterTest, ShowsCoinsAndCupsOfThePlayedPoolLevelAndLeavesOnce)
{
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto* v = View(panel);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Logged("pool 5"));
    EXPECT_EQ(v->Num->Text(), "40");
    EXPECT_EQ(v->CupNum->Text(), "3");
    EXPECT_EQ(v->GoldNum->Text(), "1430") << "coins minus the bonus and the hard extra";
    EXPECT_TRUE(v->ExitBtn->Interactable());
    v->ExitBtn->Press();
    v->ExitBtn->Press();
    EXPECT_TRUE(panel->Leaving());
    EXPECT_EQ(v->GoldNum->Text(), "1500");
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
    for (int i = 0; i < 5; ++i)
    {
        EngineFrames(1);
        Pump();
    }
    EXPECT_GE(v->Star->Object()->ChildCount(), 1);
}

TEST_F(MaxPassLevelPanelPresenterTest, CupTextFollowsDifficultyAndDoubling)
{
    // Difficulty 1 uses the cup value 3, doubled to 6, and also takes the hard extra off the gold.
    // The other rows lose just the bonus: 1500 - 40 = 1460. Difficulty 2 has the value x3, which
    // cannot be doubled, so no cups are shown.
    struct Case
    {
        std::optional<int> difficulty;
        bool doubled;
        std::string cups;
        std::string gold;
    } cases[] = {{1, false, "3", "1430"},          {1, true, "6", "1430"}, {0, true, "", "1460"},
                 {std::nullopt, true, "", "1460"}, {3, false, "", "1460"}, {2, true, "", "1460"}};
    for (const Case& c : cases)
    {
        difficulty = c.difficulty;
        doubled = c.doubled;
        MaxPassLevelPanelPresenter* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(View(panel)->CupNum->Text(), c.cups) << c.difficulty.value_or(-1) << " " << c.doubled;
        EXPECT_EQ(View(panel)->GoldNum->Text(), c.gold) << c.difficulty.value_or(-1);
        // Closed in each round, so that the next one opens the panel afresh with the new
        // difficulty and doubling.
        UI().CloseUI(UIName::MaxPassLevelPanel);
        Pump();
    }
}

TEST_F(MaxPassLevelPanelPresenterTest, QuietSeamsStillOpenThePanelAndAClosedPanelLeavesNothing)
{
    // Without a league level there is no difficulty to look up, so neither cups nor the hard extra
    // of 30 appear.
    Screens().leagueLevel = nullptr;
    Screens().leagueLevelDifficulty = nullptr;
    Screens().leagueDouble = nullptr;
    Screens().enableGuides = nullptr;
    MaxPassLevelPanelPresenter* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(View(panel)->CupNum->Text(), "");
    EXPECT_EQ(View(panel)->GoldNum->Text(), "1460");
    // Leaving has begun but its delay is not over when the panel closes, so the pending step must
    // not run any more.
    panel->ExitGameScene();
    EXPECT_TRUE(panel->Leaving());
    UI().CloseUI(UIName::MaxPassLevelPanel);
    Pump();
    Wait();
    EXPECT_FALSE(Logged("town")) << "a closed panel's leave step is dropped";
}

TEST(PassLevelRulesCups, MalformedCupValuesShowNone)
{
    // Doubling needs a value that is a number as a whole. Without doubling the text is passed
    // through unparsed, which is why x3 survives there.
    EXPECT_EQ(PassLevelRules::CupText("3", true), "6");
    EXPECT_EQ(PassLevelRules::CupText("x3", true), "");
    EXPECT_EQ(PassLevelRules::CupText("x3", false), "x3");
    EXPECT_EQ(PassLevelRules::CupText("", true), "");
    EXPECT_EQ(PassLevelRules::LeagueCupKey(2), "islandleague_hard");
    EXPECT_EQ(PassLevelRules::LeagueCupKey(4), "");
}

} // namespace
} // namespace Orvik::Level
