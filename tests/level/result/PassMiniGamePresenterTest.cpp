#include "level/result/PassMiniGamePresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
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

    std::optional<int> reward = 150;
};

TEST_F(PassMiniGamePresenterTest, ShowsTheRewardAndLeavesOnceByTheSceneType)
{
    struct Case
    {
        bool game;
        std::optional<int> reward;
        const char* gold;
        const char* num;
        const char* leave;
    } cases[] = {{true, 150, "1850", "150", "town"},
                 {false, 150, "1850", "150", "menu"},
                 {true, std::nullopt, "2000", "0", "town"}};
    for (const Case& c : cases)
    {
        log.clear();
        seams.gameScene = c.game;
        reward = c.reward;
        Open(UIName::PassMiniGame);
        auto* panel = UI().GetUIPresenter<PassMiniGamePresenter>(UIName::PassMiniGame);
        ASSERT_NE(panel, nullptr);
        auto* v = dynamic_cast<GameMain::UGUI::PassMiniGame*>(panel->GetView());
        EXPECT_EQ(v->GoldNum->Text(), c.gold);
        EXPECT_EQ(v->Num->Text(), c.num);
        panel->ExitBtnClick();
        panel->ExitBtnClick();
        EXPECT_TRUE(panel->Leaving());
        EXPECT_FALSE(v->ExitBtn->Interactable());
        EXPECT_EQ(v->GoldNum->Text(), "2000");
        Wait();
        EXPECT_FALSE(UI().IsOpenView(UIName::PassMiniGame));
        EXPECT_EQ(std::count(log.begin(), log.end(), c.leave), 1) << c.game;
        EXPECT_EQ(std::count(log.begin(), log.end(), "clear"), 1);
    }
}

} // namespace
} // namespace Orvik::Level
