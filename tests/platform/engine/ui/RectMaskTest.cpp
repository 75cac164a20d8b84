/*
 * Checks that a rectangular mask limits where its descendants can be tapped and drawn. The fixture
 * puts a button partly outside a mask and counts its clicks through scripted pointer events. The
 * nested case asks the mask's static functions directly, first for single points and then for the
 * clip rectangle on screen.
 */
#include "UiFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/ui/RectMask2D.h"

#include <vector>

using namespace Platform;

namespace
{
class RectMaskTest : public Testing::UiTest
{
protected:
    // A 200x200 mask at the centre; inside it a 200x200 button raised by 150 (canvas y 50..250),
    // half of it past the mask's top edge (y 100).
    void SetUp() override
    {
        UiTest::SetUp();
        RectTransform* viewport = Element("Viewport", nullptr, {200, 200});
        mask = viewport->Object()->AddComponent<RectMask2D>();
        RectTransform* row = Element("Row", viewport->Object(), {200, 200});
        row->SetAnchoredPosition({0, 150});
        row->Object()->AddComponent<SpriteRenderer>();
        row->Object()->AddComponent<Button>()->AddListener([this] { ++clicks; });
    }
    // Presses and releases at canvas point (x, y) from the screen centre; answers the clicks.
    int TapAt(float x, float y)
    {
        // Moves the origin from the screen's centre to its corner: half of 640 and half of 1136.
        const Vector2 p{320 + x, 568 + y};
        // Events are set relative to the current frame, so taps can follow one another in a test.
        // The 6 frames run past the release at f + 4.
        const int64_t f = Frame();
        script->Add(f + 1, Testing::PointerScript::Move, p);
        script->Add(f + 2, Testing::PointerScript::Down, p);
        script->Add(f + 4, Testing::PointerScript::Up, p);
        engine->RunFrames(6);
        const int n = clicks;
        // Starts the next tap from zero, so the cases do not add up.
        clicks = 0;
        return n;
    }

    RectMask2D* mask = nullptr;
    int clicks = 0;
};

TEST_F(RectMaskTest, ATapOnTheMaskedPartOfAnElementDoesNotReachIt)
{
    struct Case
    {
        const char* name;
        float y;
        bool maskOn;
        int clicks;
    };
    // The mask spans y -100 to 100 and the button 50 to 250. So 80 lies in both, 200 in the button
    // alone and 20 in the mask alone.
    for (const Case& c : {Case{.name = "visible part", .y = 80, .maskOn = true, .clicks = 1},
                          Case{.name = "masked part", .y = 200, .maskOn = true, .clicks = 0},
                          Case{.name = "masked part, mask off", .y = 200, .maskOn = false, .clicks = 1},
                          Case{.name = "below the row", .y = 20, .maskOn = true, .clicks = 0}})
    {
        SCOPED_TRACE(c.name);
        mask->SetEnabled(c.maskOn);
        EXPECT_EQ(TapAt(0, c.y), c.clicks);
    }
}

TEST_F(RectMaskTest, NestedMasksPassOnlyPointsInsideAll)
{
    RectTransform* inner = Element("Inner", mask->Object(), {200, 200});
    // The inner mask now spans x 0 to 200 against the outer's -100 to 100, so both share 0 to 100.
    // The child spans -100 to 300, so each point below lies on it and the masks alone decide.
    inner->SetAnchoredPosition({100, 0});
    inner->Object()->AddComponent<RectMask2D>();
    RectTransform* child = Element("Child", inner->Object(), {400, 400});
    const SceneObject& o = *child->Object();
    EXPECT_TRUE(RectMask2D::Passes(o, canvas->TransformPoint({50, 0, 0})));
    EXPECT_FALSE(RectMask2D::Passes(o, canvas->TransformPoint({-50, 0, 0}))) << "outside the inner mask";
    EXPECT_FALSE(RectMask2D::Passes(o, canvas->TransformPoint({150, 0, 0}))) << "outside the outer mask";

    Vector2 min, max;
    ASSERT_TRUE(RectMask2D::ScreenClip(o, *canvas, 1.0f, {640, 1136}, min, max));
    // The shared area, x 0 to 100 and y -100 to 100, moved by the screen's centre (320, 568).
    EXPECT_NEAR(min.x, 320, 1e-3);
    EXPECT_NEAR(max.x, 420, 1e-3);
    EXPECT_NEAR(min.y, 468, 1e-3);
    EXPECT_NEAR(max.y, 668, 1e-3);
    EXPECT_FALSE(RectMask2D::ScreenClip(*canvas, *canvas, 1.0f, {640, 1136}, min, max)) << "no mask above";
}

} // namespace
