#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "platform/engine/ui/RectMask2D.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Platform;

namespace
{
// A missing sprite whose name has no number draws as a box filling its whole rectangle.
const char* const Box = "Assets/GameMain/Sprites/Missing/splash.png";

class RectMaskPixelTest : public Platform::Test::HeadlessScreenTest
{
protected:
    using HeadlessScreenTest::Painted;

    SceneObject* Element(const char* name, SceneObject* parent, Vector2 size, Vector2 pos, bool box)
    {
        SceneObject* o = engine->CreateObject(name, parent);
        auto* r = o->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        if (box) o->AddComponent<SpriteRenderer>()->SetSprite(Box);
        return o;
    }
    // Whether something covers the clear colour at screen pixel (x, y), top-left origin.
    bool Painted(int x, int y) { return Painted(x, y, x + 1, y + 1); }
    void Draw()
    {
        engine->DrawFrameTo(*engine->Renderer());
        if (clear.empty())
        {
            // Nothing is drawn in the bottom-left corner.
            std::vector<uint8_t> px;
            ASSERT_TRUE(engine->Renderer()->ReadPixels(2, 1130, 1, 1, px));
            clear.assign(px.begin(), px.begin() + 3);
        }
    }
};

TEST_F(RectMaskPixelTest, AChildHalfOutsideAMaskedParentIsDrawnOnlyInside)
{
    // The mask spans screen y 468..668; the row canvas y 50..250, screen y 318..518.
    SceneObject* viewport = Element("Viewport", canvas, {200, 200}, {0, 0}, false);
    viewport->AddComponent<RectMask2D>();
    Element("Row", viewport, {200, 200}, {0, 150}, true);
    Draw();
    EXPECT_TRUE(Painted(320, 490)) << "inside the mask";
    EXPECT_TRUE(Painted(320, 470));
    EXPECT_FALSE(Painted(320, 460)) << "just past the mask's top";
    EXPECT_FALSE(Painted(320, 400)) << "the half outside";
    EXPECT_FALSE(Painted(320, 530)) << "below the row";

    // Switched off, the mask lets the whole row through.
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Painted(320, 400));
}

TEST_F(RectMaskPixelTest, NestedMasksIntersect)
{
    // Outer: screen x 220..420, y 468..668. Inner, moved right: x 320..520. Child covers both.
    SceneObject* outer = Element("Outer", canvas, {200, 200}, {0, 0}, false);
    outer->AddComponent<RectMask2D>();
    SceneObject* inner = Element("Inner", outer, {200, 200}, {100, 0}, false);
    inner->AddComponent<RectMask2D>();
    Element("Child", inner, {400, 400}, {0, 0}, true);
    Draw();
    EXPECT_TRUE(Painted(370, 568)) << "inside both";
    EXPECT_FALSE(Painted(300, 568)) << "inside the outer mask only";
    EXPECT_FALSE(Painted(450, 568)) << "inside the inner mask only";
    EXPECT_FALSE(Painted(370, 450)) << "above both";

    // A child wholly outside the masks is not drawn at all.
    Element("Gone", inner, {50, 50}, {0, 300}, true);
    Draw();
    EXPECT_FALSE(Painted(420, 268));
}

// Darkness laid in pieces (the guide's mask) must not show light lines where pieces meet.
TEST_F(RectMaskPixelTest, BoxesSideBySideLeaveNoPixelBetweenThem)
{
    for (const float shift : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
    {
        SCOPED_TRACE(shift);
        SceneObject* left = Element("Left", canvas, {60.8f, 40}, {shift - 30.4f, 0}, true);
        SceneObject* right = Element("Right", canvas, {60.8f, 40}, {shift + 30.4f, 0}, true);
        Draw();
        for (int x = 262; x < 378; ++x)
            EXPECT_TRUE(Painted(x, 568)) << "column " << x;
        engine->DestroyImmediate(left);
        engine->DestroyImmediate(right);
    }
}
} // namespace
