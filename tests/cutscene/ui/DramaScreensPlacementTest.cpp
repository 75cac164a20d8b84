// Where the cutscene's own screens land: on the main cutscene screen's canvas, seen by the UI
// camera, the dialogue box at the bottom edge with dark text, and under the raised skip
// button; before the main screen opens, on a canvas of their own.

#include "PanelFixture.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/ui/DramaScreens.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UIDepth.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
class DramaScreensPlacementTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Drama::DramaHelper::Instance().ResetForPlay(); // the history borrows each test's lines
        Orvik::DramaScreens::Instance().Install(true);
        Drama::DialogTextItemData l;
        l.DialogDes = "Drama.Story_101.1";
        l.RoleHeads = std::vector<Drama::DialogHeadItemData>{{"Head_Role_1", 1, true, "Role.Name.1"}};
        m_Line.DialogTextDatas = std::vector<Drama::DialogTextItemData>{l};
    }
    void TearDown() override
    {
        Orvik::DramaScreens::Instance().Uninstall();
        Drama::DramaHelper::Instance().ResetForPlay();
        PanelFixture::TearDown();
    }
    Platform::SceneObject* DialogRoot() const { return m_Engine->Find("DramaDialogUI(Clone)"); }
    Drama::DialogTextEventData m_Line;
};

TEST_F(DramaScreensPlacementTest, TheDialogueDrawsOnTheMainScreenAtTheBottomUnderTheSkipButton)
{
    Open(Orvik::UIName::DramaMainUI);
    Open(Orvik::UIName::DramaSkipUI);
    Orvik::DramaScreens::Instance().ShowNpcDialogUI(m_Line);
    m_Engine->RunFrames(30);
    Platform::SceneObject* root = DialogRoot();
    ASSERT_NE(root, nullptr);
    const auto* canvas = root->GetComponentInParent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const auto* depth = canvas->Object()->GetComponent<Orvik::UIDepth>();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(canvas->WorldCamera(), m_UI->UICamera());
    EXPECT_EQ(root->Layer(), Platform::Layers::NameToLayer("UI"));

    // The box sits on the lower edge of the screen, its text dark on the light box.
    Platform::SceneObject* box = root->Find("Bottom");
    ASSERT_NE(box, nullptr);
    const float halfHeight = static_cast<float>(m_Engine->ScreenSize().y) / canvas->ScaleFactor() / 2.0f;
    EXPECT_LT(canvas->Object()->InverseTransformPoint(box->Position()).y, -halfHeight / 2.0f);
    const auto* text = root->Find("Bottom/Mask/TextDialog")->GetComponent<Platform::TextLabel>();
    const Platform::Color ink = text->GetColor();
    EXPECT_LT(ink.r + ink.g + ink.b, 1.5f);

    // The full-screen tap area stays below the skip button.
    Platform::SceneObject* skip = m_Engine->Find("DramaSkipUI");
    ASSERT_NE(skip, nullptr);
    EXPECT_LT(canvas->SortingOrder(), skip->GetComponent<Platform::Canvas>()->SortingOrder());
}

TEST_F(DramaScreensPlacementTest, WithoutTheMainScreenTheScreensHaveACanvasOfTheirOwn)
{
    Orvik::DramaScreens::Instance().ShowNpcDialogUI(m_Line);
    m_Engine->RunFrames(5);
    Platform::SceneObject* root = DialogRoot();
    ASSERT_NE(root, nullptr);
    const auto* canvas = root->GetComponentInParent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->RenderMode(), Platform::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(root->Layer(), Platform::Layers::NameToLayer("UI"));
}
TEST_F(DramaScreensPlacementTest, ADialogueWithoutLinesLeavesNoDialogueOpen)
{
    Open(Orvik::UIName::DramaMainUI);
    Drama::DialogTextEventData empty;
    Drama::DramaHelper& helper = Drama::DramaHelper::Instance();
    helper.ResetForPlay();
    helper.ShowNpcDialogUI(empty);
    EXPECT_FALSE(helper.HasDialog()); // the next dialogue opens instead of waiting for this one
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "without lines"));
    helper.ResetForPlay();
}
} // namespace
} // namespace Testing
