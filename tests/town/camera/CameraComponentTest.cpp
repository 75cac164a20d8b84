// The town camera: its bounds and zoom clamps, the drag threshold, glide and spring-back, and
// when touch control may be on.

#include "town/camera/CameraComponent.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "town/TownSceneFixture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using Orvik::eCameraOperate;
using Platform::Vector3;

// Adds shortcuts to the town fixture for putting the camera in a known place and for opening it to
// gestures.
class CameraComponentTest : public TownSceneFixture
{
protected:
    // Sets the camera directly, without asking the component, so a test can also start from a spot
    // outside the bounds.
    void Place(Vector3 position, float size)
    {
        CameraObject().SetPosition(position);
        MainCam().SetOrthographicSize(size);
    }
    // Gestures need both steps: control switched on, and the idle state from which a drag or a
    // wheel turn is picked up.
    void EnableTouch()
    {
        CameraComp().SetCameraOperate(true);
        CameraComp().ChangeState(eCameraOperate::Nothing);
    }
};

TEST_F(CameraComponentTest, ZoomRangeFollowsTheScreenShape)
{
    // 640 x 1136 is narrower than 9:16, so the default size is 4.6153846 / 0.5625.
    const float defaultSize = 4.6153846f / 0.5625f;
    EXPECT_NEAR(CameraComp().DefaultCameraSize(), defaultSize, 1e-4f);
    // The range scales with the default size: 8.205 here gives 8.205 to 21.333. These ends hold
    // because the fixture's camera stands inside the bounds; past a bound both would equal the
    // current size.
    EXPECT_NEAR(CameraComp().fMinCameraSize(), 10.0f * defaultSize / 10.0f, 1e-4f);
    EXPECT_NEAR(CameraComp().fMaxCameraSize(), 26.0f * defaultSize / 10.0f, 1e-4f);
    // The width-to-height ratio counts up to 0.5625 at most: 1080 x 1440 is 0.75 and still gives
    // 8.205, while 500 x 1000 is 0.5 and gives 9.231.
    EXPECT_NEAR(Orvik::CaleCameraDefaultSize({1080, 1440}), 4.6153846f / 0.5625f, 1e-4f);
    EXPECT_NEAR(Orvik::CaleCameraDefaultSize({500, 1000}), 4.6153846f / 0.5f, 1e-4f);
}

// Without a map area the view is held in the rectangle x -42 to 50, y -34 to 42. The bounds for
// the camera's centre move in by half the size in x and by the whole size in y: at size 10, -42 +
// 5 = -37 and 42 - 10 = 32. The x pair is low then high, the y pair high then low. Glide bounds
// are 95 % of these, so -37 becomes -35.15.
TEST_F(CameraComponentTest, BoundsShrinkWithTheCameraSize)
{
    struct Case
    {
        float cameraSize;
        float xLow, xHigh, yHigh, yLow;
    } cases[] = {
        {.cameraSize = 10.0f, .xLow = -37.0f, .xHigh = 45.0f, .yHigh = 32.0f, .yLow = -24.0f},
        {.cameraSize = 20.0f, .xLow = -32.0f, .xHigh = 40.0f, .yHigh = 22.0f, .yLow = -14.0f},
    };
    for (const Case& c : cases)
    {
        Place({0, 0, -10}, c.cameraSize);
        SCOPED_TRACE(c.cameraSize);
        EXPECT_FLOAT_EQ(CameraComp().SceneXlimit().first, c.xLow);
        EXPECT_FLOAT_EQ(CameraComp().SceneXlimit().second, c.xHigh);
        EXPECT_FLOAT_EQ(CameraComp().SceneYlimit().first, c.yHigh);
        EXPECT_FLOAT_EQ(CameraComp().SceneYlimit().second, c.yLow);
        EXPECT_FLOAT_EQ(CameraComp().SceneIntertiaXLimit().first, c.xLow * 0.95f);
        EXPECT_FLOAT_EQ(CameraComp().SceneIntertiaYLimit().second, c.yLow * 0.95f);
    }
}

// At size 10 the centre may lie in x -37 to 45 and y -24 to 32. Beyond that both ends of the zoom
// range become the current size, so a zoom has nowhere to go: 44.9 still has a range, 45.5 has
// none.
TEST_F(CameraComponentTest, ZoomIsFrozenWhileTheViewReachesPastABound)
{
    struct Case
    {
        Vector3 position;
        bool inside;
    } cases[] = {
        {.position = {0, 0, -10}, .inside = true},       {.position = {44.9f, 0, -10}, .inside = true},
        {.position = {45.5f, 0, -10}, .inside = false},  {.position = {0, 32.5f, -10}, .inside = false},
        {.position = {-37.5f, 0, -10}, .inside = false}, {.position = {0, -24.5f, -10}, .inside = false},
    };
    for (const Case& c : cases)
    {
        Place(c.position, 10.0f);
        SCOPED_TRACE(c.position.x + c.position.y);
        if (c.inside)
        {
            EXPECT_LT(CameraComp().fMinCameraSize(), CameraComp().fMaxCameraSize());
        }
        else
        {
            EXPECT_FLOAT_EQ(CameraComp().fMinCameraSize(), 10.0f);
            EXPECT_FLOAT_EQ(CameraComp().fMaxCameraSize(), 10.0f);
        }
    }
}

// Over the town's tile diamond a drag as far as it goes, at the smallest and the largest
// zoom, leaves the view's centre on the map and the view inside the diamond's bounding box:
// the fixed world rectangle let the view leave the tiles altogether.
TEST_F(CameraComponentTest, ADragAsFarAsItGoesStaysOverTheMap)
{
    // The diamond's corners are the origin (-4, -34) at the bottom, (48, -8) on the right, (-43,
    // -14.5) on the left and y = -34 + 70 * 0.65 = 11.5 at the top.
    Orvik::CameraMapArea area;
    area.origin = {-4, -34, 0};
    area.cellSize = {2.6f, 1.3f, 1};
    area.maxX = 40;
    area.maxY = 30;
    CameraComp().SetMapArea(area);
    // Half a cell in x and y: one step along a map axis moves by this much in both directions.
    const float hw = 1.3f, hh = 0.65f;
    struct Case
    {
        const char* name;
        float cameraSize;
        float fromX, fromY, toX, toY; // finger, pixels from the top left
    } cases[] = {
        {.name = "up and left, near",
         .cameraSize = CameraComp().fMinCameraSize(),
         .fromX = 600,
         .fromY = 100,
         .toX = 40,
         .toY = 1100},
        {.name = "down and right, near",
         .cameraSize = CameraComp().fMinCameraSize(),
         .fromX = 40,
         .fromY = 1100,
         .toX = 600,
         .toY = 100},
        {.name = "up and left, far",
         .cameraSize = CameraComp().fMaxCameraSize() - 0.01f,
         .fromX = 600,
         .fromY = 100,
         .toX = 40,
         .toY = 1100},
        {.name = "down and right, far",
         .cameraSize = CameraComp().fMaxCameraSize() - 0.01f,
         .fromX = 40,
         .fromY = 1100,
         .toX = 600,
         .toY = 100},
    };
    // The sizes in the table were read once, after SetMapArea and before the camera first moved,
    // so no case depends on where the previous one ended.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnableTouch();
        Place({-4, -11, -10}, c.cameraSize); // the diamond's middle
        // One drag covers 560 x 1000 pixels, at the smallest size about 8 x 14 units, so it takes
        // several to press against the edge. Each plays in 12 frames, and the other 48 let the
        // glide or spring-back run before the next finger goes down.
        for (int drag = 0; drag < 6; ++drag)
        {
            std::string s = Event(Engine(), 1, "down", c.fromX, c.fromY);
            for (int step = 1; step <= 10; ++step)
                s += Event(Engine(), 1 + step, "move", c.fromX + (c.toX - c.fromX) * step / 10.0f,
                           c.fromY + (c.toY - c.fromY) * step / 10.0f);
            s += Event(Engine(), 12, "up", c.toX, c.toY);
            Script(s);
            Frame(60);
        }
        const Vector3 p = CameraObject().Position();
        const float size = MainCam().OrthographicSize();
        // In cell units the centre lies on the diamond.
        const float u = (p.x + 4) / hw, v = (p.y + 34) / hh;
        EXPECT_GE((u + v) / 2, 0.0f);
        EXPECT_LE((u + v) / 2, 40.0f);
        EXPECT_GE((v - u) / 2, 0.0f);
        EXPECT_LE((v - u) / 2, 30.0f);
        // The view inside the box of the diamond's corners.
        EXPECT_GE(p.y - size, -34.0f - 1e-3f);
        EXPECT_LE(p.y + size, -34.0f + 70 * hh + 1e-3f);
        EXPECT_GE(p.x - 0.5f * size, -4.0f - 30 * hw - 1e-3f);
        EXPECT_LE(p.x + 0.5f * size, -4.0f + 40 * hw + 1e-3f);
    }
}

TEST_F(CameraComponentTest, WheelZoomStaysInsideTheRange)
{
    EnableTouch();
    // At the origin the view stays within the bounds up to the largest size. Past a bound the
    // maximum would follow the current size, and the check below would prove nothing.
    Place({0, 0, -10}, 20.0f);
    // Many notches out: the size stops at the top of the range.
    for (int i = 0; i < 30; ++i)
    {
        // No frame runs in this loop, so the zoom has to come from entering EditorOperate; going
        // back to Nothing first makes each pass a fresh entry.
        Engine().GetInput().FeedWheel({0, -5});
        CameraComp().ChangeState(eCameraOperate::Nothing);
        CameraComp().ChangeState(eCameraOperate::EditorOperate);
    }
    EXPECT_LE(MainCam().OrthographicSize(), CameraComp().fMaxCameraSize() + 1e-4f);
    EXPECT_GT(MainCam().OrthographicSize(), 20.0f);
}

// Turns the wheel by one notch in each of the next frames.
class WheelSource final : public Platform::IInputSource
{
public:
    explicit WheelSource(int frames, float notch) : m_Frames(frames), m_Notch(notch) {}
    void Poll(int64_t, int, Platform::Input& input) override
    {
        // Once the count is used up the source stays installed but feeds nothing more.
        if (m_Frames-- > 0) input.FeedWheel({0, m_Notch});
    }

private:
    int m_Frames;
    float m_Notch;
};

TEST_F(CameraComponentTest, EveryWheelFrameZoomsAndStopsAtTheRange)
{
    EnableTouch();
    Place({0, 0, -10}, 15.0f);
    Engine().SetInputSource(std::make_unique<WheelSource>(3, 1.0f));
    Frame();
    const float first = MainCam().OrthographicSize();
    Frame();
    const float second = MainCam().OrthographicSize();
    EXPECT_LT(first, 15.0f); // a notch forward zooms in
    EXPECT_LT(second, first);
    // Takes the place of the first source, whose third notch is never played. 200 notches are far
    // more than the way from 15 down to 8.205 needs, so the size must come to rest on the minimum.
    Engine().SetInputSource(std::make_unique<WheelSource>(200, 1.0f));
    Frame(200);
    EXPECT_NEAR(MainCam().OrthographicSize(), CameraComp().fMinCameraSize(), 1e-4f);
}

TEST_F(CameraComponentTest, ADragPansOnlyBeyondTenPixels)
{
    EnableTouch();
    // At size 10 the view is 20 units high over 1136 pixels, so 40 pixels are about 0.70 units.
    const float unitsPerPixel = 20.0f / 1136.0f;
    std::string s;
    s += Event(Engine(), 1, "down", 300, 500);
    s += Event(Engine(), 2, "move", 310, 500); // 10 pixels: no pan
    s += Event(Engine(), 3, "move", 340, 500); // 40 pixels: the whole way from the begin point
    Script(s);
    // Plays the press and the 10 pixel move only; the longer move waits for the next Frame.
    Frame(2);
    EXPECT_FLOAT_EQ(CameraObject().Position().x, 0.0f);
    Frame();
    // The map follows the finger, so a finger going right moves the camera left. The first 10
    // pixels are not taken off once the drag has begun.
    EXPECT_NEAR(CameraObject().Position().x, -40.0f * unitsPerPixel, 1e-3f);
    EXPECT_EQ(CameraComp().CurrentState(), eCameraOperate::SingleOperate);
}

TEST_F(CameraComponentTest, ReleasedDragGlidesInsideTheGlideBounds)
{
    EnableTouch();
    std::string s;
    s += Event(Engine(), 1, "down", 300, 500);
    s += Event(Engine(), 2, "move", 400, 500);
    s += Event(Engine(), 3, "up", 400, 500);
    Script(s);
    // Stops before the release, to keep the drag's own shift (about -1.76 units for 100 pixels)
    // apart from what the glide adds.
    Frame(2);
    const float afterDrag = CameraObject().Position().x;
    EXPECT_LT(afterDrag, 0.0f);
    Frame(2);
    EXPECT_EQ(CameraComp().CurrentState(), eCameraOperate::InertiaOperate);
    Frame(60);
    const float glided = CameraObject().Position().x;
    EXPECT_LT(glided, afterDrag);                                        // the glide went on the same way
    EXPECT_GE(glided, CameraComp().SceneIntertiaXLimit().first - 1e-4f); // and stayed inside
    EXPECT_FLOAT_EQ(CameraObject().Position().z, -10.0f);
}

TEST_F(CameraComponentTest, ReleaseInTheEdgeBandSpringsBackInHalfASecond)
{
    EnableTouch();
    // Size 10: the drag bound of x is -37, the glide bound -35.15; y stays where it is.
    Place({-36.5f, 3.0f, -10}, 10.0f);
    // The state is entered directly with a small glide. It must not be zero, since a zero glide
    // goes straight on to EditorOperate and nothing would spring back.
    CameraComp().ChangeState(eCameraOperate::InertiaOperate, Vector3{0.1f, 0, 0});
    Frame(31);
    // -36.5 is allowed for a drag but lies beyond the glide bound, so x returns to -35.15. At size
    // 10 the glide bounds of y are -22.8 and 30.4, so 3 has no reason to move.
    EXPECT_NEAR(CameraObject().Position().x, -37.0f * 0.95f, 1e-3f);
    EXPECT_NEAR(CameraObject().Position().y, 3.0f, 1e-3f);
}

TEST_F(CameraComponentTest, ZeroGlideGoesToTheMouseState)
{
    EnableTouch();
    CameraComp().ChangeState(eCameraOperate::InertiaOperate, Vector3{});
    // Read without a frame in between: the hand-over happens within ChangeState itself.
    EXPECT_EQ(CameraComp().CurrentState(), eCameraOperate::EditorOperate);
}

TEST_F(CameraComponentTest, TouchControlFollowsThePanels)
{
    struct Case
    {
        bool panelLayerBusy;
        bool operate;
        bool expected;
    } cases[] = {{.panelLayerBusy = false, .operate = true, .expected = true},
                 {.panelLayerBusy = true, .operate = true, .expected = false},
                 {.panelLayerBusy = false, .operate = false, .expected = false}};
    for (const Case& c : cases)
    {
        // The third seam reports whether a panel layer is busy. The case is captured by value
        // because the static seam outlives this pass of the loop.
        Orvik::CameraComponent::SetSeams({{}, {}, [c] { return c.panelLayerBusy; }});
        // Starting from off, a true can only come from the event. FireNow delivers it at once, so
        // no frame is needed.
        CameraComp().SetCameraOperate(false);
        Root().Event().FireNow(nullptr, Orvik::CameraOperateEventArgs::Create(c.operate));
        EXPECT_EQ(CameraComp().CameraOperate(), c.expected);
    }
    bool allow = false;
    // The second seam decides whether a move event may switch control on. It holds allow by
    // reference, so the change further down reaches it without setting the seams again.
    Orvik::CameraComponent::SetSeams({{}, [&allow] { return allow; }, {}});
    CameraComp().SetCameraOperate(true);
    Root().Event().FireNow(nullptr, Orvik::CameraMoveEventArgs::Create(true));
    // Control was on before: a refused request switches it off and does not just leave it as it
    // was.
    EXPECT_FALSE(CameraComp().CameraOperate());
    allow = true;
    Root().Event().FireNow(nullptr, Orvik::CameraMoveEventArgs::Create(true));
    EXPECT_TRUE(CameraComp().CameraOperate());
    Root().Event().FireNow(nullptr, Orvik::CameraMoveEventArgs::Create(false));
    EXPECT_FALSE(CameraComp().CameraOperate());
}

TEST_F(CameraComponentTest, TweenedMoveLocksControlUntilTheSizeArrives)
{
    CameraComp().SetCameraOperate(true);
    Root().Event().FireNow(nullptr, Orvik::CameraMoveActionEventArgs::Create({5, 6, -10}, 12.0f, 0.5f));
    // The lock is there as soon as the event is delivered, before the first frame of the move.
    EXPECT_FALSE(CameraComp().CameraOperate());
    // Enough frames for the move to end. Position and size 12 both lie inside the default bounds
    // and zoom range, so the targets are reached unclamped and control comes back by itself.
    Frame(40);
    EXPECT_TRUE(CameraComp().CameraOperate());
    EXPECT_NEAR(MainCam().OrthographicSize(), 12.0f, 1e-3f);
    EXPECT_NEAR(CameraObject().Position().x, 5.0f, 1e-3f);
}
} // namespace
} // namespace Testing
