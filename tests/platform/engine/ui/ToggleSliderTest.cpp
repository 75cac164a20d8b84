/*
 * These tests drive toggles, canvas groups, sliders and raw images through their public calls and
 * observe them through listeners or read-back values. Most act on components directly and need no
 * frame. The last test sends a scripted click through running frames, so that hit testing and the
 * button take part. A recurring point is the difference between user input, which groups and flags
 * can block, and changes made by code.
 */
#include "../EngineFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

#include <cmath>
#include <string>

using namespace Platform;

namespace
{
class ToggleTest : public Testing::EngineTest
{
protected:
    // Listeners append to one shared log, so it records the order of changes across toggles. The
    // lambda keeps the name as a pointer, so the text must outlive the toggle; callers pass
    // literals.
    Toggle* Make(ToggleGroup* group, const char* name)
    {
        auto* t = engine->CreateObject(name)->AddComponent<Toggle>();
        t->SetGroup(group);
        t->AddListener([this, name](bool on) { log += std::string(name) + (on ? "+" : "-"); });
        return t;
    }
    std::string log;
};

TEST_F(ToggleTest, GroupKeepsOneOnAndReportsOffBeforeOn)
{
    auto* group = engine->CreateObject("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make(group, "a");
    Toggle* b = Make(group, "b");
    a->SetIsOn(true);
    // Pressing "b" switches "a" off first and reports it, then reports "b", so a listener never
    // hears of two toggles on at once.
    b->Press();
    EXPECT_EQ(log, "a+a-b+");
    EXPECT_FALSE(a->IsOn());
    b->Press(); // the last one on stays on when switching off is not allowed
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    b->Press();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, NotInteractableOrBlockedByACanvasGroupIgnoresPresses)
{
    Toggle* t = Make(nullptr, "t");
    t->SetInteractable(false);
    t->Press();
    // The toggle's own flag is back on before the second press, so only the canvas group can be
    // what stops that one.
    t->SetInteractable(true);
    t->Object()->AddComponent<CanvasGroup>()->SetInteractable(false);
    t->Press();
    EXPECT_TRUE(log.empty());
    t->SetIsOn(true); // code may still switch it
    EXPECT_EQ(log, "t+");
}

TEST_F(ToggleTest, ADestroyedMemberLeavesItsGroup)
{
    auto* group = engine->CreateObject("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make(group, "a");
    Make(group, "b");
    engine->DestroyImmediate(a->Object());
    // The count is read without running a frame, so the toggle has to leave the group during its
    // destruction.
    EXPECT_EQ(group->Toggles().size(), 1u);
}

// Leaf has no group and takes its values from its ancestors: 0.5 * 0.5 = 0.25. Once Mid ignores
// its parents, the walk ends there and gives 0.5. The same cut-off applies to pointer blocking, so
// Top refuses the pointer for Leaf only while Mid still listens to its parents.
TEST(CanvasGroupTest, AlphaMultipliesDownTheBranchUnlessAGroupIgnoresItsParents)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* top = engine->CreateObject("Top");
    SceneObject* mid = engine->CreateObject("Mid", top);
    SceneObject* leaf = engine->CreateObject("Leaf", mid);
    top->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* g = mid->AddComponent<CanvasGroup>();
    g->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    g->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    top->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(CanvasGroup::AcceptsPointer(*leaf));
    g->SetIgnoreParentGroups(false);
    EXPECT_FALSE(CanvasGroup::AcceptsPointer(*leaf));
}

TEST(SliderTest, ValueIsClampedRoundedAndAnEmptyRangeReadsZero)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* o = engine->CreateObject("Slider");
    SceneObject* fill = engine->CreateObject("Fill", o);
    auto* fillRect = fill->AddComponent<RectTransform>();
    auto* s = o->AddComponent<Slider>();
    s->SetFillRect(fill->Id());
    std::vector<float> seen;
    s->AddListener([&](float v) { seen.push_back(v); });
    s->SetMaxValue(100);
    s->SetWholeNumbers(true);
    // With whole numbers on, 42.6 becomes 43 before it is stored, and the fill's right anchor
    // becomes 43 / 100.
    s->SetValue(42.6f);
    EXPECT_EQ(s->Value(), 43.0f);
    EXPECT_FLOAT_EQ(fillRect->AnchorMax().x, 0.43f);
    s->SetValue(250);
    EXPECT_EQ(s->Value(), 100.0f);
    // NaN compares false with both limits and could slip through a plain clamp; the slider has to
    // turn it into 0.
    s->SetValue(NAN);
    EXPECT_EQ(s->Value(), 0.0f);
    // Listeners get the corrected values, not the ones passed in, and the range and rounding
    // setters above caused no call.
    EXPECT_EQ(seen, (std::vector<float>{43, 100, 0}));
    // Both ends of the range are now 0, where a plain division would give 0 / 0.
    s->SetMaxValue(0);
    EXPECT_EQ(s->NormalizedValue(), 0.0f);
}
} // namespace

namespace
{
TEST(RawImageTest, ShowsItsTextureAsAPlaceholderWhileEnabled)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* o = engine->CreateObject("Effect");
    o->AddComponent<RectTransform>();
    auto* raw = o->AddComponent<RawImage>();
    // The test never adds a SpriteRenderer; the raw image brings its own, and keeps it disabled
    // until there is a texture to show.
    auto* sprite = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->Enabled()) << "no texture yet";
    auto texture = std::make_shared<RenderTexture>();
    // The name is set before the texture is handed over because the placeholder's sprite path is
    // built from it.
    texture->name = "Stars";
    raw->SetTexture(texture);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_EQ(sprite->Sprite(), "RenderTexture/Stars.png");
    raw->SetEnabled(false);
    EXPECT_FALSE(sprite->Enabled());
}
} // namespace

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Render.h"

namespace
{
// Presses the button in one frame and releases it in the next. The frame number is absolute, so it
// must lie ahead of the engine's current frame when the source is installed.
class ClickAt final : public IInputSource
{
public:
    explicit ClickAt(int64_t frame) : m_Frame(frame) {}
    void Poll(int64_t frame, int, Input& input) override
    {
        if (frame == m_Frame) input.FeedMouseButton(0, true, {320, 568});
        if (frame == m_Frame + 1) input.FeedMouseButton(0, false, {320, 568});
    }

private:
    int64_t m_Frame;
};

TEST(CanvasGroupTest, ABlockingGroupTakesThePointerFromTheElementsBelow)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* panel = engine->CreateObject("Panel", canvas);
    panel->AddComponent<RectTransform>();
    auto* group = panel->AddComponent<CanvasGroup>();
    SceneObject* o = engine->CreateObject("Button", panel);
    o->AddComponent<RectTransform>();
    int clicks = 0;
    o->AddComponent<Button>()->AddListener([&] { ++clicks; });
    group->SetBlocksRaycasts(false);
    // The press comes two frames ahead and the release three, both within the four frames run
    // below.
    engine->SetInputSource(std::make_unique<ClickAt>(engine->Clock().FrameCount() + 2));
    engine->RunFrames(4);
    EXPECT_EQ(clicks, 0);
    group->SetBlocksRaycasts(true);
    engine->SetInputSource(std::make_unique<ClickAt>(engine->Clock().FrameCount() + 2));
    engine->RunFrames(4);
    // The same click now lands, which shows that the earlier zero came from the group and not from
    // a missed position.
    EXPECT_EQ(clicks, 1);
}
} // namespace
