#include "platform/engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "platform/engine/ui/RectMask2D.h"

#include <cmath>
#include <vector>

using namespace Platform;

namespace
{
// Hands every drag of its own to the nearest scroll view above (a cross-direction relay).
class RelayingScrollRect final : public Clonable<RelayingScrollRect, ScrollRect>
{
public:
    void OnBeginDrag(const PointerEventData& d) override
    {
        ExecuteEvents::ExecuteHierarchy(Object()->Parent(), EventTriggerType::BeginDrag, d);
    }
    void OnDrag(const PointerEventData& d) override
    {
        ExecuteEvents::ExecuteHierarchy(Object()->Parent(), EventTriggerType::Drag, d);
    }
    void OnEndDrag(const PointerEventData& d) override
    {
        ExecuteEvents::ExecuteHierarchy(Object()->Parent(), EventTriggerType::EndDrag, d);
    }
};

class ScrollRectTest : public Testing::UiTest
{
protected:
    // A 400x400 horizontal view at the screen centre with a 1200 wide content starting at its
    // left edge; inside the content, from x 50, a 300x300 vertical view with a 900 high content.
    template <typename Inner = ScrollRect> void Build()
    {
        RectTransform* view = Element("Outer", nullptr, {400, 400});
        outer = view->Object()->AddComponent<ScrollRect>();
        outer->SetVertical(false);
        outerContent = Element("OuterContent", view->Object(), {1200, 400}, {0, 0.5f}, {0, 0.5f});
        outer->SetContent(outerContent->Object()->Id());
        RectTransform* innerView = Element("Inner", outerContent->Object(), {300, 300}, {0, 0.5f}, {0, 0.5f});
        innerView->SetAnchoredPosition({50, 0});
        inner = innerView->Object()->AddComponent<Inner>();
        inner->SetHorizontal(false);
        innerContent = Element("InnerContent", innerView->Object(), {300, 900}, {0.5f, 1}, {0.5f, 1});
        inner->SetContent(innerContent->Object()->Id());
    }
    ScrollRect* outer = nullptr;
    ScrollRect* inner = nullptr;
    RectTransform* outerContent = nullptr;
    RectTransform* innerContent = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsTheContentAndNeverReadsNaN)
{
    Build();
    EXPECT_NEAR(outer->HorizontalNormalizedPosition(), 0.0f, 1e-4);
    EXPECT_NEAR(inner->VerticalNormalizedPosition(), 1.0f, 1e-4) << "content top at the view's top";
    outer->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(outerContent->AnchoredPosition().x, -400.0f, 1e-3);
    inner->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(innerContent->AnchoredPosition().y, 600.0f, 1e-3);
    outerContent->SetSizeDelta({400, 400}); // nothing hidden
    const float p = outer->HorizontalNormalizedPosition();
    EXPECT_FALSE(std::isnan(p));
    EXPECT_TRUE(p == 0.0f || p == 1.0f);
}

TEST_F(ScrollRectTest, ValueChangedRunsLateInTheFrameTheContentMoved)
{
    Build();
    engine->RunFrames(1);
    std::vector<float> seen;
    outer->AddListener([&](Vector2 p) { seen.push_back(p.x); });
    outerContent->SetAnchoredPosition({-200, 0});
    EXPECT_TRUE(seen.empty());
    engine->RunFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    engine->RunFrames(2);
    EXPECT_EQ(seen.size(), 1u) << "no call while nothing moves";
}

TEST_F(ScrollRectTest, PressOnTheNestedViewBelongsToItAndOutsideMovesTheOuterView)
{
    Build();
    // Screen centre (320, 568) is the inner view; the outer view's left strip is x 120..170.
    engine->RunFrames(Drag({320, 568}, {220, 668}) - Frame());
    EXPECT_NEAR(outerContent->AnchoredPosition().x, 0.0f, 1e-3) << "the outer view ignored the press";
    EXPECT_NEAR(innerContent->AnchoredPosition().y, 100.0f, 1e-3) << "the inner view scrolled up";
    engine->RunFrames(Drag({160, 568}, {60, 568}) - Frame());
    EXPECT_NEAR(outerContent->AnchoredPosition().x, -100.0f, 1e-3);
    engine->RunFrames(Drag({450, 568}, {640, 568}) - Frame()); // the inner view moved left with the content
    EXPECT_NEAR(outerContent->AnchoredPosition().x, 0.0f, 1e-3) << "clamped at the start";
}

TEST_F(ScrollRectTest, NestedViewHandsItsDragToTheOuterView)
{
    Build<RelayingScrollRect>();
    engine->RunFrames(Drag({320, 568}, {220, 568}) - Frame());
    EXPECT_NEAR(outerContent->AnchoredPosition().x, -100.0f, 1e-3);
    EXPECT_NEAR(innerContent->AnchoredPosition().y, 0.0f, 1e-3);
}
} // namespace

namespace
{
using Platform::RectMask2D;

TEST_F(ScrollRectTest, TheViewportClipsAndAMaskThisViewPutOnAFormerOneGoes)
{
    Build();
    // No viewport named: each view clips to its own rectangle.
    ASSERT_NE(outer->Object()->GetComponent<RectMask2D>(), nullptr);
    ASSERT_NE(inner->Object()->GetComponent<RectMask2D>(), nullptr);
    // Content past the outer view's right edge is neither drawn nor tapped.
    SceneObject* row = outerContent->Object();
    EXPECT_TRUE(RectMask2D::Passes(*row, outer->Object()->TransformPoint({190, 0, 0})));
    EXPECT_FALSE(RectMask2D::Passes(*row, outer->Object()->TransformPoint({210, 0, 0})));

    // Naming a viewport after the content moves the view's own mask there.
    RectTransform* viewport = Element("Viewport", outer->Object(), {300, 400});
    outer->SetViewport(viewport->Object()->Id());
    EXPECT_EQ(outer->Object()->GetComponent<RectMask2D>(), nullptr);
    EXPECT_NE(viewport->Object()->GetComponent<RectMask2D>(), nullptr);

    // A mask the viewport had before stays when the view moves on.
    RectTransform* own = Element("OwnMask", outer->Object(), {200, 400});
    RectMask2D* kept = own->Object()->AddComponent<RectMask2D>();
    outer->SetViewport(own->Object()->Id());
    outer->SetViewport(viewport->Object()->Id());
    EXPECT_EQ(own->Object()->GetComponent<RectMask2D>(), kept);
    outer->SetContent(outerContent->Object()->Id());
    std::vector<RectMask2D*> masks;
    viewport->Object()->GetComponents(masks);
    EXPECT_EQ(masks.size(), 1u) << "setting the content again adds no second mask";
}

TEST_F(ScrollRectTest, ACopiedViewLeavesTheOriginalsMaskAlone)
{
    Build();
    RectTransform* viewport = Element("Viewport", outer->Object(), {300, 400});
    outer->SetViewport(viewport->Object()->Id());
    SceneObject* copy = engine->Instantiate(*outer->Object(), canvas);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<ScrollRect>();
    copied->SetViewport(copy->Id());
    EXPECT_NE(viewport->Object()->GetComponent<RectMask2D>(), nullptr);
    EXPECT_NE(copy->GetComponent<RectMask2D>(), nullptr);
}
} // namespace
