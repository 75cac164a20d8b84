/*
 * Drives the tween helper against a simulated engine and checks end values, callbacks and easing.
 * Each tween test creates objects, starts tweens on them and then steps the engine with RunFrames,
 * since nothing moves until frames run. Sixty frames make one second, so frame counts are chosen
 * to stop midway or safely past a duration. A last test leaves tweens aside and checks how a
 * camera limits its viewport rectangle.
 */
#include "ui/tween/DoTweenHelper.h"

#include "../UiTestEngine.h"

#include <cmath>

using namespace Orvik;
using Platform::SceneObject;
using Platform::Vector3;

namespace
{
class DoTweenHelperTest : public Testing::UiWidgetTest
{
protected:
    DoTweenHelper& tw = DoTweenHelper::Instance();
};

TEST_F(DoTweenHelperTest, AbsentOrDestroyedTargetsStartNothing)
{
    int calls = 0;
    tw.Move(
        nullptr, {1, 2, 3}, 0.1f, Platform::Ease::Linear, [&] { ++calls; }, nullptr);
    // The pointer is handed over right after Destroy, with no frame run in between, so the helper
    // has to notice the destroyed state itself.
    SceneObject* o = engine->CreateObject("Gone");
    engine->Destroy(o);
    tw.LocalMoveY(o, 5, 0.1f, Platform::Ease::Linear, [&] { ++calls; });
    // Counted before any frame runs: the tweens are refused at the start, not begun and stopped
    // later.
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0);
    engine->RunFrames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(DoTweenHelperTest, MoveCallsUpdateEveryStepAndCompleteOnce)
{
    SceneObject* o = engine->CreateObject("Bar");
    int updates = 0, completes = 0;
    tw.Move(
        o, {0, 115, 0}, 0.25f, Platform::Ease::Linear, [&] { ++completes; }, [&] { ++updates; });
    // Move steers x towards 0 while this tween steers it to 3 over the same time. The
    // later-started tween has to write last for x to end at 3.
    tw.LocalMoveX(o, 3, 0.25f, Platform::Ease::Linear, nullptr); // no callback: runs and ends quietly
    engine->RunFrames(30);
    EXPECT_EQ(completes, 1);
    // 0.25 s is 15 frames, and each of them must report an update.
    EXPECT_GE(updates, 15);
    EXPECT_FLOAT_EQ(o->Position().y, 115.0f);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 3.0f);
}

TEST_F(DoTweenHelperTest, LoopedScalesNeverCompleteAndOnceDoes)
{
    SceneObject* o = engine->CreateObject("Pulse");
    int looped = 0, once = 0;
    tw.ScalesEase(
        o, {2, 2, 2}, 0.1f, Platform::Ease::Linear, [&] { ++looped; }, true);
    tw.BlendScale(
        engine->CreateObject("Other"), {1, 1, 1}, 0.1f, [&] { ++looped; }, true);
    // The loop flag is false, so passing Yoyo does not make the scale repeat.
    tw.Scales(
        engine->CreateObject("Once"), {2, 2, 2}, 0.1f, [&] { ++once; }, false, Platform::LoopType::Yoyo);
    // One second is ten rounds of 0.1 s, enough for a looped tween to show a wrong completion.
    engine->RunFrames(60);
    EXPECT_EQ(looped, 0);
    EXPECT_EQ(once, 1);
}

TEST_F(DoTweenHelperTest, EasedAxisMovesApplyTheirEaseAndPlainOnesAreLinear)
{
    SceneObject* eased = engine->CreateObject("Eased");
    SceneObject* linear = engine->CreateObject("Linear");
    tw.LocalMoveY(eased, 100, 1.0f, Platform::Ease::InQuad, nullptr);
    tw.MoveX(linear, 100, 1.0f, nullptr);
    // Half of the second has passed: InQuad gives 0.5 * 0.5 * 100 = 25, linear gives 50. One frame
    // more or less shifts either value by about 1.7, hence the tolerance of 2.
    engine->RunFrames(30);
    EXPECT_NEAR(eased->LocalPosition().y, 25.0f, 2.0f);
    EXPECT_NEAR(linear->Position().x, 50.0f, 2.0f);
}

TEST_F(DoTweenHelperTest, BlendMovesAddUpAndSpriteColourTakesTwoSeconds)
{
    SceneObject* o = engine->CreateObject("Blend");
    // The three blends overlap in time and each adds its own offset, so x ends at 10 + 1 and y at
    // 5. A plain move would overwrite the others.
    tw.BlendLocalMove(o, {10, 0, 0}, 0.2f, nullptr);
    tw.BlendLocalMove(o, {0, 5, 0}, 0.3f, nullptr);
    tw.BlendLocalMove(o, {1, 0, 0}, 0.1f, nullptr);
    auto* sprite = engine->CreateObject("Sprite")->AddComponent<Platform::SpriteRenderer>();
    bool done = false;
    tw.DoColor(sprite, Platform::Color{0, 0, 0, 1}, [&] { done = true; });
    engine->RunFrames(30);
    EXPECT_NEAR(o->LocalPosition().x, 11.0f, 1e-4);
    EXPECT_NEAR(o->LocalPosition().y, 5.0f, 1e-4);
    EXPECT_FALSE(done);
    // DoColor takes no duration. It is unfinished after 30 frames (0.5 s) and done after 125, just
    // past two seconds.
    engine->RunFrames(95);
    EXPECT_TRUE(done);
}

TEST_F(DoTweenHelperTest, SnappedShakeKeepsWholeUnitsAndTextTypesInWithTags)
{
    SceneObject* o = engine->CreateObject("Shake");
    // A whole-numbered start matters, because snapped offsets added to a fraction would not give
    // whole positions.
    o->SetLocalPosition({3, 4, 0});
    tw.ShakePos(o, 0.3f, {5, 5, 0}, 10, 90, true, nullptr);
    // Ten frames are 0.17 s, so every check falls inside the 0.3 s shake.
    for (int i = 0; i < 10; ++i)
    {
        engine->RunFrames(1);
        EXPECT_EQ(o->LocalPosition().x, std::round(o->LocalPosition().x));
    }
    auto* text = engine->CreateObject("Typed")->AddComponent<Platform::TextLabel>();
    tw.DOText(text, "<b>Hi</b> you", 0.5f, nullptr);
    engine->RunFrames(40);
    EXPECT_EQ(text->Text(), "Hi you");
}

TEST_F(DoTweenHelperTest, CameraViewTweensReachTheirEndValuesAndCallBackOnce)
{
    auto* camera = engine->CreateObject("Cam")->AddComponent<Platform::Camera>();
    const Platform::Vector2Int screen = engine->ScreenSize();
    int done = 0;
    tw.Aspect(camera, 2.0f, 0.5f, [&] { ++done; });
    tw.FieldOfView(camera, 30.0f, 0.5f, [&] { ++done; });
    tw.Rect(camera, Platform::Rect{0.5f, 0.0f, 0.5f, 0.5f}, 0.5f, [&] { ++done; });
    engine->RunFrames(15);
    // Midway between 60 and 30 degrees.
    EXPECT_NEAR(camera->FieldOfView(), 45.0f, 2.0f) << "halfway, linear";
    engine->RunFrames(30);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0f);
    EXPECT_FLOAT_EQ(camera->GetRect().x, 0.5f);
    EXPECT_EQ(camera->PixelWidth(), screen.x / 2);
    // The viewport's lower-left corner is where screen points start.
    const Vector3 corner = camera->ViewportToWorldPoint({0, 0, 0});
    EXPECT_NEAR(camera->WorldToScreenPoint(corner).x, screen.x * 0.5f, 1e-3);

    // A pixel rectangle covering the whole screen must read back as the normalised 0, 0, 1, 1.
    tw.PixelRect(camera, Platform::Rect{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}, 0.2f,
                 nullptr);
    engine->RunFrames(20);
    EXPECT_FLOAT_EQ(camera->GetRect().width, 1.0f);
    EXPECT_FLOAT_EQ(camera->GetRect().x, 0.0f);
}

TEST(CameraRectTest, TheViewportStaysOnTheScreen)
{
    struct Case
    {
        Platform::Rect in, out;
    };
    // Clipping moves edges and does not shift the rectangle: x = -0.5 with width 1 has its right
    // edge at 0.5, so it becomes x = 0, width 0.5. A negative width collapses to 0, and a NaN x
    // yields 0 for both x and width.
    const Case cases[] = {
        {.in = {0, 0, 1, 1}, .out = {0, 0, 1, 1}},
        {.in = {0.25f, 0.5f, 0.5f, 0.25f}, .out = {0.25f, 0.5f, 0.5f, 0.25f}},
        {.in = {-0.5f, 0, 1, 1}, .out = {0, 0, 0.5f, 1}},
        {.in = {0.5f, 0.5f, 2, 2}, .out = {0.5f, 0.5f, 0.5f, 0.5f}},
        {.in = {0, 0, -1, 1}, .out = {0, 0, 0, 1}},
        {.in = {NAN, 0, 1, 1}, .out = {0, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        Platform::Camera camera;
        camera.SetRect(c.in);
        const Platform::Rect r = camera.GetRect();
        EXPECT_FLOAT_EQ(r.x, c.out.x);
        EXPECT_FLOAT_EQ(r.y, c.out.y);
        EXPECT_FLOAT_EQ(r.width, c.out.width);
        EXPECT_FLOAT_EQ(r.height, c.out.height);
    }
}
} // namespace
