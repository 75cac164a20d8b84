#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/core/ViewBase.h"
#include "ui/widgets/CommonPopWindowPresenter.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// A panel's dark mask covers the whole screen at every window size (a window smaller than
// the reference scales the canvas down, a wide one adds room at the sides).
class PanelMaskTest : public Testing::UIFixture, public testing::WithParamInterface<Platform::Vector2Int>
{
protected:
    void SetUp() override
    {
        screenSize = GetParam();
        Testing::UIFixture::SetUp();
    }
};

TEST_P(PanelMaskTest, TheMaskCoversTheWholeScreen)
{
    UI().OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {},
                PopWindowInfo(
                    "Title", "Body", "", 1, [] {}, [] {}, [] {}, false),
                true);
    Settle();
    PresenterBase* panel = UI().GetUIPresenter(UIName::CommonPopWindow);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* root = panel->GetView()->UIObj;
    Platform::SceneObject* black = root->FindDeep("Black");
    ASSERT_NE(black, nullptr);
    const auto* canvas = root->GetComponentInParent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The screen in the panel root's units, centred on it.
    const float halfW = GetParam().x / canvas->ScaleFactor() / 2.0f;
    const float halfH = GetParam().y / canvas->ScaleFactor() / 2.0f;
    const auto corners = black->GetComponent<Platform::RectTransform>()->WorldCorners();
    const Platform::Vector3 low = root->InverseTransformPoint(corners[0]);
    const Platform::Vector3 high = root->InverseTransformPoint(corners[2]);
    EXPECT_LE(low.x, -halfW + 0.5f);
    EXPECT_LE(low.y, -halfH + 0.5f);
    EXPECT_GE(high.x, halfW - 0.5f);
    EXPECT_GE(high.y, halfH - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PanelMaskTest,
                         testing::Values(Platform::Vector2Int{640, 1136}, Platform::Vector2Int{540, 960},
                                         Platform::Vector2Int{1080, 1920}, Platform::Vector2Int{900, 700}));
} // namespace
} // namespace Orvik
