#include "hud/update/UpdateScreens.h"

#include "frame/hotupdate/UpdateManager.h"
#include "hud/HudPanels.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Hud
{
namespace
{
TEST(UpdateScreenTexts, ProgressTexts)
{
    EXPECT_EQ(PanelProgressText("Downloading", 45.9f), "Downloading 45%");
    EXPECT_EQ(PanelProgressText("Downloading", 100.0f), "Downloading 100%");
    EXPECT_EQ(PanelProgressText("Downloading", -3.0f), "Downloading 0%");
    const std::string text = UpdateProgressText("Updating", 1572864, 12582912);
    EXPECT_EQ(text, "Updating (1.50 MB/12.00 MB)");
}

class UpdateScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        RegisterHudPanels();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
};

TEST_F(UpdateScreensTest, TheDownloadPanelClosesItselfOnceTheDownloadEnds)
{
    UpdateManager& update = UpdateManager::Instance();
    update.TotalLength = 1000;
    update.CurrentLength = 400;
    update.SetProgress(0.4f);
    Open(UIName::ResourceUpdatePanel);
    ASSERT_TRUE(UI().IsOpenView(UIName::ResourceUpdatePanel));
    auto* view =
        dynamic_cast<GameMain::UGUI::ResourceUpdatePanel*>(UI().GetUIPresenter(UIName::ResourceUpdatePanel)->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Percent->Text().find("40%"), std::string::npos) << view->Percent->Text();
    // The green button carries its caption from the layout: the panel sets none.
    Platform::SceneObject* caption = view->UIObj->FindDeep("Caption");
    ASSERT_NE(caption, nullptr);
    auto* label = caption->GetComponent<Platform::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Text().empty());
    Frames(30);
    EXPECT_TRUE(UI().IsOpenView(UIName::ResourceUpdatePanel));
    update.CurrentLength = 1000;
    update.SetProgress(1.0f);
    Frames(30);
    EXPECT_FALSE(UI().IsOpenView(UIName::ResourceUpdatePanel));
}

TEST_F(UpdateScreensTest, TheTownDownloadButtonShowsWhileTheDownloadRuns)
{
    UpdateManager& update = UpdateManager::Instance();
    update.TotalLength = 1000;
    update.CurrentLength = 250;
    update.SetProgress(0.25f);
    Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    auto* town = UI().GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI);
    ASSERT_NE(town, nullptr);
    GameMain::UGUI::ResourceUpdateBtnPrefab* button = town->View()->ResourceUpdateBtn;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Object()->ActiveSelf());
    EXPECT_EQ(button->Percent->Text(), "25%");
    update.CurrentLength = 1000;
    update.SetProgress(1.0f);
    Frames(10);
    EXPECT_EQ(button->Percent->Text(), "100%");
    EXPECT_TRUE(button->Object()->ActiveSelf()) << "it fades out before it hides";
    Frames(60);
    EXPECT_FALSE(button->Object()->ActiveSelf());
}
} // namespace
} // namespace Orvik::Hud
