/*
 * Checks two text effects: bending a line of characters along a circle, and replacing a text with
 * one copy per visible character that pops in after the one before. The bend is read from the mesh
 * vertices, four per character, so character c owns vertices 4 * c to 4 * c + 3. When it happens
 * depends on the text: a scene text bends within a frame, a canvas text waits on the render hook
 * until it has characters. The animation needs Init to make the copies before PlayAnim can show
 * them.
 */
#include "../UiTestEngine.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/RichText.h"
#include "ui/ViewHelp.h"
#include "ui/text/TextAnim.h"
#include "ui/text/TextProOnACircleCurve.h"

#include <cmath>

using namespace Orvik;
using Platform::RichText;
using Platform::SceneObject;
using Platform::Vector3;

namespace
{
class TextEffectsTest : public Testing::UiWidgetTest
{
protected:
    RichText* MakeText(const char* content, SceneObject* parent = nullptr)
    {
        SceneObject* o = engine->CreateObject("Title", parent);
        o->AddComponent<Platform::RectTransform>()->SetSizeDelta({0, 0});
        auto* text = o->AddComponent<RichText>();
        text->SetFontSize(20);
        text->SetRichText(content);
        return text;
    }
    // The middle of a quad's bottom edge.
    static Vector3 BottomMiddle(const std::vector<Vector3>& v, int first) { return (v[first] + v[first + 3]) / 2.0f; }
};

TEST_F(TextEffectsTest, UpwardArcKeepsTheMiddleUprightAndTiltsTheSidesOutward)
{
    RichText* text = MakeText("abcde");
    auto* curve = text->Object()->AddComponent<TextProOnACircleCurve>();
    curve->radius = 100;
    text->ForceMeshUpdate(true);
    // A copy, not a reference: the bend rewrites these vertices during the frame that follows.
    const std::vector<Vector3> before = text->MeshInfo(0).vertices;
    engine->RunFrames(1); // a scene text bends late in the frame after being enabled
    const auto& v = text->MeshInfo(0).vertices;
    // Character 2 is the middle one: same place, upright.
    for (int k = 8; k < 12; ++k)
    {
        EXPECT_NEAR(v[k].x, before[k].x, 1e-3);
        EXPECT_NEAR(v[k].y, before[k].y, 1e-3);
    }
    // Vertices 0 and 1 are the left edge of the first character, bottom then top; 18 and 19 are
    // the right edge of the last, top then bottom.
    EXPECT_LT(v[1].x, v[0].x) << "the left character leans left";
    EXPECT_GT(v[18].x, v[19].x) << "the right character leans right";
    for (int c = 0; c < 5; ++c)
    {
        // The circle's centre is at (0, -100), one radius below the text's middle, hence the +
        // 100. The expected distance is 100 - 0.2 * 20 = 96.
        const Vector3 b = BottomMiddle(v, 4 * c);
        EXPECT_EQ(text->CharacterInfo(c).baseLine, 0.0f);
        // The baseline's middle sits on the circle through the text's middle; the quad's bottom
        // edge hangs one descent (0.2 em) inside it.
        EXPECT_NEAR(std::hypot(b.x, b.y + 100), 100.0f - 0.2f * 20, 1e-3) << c;
    }
    EXPECT_GT(text->VertexPushCount(), 0);
}

TEST_F(TextEffectsTest, DownwardArcBendsTheOtherWay)
{
    RichText* text = MakeText("abcde");
    auto* curve = text->Object()->AddComponent<TextProOnACircleCurve>();
    curve->radius = 100;
    curve->isUp = false;
    // A direct call bends the mesh at once, so this test runs no frame.
    curve->UpdateCurve();
    const auto& v = text->MeshInfo(0).vertices;
    EXPECT_GT(v[1].x, v[0].x) << "the left character leans toward the centre above";
    EXPECT_GT(v[0].y, v[8].y) << "on the bottom of a circle above, the ends rise";
}

// The hook is taken when the component is added and given up after the first bend. Text set later
// is not bent again, which the unchanged push count shows.
TEST_F(TextEffectsTest, ScreenTextBendsOnceAtTheFirstRenderWithCharacters)
{
    RichText* text = MakeText("", canvas);
    auto* curve = text->Object()->AddComponent<TextProOnACircleCurve>();
    EXPECT_TRUE(curve->IsOnRenderHook());
    engine->RunFrames(2);
    EXPECT_TRUE(curve->IsOnRenderHook()) << "empty: still waiting";
    text->SetRichText("abc");
    engine->RunFrames(1);
    EXPECT_FALSE(curve->IsOnRenderHook());
    const int pushes = text->VertexPushCount();
    text->SetRichText("abcd");
    engine->RunFrames(2);
    EXPECT_EQ(text->VertexPushCount(), pushes) << "not bent again by itself";
    engine->DestroyImmediate(text->Object());
}

TEST_F(TextEffectsTest, DestroyedCurveLeavesTheRenderHook)
{
    // The registry is shared by the whole process, so the test compares with an earlier count
    // instead of zero. The text stays empty, which means the hook is still held when the object is
    // destroyed.
    const int before = Platform::CanvasUpdateRegistry::HandlerCount();
    RichText* text = MakeText("", canvas);
    text->Object()->AddComponent<TextProOnACircleCurve>();
    EXPECT_EQ(Platform::CanvasUpdateRegistry::HandlerCount(), before + 1);
    engine->DestroyImmediate(text->Object());
    EXPECT_EQ(Platform::CanvasUpdateRegistry::HandlerCount(), before);
}

TEST_F(TextEffectsTest, CharacterCopiesPopInOneAfterAnother)
{
    RichText* text = MakeText("a b", canvas);
    auto* curve = text->Object()->AddComponent<TextProOnACircleCurve>();
    curve->radius = 200;
    auto* anim = text->Object()->AddComponent<TextAnim>();
    anim->Init();
    ASSERT_EQ(anim->animList().size(), 2u) << "the space gets no copy";
    // The original is emptied so that it does not show behind its copies.
    EXPECT_EQ(text->RichSource(), "");
    SceneObject* first = engine->Resolve(anim->animList()[0]);
    SceneObject* second = engine->Resolve(anim->animList()[1]);
    EXPECT_EQ(first->GetComponent<RichText>()->RichSource(), "a");
    // The copies carry neither effect component; otherwise they would be split or bent a second
    // time.
    EXPECT_EQ(first->GetComponent<TextAnim>(), nullptr);
    EXPECT_EQ(first->GetComponent<TextProOnACircleCurve>(), nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    // The copies already exist, so the delay is free to change between Init and PlayAnim.
    anim->delay = 0.5f;
    anim->PlayAnim();
    engine->RunFrames(2);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // These frames carry the time past the 0.5 delay, so the second copy appears as well.
    engine->RunFrames(30);
    EXPECT_TRUE(second->ActiveSelf());
    engine->RunFrames(30);
    EXPECT_NEAR(first->LocalScale().x, 1.0f, 1e-4) << "back to its size";
}

// A radius of 0 must not be divided by: positions stay finite, heights equal and copies unrotated.
TEST_F(TextEffectsTest, WithoutACurveTheCopiesStayOnAStraightLine)
{
    RichText* text = MakeText("abc", canvas);
    auto* anim = text->Object()->AddComponent<TextAnim>();
    anim->Init(); // radius 0
    ASSERT_EQ(anim->animList().size(), 3u);
    float y = 0;
    for (size_t i = 0; i < 3; ++i)
    {
        SceneObject* copy = engine->Resolve(anim->animList()[i]);
        const auto p = copy->GetComponent<Platform::RectTransform>()->AnchoredPosition();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        if (i == 0) y = p.y;
        EXPECT_FLOAT_EQ(p.y, y);
        EXPECT_NEAR(copy->Rotation().z, 0.0f, 1e-6);
    }
}

// With nothing but spaces there are no copies to take the text's place, so Init must not empty it.
TEST_F(TextEffectsTest, EmptyTextHasNothingToAnimate)
{
    RichText* text = MakeText("   ", canvas);
    auto* anim = text->Object()->AddComponent<TextAnim>();
    anim->Init();
    EXPECT_TRUE(anim->animList().empty());
    EXPECT_EQ(text->RichSource(), "   ") << "the text keeps its content";
}
} // namespace

// PlayTextAnimInit adds the TextAnim and makes its copies, still switched off; PlayTextAnim then
// shows them. Called in the other order, the play finds no animation and does nothing.
TEST_F(TextEffectsTest, TheHelperAddsTheAnimationOnceAndPlaysIt)
{
    RichText* text = MakeText("ab", canvas);
    ViewHelp::PlayTextAnim(text); // nothing prepared yet: nothing happens
    ViewHelp::PlayTextAnimInit(text);
    auto* anim = text->Object()->GetComponent<TextAnim>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->animList().size(), 2u);
    SceneObject* first = engine->Resolve(anim->animList()[0]);
    EXPECT_FALSE(first->ActiveSelf());
    ViewHelp::PlayTextAnim(text);
    engine->RunFrames(2);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(std::isfinite(first->LocalPosition().x)) << "no curve: a straight line, no NaN";
}
