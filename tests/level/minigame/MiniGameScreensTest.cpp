/*
 * Checks the mini game's rules with plain values and no UI. The HUD rules take goal totals and
 * collected counts and keep the text, bar width and check mark of each counter. The start panel
 * rules take a row and a set of hooks; the hooks write to a log, so the tests can compare the
 * exact order of steps. Skip requests go through MiniGameModel to a sender that answers at once,
 * while the answer to Play is kept in pending until a test runs it.
 */
#include "level/minigame/MiniGameStartRules.h"
#include "level/minigame/MiniGameViewRules.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::Level;
using Orvik::MiniGameModel;
using Orvik::MiniGameRow;
using Orvik::Communication::MiniGameRequestBean;
using Orvik::Constant::LevelTargetType;

constexpr LevelTargetType Red = LevelTargetType::BaseRed;
constexpr LevelTargetType Yellow = LevelTargetType::BaseYellow;
constexpr LevelTargetType Blue = LevelTargetType::BaseBlue;

TEST(MiniGameViewRules, CellsCountCollectedCakesUpToTheTotal)
{
    MiniGameViewRules hud;
    // Green is not one of the three counters, so its goal of 4 is dropped, while Yellow gets a
    // cell although it has no goal. The 200 is the width of a full bar.
    hud.InitData({{Red, 12}, {LevelTargetType::BaseGreen, 4}, {Blue, 8}}, 200.0f);
    ASSERT_EQ(hud.CellOrder(), (std::vector<LevelTargetType>{Red, Yellow, Blue}));
    EXPECT_EQ(hud.Cells().at(Red).num, "0/12");
    EXPECT_EQ(hud.Cells().at(Yellow).num, "0/0");
    EXPECT_EQ(hud.Cells().at(Blue).num, "0/8");

    struct Step
    {
        LevelTargetType type;
        int count;
        std::string numText;
        float barWidth;
        bool checkSound; // the check mark and its sound
    };
    // Counts add up from step to step, so the order matters. 5 of 12 gives a bar of 200 * 5 / 12,
    // about 83.3; 9 more would make 14, which is held at 12 and a full bar of 200.
    const Step steps[] = {
        {.type = Red, .count = 5, .numText = "5/12", .barWidth = 200.0f * 5 / 12, .checkSound = false},
        // a full refresh changes nothing
        {.type = Red, .count = -1, .numText = "5/12", .barWidth = 200.0f * 5 / 12, .checkSound = false},
        {.type = Red, .count = 9, .numText = "12/12", .barWidth = 200.0f, .checkSound = true},
        // the check mark and its sound play once
        {.type = Red, .count = 3, .numText = "12/12", .barWidth = 200.0f, .checkSound = false},
        // no goal: no division, no check
        {.type = Yellow, .count = 2, .numText = "0/0", .barWidth = 0.0f, .checkSound = false},
        {.type = LevelTargetType::BaseGreen, .count = 3, .numText = "", .barWidth = 0.0f, .checkSound = false},
    };
    for (const Step& s : steps)
    {
        const auto change = hud.OnUpdateTargets(s.type, s.count);
        EXPECT_EQ(change.sound55, s.checkSound) << s.numText;
        // Green has no cell, and at() would throw. For that step the sound flag is the one thing
        // checked, and its numText is unused beyond the failure message.
        if (!hud.Cells().count(s.type)) continue;
        EXPECT_EQ(hud.Cells().at(s.type).num, s.numText);
        EXPECT_FLOAT_EQ(hud.Cells().at(s.type).barWidth, s.barWidth);
    }
}

TEST(MiniGameViewRules, IconPositionsAndTheQuitButton)
{
    MiniGameViewRules hud;
    hud.InitData({{Red, 3}}, 100.0f);
    // The z of 4 is replaced by 10 on reading while x is kept. Blue has no recorded position and
    // answers with zeros instead of failing.
    hud.SetIconPos(Red, {1.5f, -2.0f, 4.0f});
    EXPECT_FLOAT_EQ(hud.GetTargetPos(Red).z, 10.0f);
    EXPECT_FLOAT_EQ(hud.GetTargetPos(Red).x, 1.5f);
    EXPECT_FLOAT_EQ(hud.GetTargetPos(Blue).x, 0.0f);
    hud.OnClose();
    EXPECT_FLOAT_EQ(hud.GetTargetPos(Red).z, 0.0f);

    // The first press is accepted and a repeat is refused, so a double tap can't quit twice.
    EXPECT_TRUE(hud.QuitBtnClick());
    EXPECT_FALSE(hud.QuitBtnClick());
    // Starts with sound off and music on. A click returns the new state, so sound gives true and
    // music gives false.
    hud.InitBtnUI(false, true);
    EXPECT_TRUE(hud.SoundBtnClick());
    EXPECT_FALSE(hud.MusicBtnClick());
    EXPECT_EQ(CookTargetToSprite().at(Yellow).IconPath, "Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_09.png");
}

TEST(MiniGameStartPanel, RewardTextTakesTheFirstEntry)
{
    // Further amounts are ignored, and an empty list gives "+0" instead of reading a missing first
    // entry.
    EXPECT_EQ(StartPanelRewardText({300, 2}), "+300");
    EXPECT_EQ(StartPanelRewardText({}), "+0");
}

// Holds the hooks and the flags that steer them. The lambdas read the flags when called, so a test
// can change an answer between two clicks on the same panel.
class MiniGameStartRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Destroyed before use, so that Instance() below starts a new model with nothing left from
        // an earlier test.
        MiniGameModel::DestroyInstance();
        Orvik::MiniGameSources sources;
        sources.send = [this](const MiniGameRequestBean& r, std::function<void()> ok, std::function<void(int)> failed)
        {
            // Recorded before the answer, so refused requests count in sent too.
            sent.push_back(r);
            if (refuse)
                failed(1);
            else
                ok();
        };
        MiniGameModel::Instance().Configure(std::move(sources));
        hooks.needWaitingDownload = [this] { return downloading; };
        hooks.openResourceUpdatePanel = [this] { log.push_back("update panel"); };
        hooks.isEnterGame = [this] { return inLevel; };
        hooks.sendEnterGame = [this](bool changeScene, std::function<void()> action)
        {
            log.push_back(changeScene ? "begin with curtain" : "begin in place");
            pending = std::move(action);
        };
        hooks.refreshMatchGame = [this] { log.push_back("restart"); };
        hooks.track = [this](const char* a) { log.push_back(a); };
        hooks.close = [this] { log.push_back("closed"); };
    }
    void TearDown() override { MiniGameModel::DestroyInstance(); }
    // Makes new rules on each call, so a case doesn't inherit a panel that is already closed. The
    // id 7 is looked for later in the request sent.
    MiniGameStartRules Panel()
    {
        MiniGameRow row;
        row.Id = 7;
        return MiniGameStartRules(row, hooks);
    }

    MiniGameStartRules::Hooks hooks;
    std::vector<std::string> log;
    std::vector<MiniGameRequestBean> sent;
    std::function<void()> pending;
    bool downloading = false;
    bool inLevel = false;
    bool refuse = false;
};

TEST_F(MiniGameStartRulesTest, PlayClosesAtOnceAndRestartsInPlaceOnlyInALevel)
{
    struct Case
    {
        bool inLevel;
        std::vector<std::string> expected;
    };
    // Begin is sent before the panel closes, and "restart" can come only from running pending,
    // which is why it stands last. Outside a level the answer adds nothing to the log.
    const Case cases[] = {
        {false, {"enterMain", "begin with curtain", "closeMain", "closed", "clickMainPlay"}},
        {true, {"enterMain", "begin in place", "closeMain", "closed", "clickMainPlay", "restart"}},
    };
    for (const Case& c : cases)
    {
        log.clear();
        inLevel = c.inLevel;
        auto panel = Panel();
        panel.PlayGame();
        ASSERT_TRUE(pending);
        pending();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MiniGameStartRulesTest, PlayWaitsForADownloadAndSkipClosesOnlyWhenAccepted)
{
    // A pending download ends Play after the update panel: no begin is sent and the start panel
    // isn't closed.
    downloading = true;
    auto panel = Panel();
    panel.PlayGame();
    EXPECT_EQ(log, (std::vector<std::string>{"enterMain", "update panel"}));

    log.clear();
    refuse = true;
    // The same panel is refused and then accepted, so a refusal must leave it usable. The download
    // flag is still on, which shows that Skip doesn't wait for it.
    panel.SkipGame();
    EXPECT_EQ(log, (std::vector<std::string>{"clickMainSkip"}));
    refuse = false;
    panel.SkipGame();
    EXPECT_EQ(log, (std::vector<std::string>{"clickMainSkip", "clickMainSkip", "closeMain", "closed"}));
    // Both skips were sent, the refused one included. The assert also guards the index 1 below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Status, 1);
    EXPECT_EQ(sent[1].Id, 7);
}

} // namespace
