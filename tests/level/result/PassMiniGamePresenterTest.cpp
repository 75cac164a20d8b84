/*
 * Tests the panel shown after a won mini game: it first shows the wallet without the reward,
 * brings it up to the full sum at the exit tap and leaves once, for the town or the menu. The
 * fixture's seams read fields that each case sets before opening, and record the scene changes in
 * the log. A second test looks at the drawn pictures and checks by their place and size that the
 * cake stands in the middle of the rays.
 */
#include "level/result/PassMiniGamePresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/UiDump.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{

class PassMiniGamePresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        coins = 2000;
        Screens().miniGameReward = [this] { return reward; };
        Screens().loadingToTown = [this] { log.push_back("town"); };
        Screens().changeSceneToMenu = [this] { log.push_back("menu"); };
        Screens().clearTemp = [this] { log.push_back("clear"); };
    }
    void TearDown() override
    {
        // Closes what a test left open, such as the panel of the rays test, before the base takes
        // down the rest.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    void Wait()
    {
        for (int i = 0; i < 90; ++i)
        {
            EngineFrames(1);
            Pump();
        }
    }

    // Empty means that no reward is known; the panel then shows "0" and takes nothing off the
    // wallet.
    std::optional<int> reward = 150;
};

TEST_F(PassMiniGamePresenterTest, ShowsTheRewardAndLeavesOnceByTheSceneType)
{
    // The wallet holds 2000 with the reward already in it, so a reward of 150 shows 2000 - 150 =
    // 1850 until the exit is tapped.
    struct Case
    {
        bool gameScene;
        std::optional<int> reward;
        const char* gold;
        const char* num;
        const char* leave; // the scene it leaves for
    } cases[] = {{.gameScene = true, .reward = 150, .gold = "1850", .num = "150", .leave = "town"},
                 {.gameScene = false, .reward = 150, .gold = "1850", .num = "150", .leave = "menu"},
                 {.gameScene = true, .reward = std::nullopt, .gold = "2000", .num = "0", .leave = "town"}};
    for (const Case& c : cases)
    {
        log.clear();
        seams.gameScene = c.gameScene;
        reward = c.reward;
        Open(UIName::PassMiniGame);
        auto* panel = UI().GetUIPresenter<PassMiniGamePresenter>(UIName::PassMiniGame);
        ASSERT_NE(panel, nullptr);
        auto* v = dynamic_cast<GameMain::UGUI::PassMiniGame*>(panel->GetView());
        EXPECT_EQ(v->GoldNum->Text(), c.gold);
        EXPECT_EQ(v->Num->Text(), c.num);
        // Tapped twice on purpose: the count of 1 below would be 2 if the second tap left again.
        panel->ExitBtnClick();
        panel->ExitBtnClick();
        EXPECT_TRUE(panel->Leaving());
        EXPECT_FALSE(v->ExitBtn->Interactable());
        EXPECT_EQ(v->GoldNum->Text(), "2000");
        // Lets the leave step finish; the panel is gone afterwards, so the next case opens a new
        // one.
        Wait();
        EXPECT_FALSE(UI().IsOpenView(UIName::PassMiniGame));
        EXPECT_EQ(std::count(log.begin(), log.end(), c.leave), 1) << c.gameScene;
        EXPECT_EQ(std::count(log.begin(), log.end(), "clear"), 1);
    }
}

// The rays shine on something: the finished cake stands at their centre, inside their middle third.
TEST_F(PassMiniGamePresenterTest, TheRaysShineOnTheFinishedCake)
{
    Open(UIName::PassMiniGame);
    Wait();
    std::optional<Platform::UiPicture> rays;
    // Has to stay alive and unchanged to the end of the test, because centre points into it.
    std::vector<Platform::UiPicture> shown = Platform::UiInspect::ShownPictures(Engine());
    for (const Platform::UiPicture& p : shown)
        if (p.sprite.find("Won/Rays.png") != std::string::npos) rays = p;
    ASSERT_TRUE(rays.has_value());
    const float cx = rays->screen.x + rays->screen.width / 2, cy = rays->screen.y + rays->screen.height / 2;
    const Platform::UiPicture* centre = nullptr;
    for (const Platform::UiPicture& p : shown)
    {
        // The rays must not be found as their own centre, and a picture under half alpha does not
        // count as something standing there.
        if (&p == &*rays || p.sprite.find("Won/Rays.png") != std::string::npos || p.alpha < 0.5f) continue;
        const float px = p.screen.x + p.screen.width / 2, py = p.screen.y + p.screen.height / 2;
        // Within a sixth of the rays' size to either side of their centre is the middle third. For
        // rays 600 wide and high, the picture's centre may be off by less than 100 each way, and
        // its width must lie between 150 and 600, which leaves out small ornaments and full
        // backgrounds.
        if (std::abs(px - cx) < rays->screen.width / 6 && std::abs(py - cy) < rays->screen.height / 6 &&
            p.screen.width > rays->screen.width / 4 && p.screen.width < rays->screen.width)
            centre = &p;
    }
    ASSERT_NE(centre, nullptr) << "nothing stands at the rays' centre";
    EXPECT_NE(centre->sprite.find("Cooking/"), std::string::npos) << centre->path << " shows " << centre->sprite;
}

} // namespace
} // namespace Orvik::Level
