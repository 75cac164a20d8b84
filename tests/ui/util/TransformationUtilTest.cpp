#include "../UiTestEngine.h"

#include "ui/util/TransformationUtil.h"
#include "ui/util/UIGrayed.h"

using namespace Orvik;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
class TransformationUtilTest : public Testing::UiWidgetTest
{
protected:
    void TearDown() override
    {
        TransformationUtil::SetScenceCamera(nullptr);
        TransformationUtil::SetUGUICamera(nullptr);
        UiWidgetTest::TearDown();
    }
};

TEST_F(TransformationUtilTest, ScreenPointsReachOverlayElementsAndCamerasAreFoundByName)
{
    Platform::RectTransform* button = Element("Button", nullptr, {100, 100});
    button->SetAnchoredPosition({50, -20});
    Vector2 local;
    // The element's centre is 50 right of and 20 below the screen centre (320, 568).
    ASSERT_TRUE(TransformationUtil::ScreenPointToLocalPointInRectangle(*button, {380, 538}, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3);
    EXPECT_NEAR(local.y, -10.0f, 1e-3);
    EXPECT_EQ(TransformationUtil::UGUICamera(), nullptr);
    auto* ui = engine->CreateObject("UICamera")->AddComponent<Platform::Camera>();
    ui->Object()->SetPosition({0, 0, -10});
    EXPECT_EQ(TransformationUtil::UGUICamera(), ui) << "found and kept";
    const Vector3 screen = TransformationUtil::UIPointToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 320.0f, 1e-3);
    EXPECT_NEAR(screen.y, 568.0f, 1e-3);
    auto* main = engine->CreateObject("Main")->AddComponent<Platform::Camera>();
    main->Object()->SetTag("MainCamera");
    main->Object()->SetPosition({3, 4, -10});
    const Vector3 target = TransformationUtil::CalTargetPos({0, 0, 0});
    EXPECT_NEAR(target.x, 3.0f, 1e-3) << "the same screen point in the scene camera's world";
    EXPECT_NEAR(target.y, 4.0f, 1e-3);
}

TEST_F(TransformationUtilTest, GreyMaterialComesAndGoes)
{
    auto* image = engine->CreateObject("Icon")->AddComponent<Platform::SpriteRenderer>();
    UIGrayed::SetUIGray(image);
    EXPECT_TRUE(UIGrayed::IsGray(image));
    UIGrayed::Recovery(image);
    EXPECT_FALSE(UIGrayed::IsGray(image));
    UIGrayed::SetUIGray(nullptr);
}
} // namespace
