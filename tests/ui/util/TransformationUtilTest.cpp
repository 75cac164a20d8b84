/*
 * Checks conversions between screen pixels, canvas units and the scene camera's world, on a 640 by
 * 1136 screen. The utility keeps its two cameras in static state and looks them up on demand, so
 * the tests create cameras in a chosen order and the fixture clears that state afterwards. A final
 * test switches the grey look of a sprite on and off.
 */
#include "ui/util/TransformationUtil.h"

#include "../UiTestEngine.h"
#include "ui/util/UIGrayed.h"

#include <cmath>

using namespace Orvik;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
class TransformationUtilTest : public Testing::UiWidgetTest
{
protected:
    // The kept cameras belong to this test's engine. They are cleared before the base class tears
    // down, otherwise the next test would start with pointers to dead cameras.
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
    // The element's centre is at pixel (370, 548), so (380, 538) is 10 to the right and 10 down.
    EXPECT_NEAR(local.x, 10.0f, 1e-3);
    EXPECT_NEAR(local.y, -10.0f, 1e-3);
    // A failed lookup is not remembered: the camera created next is still found.
    EXPECT_EQ(TransformationUtil::UGUICamera(), nullptr);
    auto* ui = engine->CreateObject("UICamera")->AddComponent<Platform::Camera>();
    ui->Object()->SetPosition({0, 0, -10});
    EXPECT_EQ(TransformationUtil::UGUICamera(), ui) << "found and kept";
    const Vector3 screen = TransformationUtil::UIPointToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 320.0f, 1e-3);
    EXPECT_NEAR(screen.y, 568.0f, 1e-3);
    auto* main = engine->CreateObject("Main")->AddComponent<Platform::Camera>();
    // The scene camera is found by this tag; its object name plays no part.
    main->Object()->SetTag("MainCamera");
    main->Object()->SetPosition({3, 4, -10});
    // The UI origin sits at the screen centre, and the scene camera sees its own x and y there,
    // hence (3, 4).
    const Vector3 target = TransformationUtil::CalTargetPos({0, 0, 0});
    EXPECT_NEAR(target.x, 3.0f, 1e-3) << "the same screen point in the scene camera's world";
    EXPECT_NEAR(target.y, 4.0f, 1e-3);
}

TEST_F(TransformationUtilTest, AnElementOfAScreenCanvasMapsToTheScenePointUnderItAndBack)
{
    // A screen canvas holds its elements in its own units: the point comes through the screen.
    Platform::RectTransform* icon = Element("Icon", nullptr, {40, 40});
    icon->SetAnchoredPosition({50, -20});
    auto* main = engine->CreateObject("Main")->AddComponent<Platform::Camera>();
    main->Object()->SetTag("MainCamera");
    main->Object()->SetPosition({3, 4, -10});
    // 320 + 50 and 568 - 20 give the icon's pixel position.
    const Vector3 expected = main->ScreenToWorldPoint({370, 548, 0});
    const Vector3 scene = TransformationUtil::CalTargetPos(*icon->Object());
    EXPECT_NEAR(scene.x, expected.x, 1e-3);
    EXPECT_NEAR(scene.y, expected.y, 1e-3);
    EXPECT_GT(std::fabs(scene.x - icon->Object()->Position().x), 1.0f) << "not the canvas units themselves";
    // The object passed in decides which canvas the result is expressed for, so the round trip
    // must return the icon's own position.
    const Vector3 back = TransformationUtil::SceneToUIPoint(*icon->Object(), scene);
    EXPECT_NEAR(back.x, icon->Object()->Position().x, 1e-2);
    EXPECT_NEAR(back.y, icon->Object()->Position().y, 1e-2);
}

TEST_F(TransformationUtilTest, ScreenPointsAndCameraLengthsComeInTheCanvasOwnUnits)
{
    Platform::RectTransform* bar = Element("Bar", nullptr, {100, 40});
    Vector3 world;
    // 71 pixels under the top of the 1136-pixel screen, on the canvas of one unit a pixel.
    ASSERT_TRUE(TransformationUtil::ScreenPointToCanvasWorld(*bar->Object(), {320, 1065}, world));
    EXPECT_NEAR(world.x, 0.0f, 1e-3);
    // 1065 is 497 above the centre at 568.
    EXPECT_NEAR(world.y, 497.0f, 1e-3);
    EXPECT_FALSE(TransformationUtil::ScreenPointToCanvasWorld(*engine->CreateObject("Loose"), {0, 0}, world))
        << "off a canvas";
    EXPECT_NEAR(TransformationUtil::CameraLengthToCanvas(*bar->Object(), 1.8f), 1.8f, 1e-6) << "no camera";
    auto* ui = engine->CreateObject("UICamera")->AddComponent<Platform::Camera>();
    // The orthographic size is half the visible height. A length of 1.8 thus becomes 1.8 * 1136 /
    // 19.2 = 106.5 canvas units.
    ui->SetOrthographicSize(9.6f);
    // The camera shows 19.2 units over 1136 pixels.
    EXPECT_NEAR(TransformationUtil::CameraLengthToCanvas(*bar->Object(), 1.8f), 1.8f * 1136.0f / 19.2f, 1e-2);
}

TEST_F(TransformationUtilTest, GreyMaterialComesAndGoes)
{
    auto* image = engine->CreateObject("Icon")->AddComponent<Platform::SpriteRenderer>();
    UIGrayed::SetUIGray(image);
    EXPECT_TRUE(UIGrayed::IsGray(image));
    UIGrayed::Recovery(image);
    EXPECT_FALSE(UIGrayed::IsGray(image));
    // Has no expectation; a null image simply must not crash.
    UIGrayed::SetUIGray(nullptr);
}
} // namespace
