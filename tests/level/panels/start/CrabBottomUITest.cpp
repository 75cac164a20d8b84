/*
 * Builds the crab strip from its prefab and checks what it shows for a given win streak, and how a
 * loss empties it. The saved streak is a plain number in the fixture, which the shared CrabModel
 * reads and writes through hooks. The order matters: set the number, call Init so the model takes
 * it over, then make the strip. After a loss the model changes at once while the bars follow
 * later, so both are checked separately.
 */
#include "level/panels/start/CrabBottomUI.h"

#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Slider.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class CrabBottomUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterLevelPanels();
        // The model is a singleton and would otherwise carry a streak over from an earlier test.
        CrabModel::Instance().Clear();
        CrabModel::Instance().SetHooks({{},
                                        [] { return std::optional<bool>(true); },
                                        [](int) { return true; },
                                        [this] { return stored; },
                                        [this](int n) { stored = n; }});
    }
    void TearDown() override
    {
        CrabModel::Instance().Clear();
        // The hooks hold a pointer to this fixture, so they are replaced before it goes away.
        // Otherwise the singleton would keep calling into a destroyed object.
        CrabModel::Instance().SetHooks({});
        UIFixture::TearDown();
    }
    // Loads the prefab and returns the strip's component. The result is null when the prefab was
    // not delivered or the class is not attached to it, so callers check it first.
    CrabBottomUI* Make()
    {
        Platform::SceneObject* made = nullptr;
        help.LoadPrefab(UguiIPrefabName::CrabBottomUI, [&](Platform::SceneObject* o) { made = o; });
        Pump();
        return made != nullptr ? made->GetComponent<CrabBottomUI>() : nullptr;
    }
    // Looks at the object's own flag, so a hidden parent does not change the answer.
    static bool Shown(Platform::Component* c) { return c->Object()->ActiveSelf(); }
    // The right edge of a bar's fill, as a share of the bar.
    static float FillEnd(Platform::Component* bar)
    {
        Platform::SceneObject* fill = bar->Object()->Find("Fill Area/Fill");
        // A missing fill gives -1, which lies outside the range of 0 to 1 and so fails the
        // comparison instead of passing for an empty bar.
        return fill != nullptr ? fill->GetComponent<Platform::RectTransform>()->AnchorMax().x : -1.0f;
    }

    ViewHelp help;
    // Stands in for the saved streak and is captured by the hooks, so a loss can be seen to reach
    // storage.
    int stored = 0;
};

TEST_F(CrabBottomUITest, StripFollowsTheStreak)
{
    struct Case
    {
        int count;
        const char* percent;
        bool slider1Shown, guideShown, prop2Shown, prop3Shown, prop4Shown;
    };
    // The guide belongs to a streak of exactly one in these cases. A streak of five is shown as
    // 3/3, since the text stops at the bar's three steps.
    const Case cases[] = {
        {.count = 0,
         .percent = "0/3",
         .slider1Shown = false,
         .guideShown = false,
         .prop2Shown = false,
         .prop3Shown = false,
         .prop4Shown = false},
        {.count = 1,
         .percent = "1/3",
         .slider1Shown = false,
         .guideShown = true,
         .prop2Shown = false,
         .prop3Shown = true,
         .prop4Shown = false},
        {.count = 5,
         .percent = "3/3",
         .slider1Shown = true,
         .guideShown = false,
         .prop2Shown = true,
         .prop3Shown = true,
         .prop4Shown = true},
    };
    for (const Case& c : cases)
    {
        stored = c.count;
        // The model keeps the count it last took over, so a new value in storage has no effect on
        // the next strip without this.
        CrabModel::Instance().Init();
        CrabBottomUI* strip = Make();
        ASSERT_NE(strip, nullptr) << "the hand-written class is attached";
        EXPECT_EQ(strip->Percent->Text(), c.percent);
        EXPECT_EQ(Shown(strip->CrabSlider1), c.slider1Shown) << c.count;
        EXPECT_EQ(Shown(strip->GuideMask), c.guideShown) << c.count;
        EXPECT_EQ(Shown(strip->prop2), c.prop2Shown) << c.count;
        EXPECT_EQ(Shown(strip->prop3), c.prop3Shown) << c.count;
        EXPECT_EQ(Shown(strip->prop4), c.prop4Shown) << c.count;
        // From three wins on, the fourth prize must also have moved to the first left position.
        if (c.count >= 3)
        {
            const auto pos = strip->prop4->Object()->GetComponent<Platform::RectTransform>()->AnchoredPosition();
            EXPECT_FLOAT_EQ(pos.x, CrabBottomUI::PosLeft[0]);
        }
    }
}

TEST_F(CrabBottomUITest, EachBarFillsItsValuesShare)
{
    struct Case
    {
        int count;
        bool slider1Shown;
        float value1, value2; // CrabSlider1 of 3, CrabSlider2 of 2
        const char* percent;
    };
    // Each bar shows the streak limited to its own maximum. A streak of 2 sets both values to 2,
    // which fills two thirds of the first bar but all of the second. The first bar stays hidden
    // until the streak reaches 3.
    const Case cases[] = {
        {.count = 0, .slider1Shown = false, .value1 = 0, .value2 = 0, .percent = "0/3"},
        {.count = 1, .slider1Shown = false, .value1 = 1, .value2 = 1, .percent = "1/3"},
        {.count = 2, .slider1Shown = false, .value1 = 2, .value2 = 2, .percent = "2/3"},
        {.count = 3, .slider1Shown = true, .value1 = 3, .value2 = 2, .percent = "3/3"},
        {.count = 4, .slider1Shown = true, .value1 = 3, .value2 = 2, .percent = "3/3"},
        {.count = 5, .slider1Shown = true, .value1 = 3, .value2 = 2, .percent = "3/3"},
    };
    for (const Case& c : cases)
    {
        stored = c.count;
        CrabModel::Instance().Init();
        CrabBottomUI* strip = Make();
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(strip->Slider1(), nullptr);
        ASSERT_NE(strip->Slider2(), nullptr);
        EXPECT_EQ(Shown(strip->CrabSlider1), c.slider1Shown) << c.count;
        EXPECT_TRUE(Shown(strip->CrabSlider2)) << c.count;
        EXPECT_FLOAT_EQ(strip->Slider1()->MaxValue(), 3.0f);
        EXPECT_FLOAT_EQ(strip->Slider2()->MaxValue(), 2.0f);
        EXPECT_FLOAT_EQ(strip->Slider1()->Value(), c.value1) << c.count;
        EXPECT_FLOAT_EQ(strip->Slider2()->Value(), c.value2) << c.count;
        // The drawn fill is checked apart from the value, since a slider could hold the right
        // number and still be drawn at the wrong length.
        EXPECT_FLOAT_EQ(FillEnd(strip->CrabSlider1), c.value1 / 3.0f) << c.count;
        EXPECT_FLOAT_EQ(FillEnd(strip->CrabSlider2), c.value2 / 2.0f) << c.count;
        EXPECT_EQ(strip->Percent->Text(), c.percent) << c.count;
        // The fill starts at the bar's left edge and is as tall as the bar.
        auto* fill = strip->CrabSlider2->Object()->Find("Fill Area/Fill")->GetComponent<Platform::RectTransform>();
        EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(fill->AnchorMin().y, 0.0f);
        EXPECT_FLOAT_EQ(fill->AnchorMax().y, 1.0f);
    }
}

TEST_F(CrabBottomUITest, LossDrainsTheBarAfterASecondAndEndsTheStreak)
{
    stored = 3;
    CrabModel::Instance().Init();
    CrabBottomUI* strip = Make();
    ASSERT_NE(strip, nullptr);
    strip->SetAnim();
    // At once: no prizes, the streak is 0 in memory and stored.
    EXPECT_FALSE(Shown(strip->prop2));
    EXPECT_FALSE(Shown(strip->prop3));
    EXPECT_FALSE(Shown(strip->prop4));
    // The streak is given up before the animation, so leaving during the drain cannot keep it.
    EXPECT_EQ(CrabModel::Instance().CrabNum(), 0);
    EXPECT_EQ(stored, 0);
    Engine().RunFrames(30); // half a second: the bar still shows the lost streak
    EXPECT_FLOAT_EQ(strip->Slider2()->Value(), 2.0f);
    EXPECT_EQ(strip->Percent->Text(), "3/3");
    EXPECT_TRUE(Shown(strip->CrabSlider1));
    // Together with the 30 frames before, this makes one and a half seconds: the wait of a second
    // plus time for the drain to finish.
    Engine().RunFrames(60);
    EXPECT_FLOAT_EQ(strip->Slider2()->Value(), 0.0f);
    EXPECT_FLOAT_EQ(FillEnd(strip->CrabSlider2), 0.0f);
    EXPECT_EQ(strip->Percent->Text(), "0/3");
    EXPECT_FALSE(Shown(strip->CrabSlider1));
}

TEST_F(CrabBottomUITest, LossAskedBeforeTheSetUpPlaysThereAndNoStreakLosesNothing)
{
    stored = 0;
    CrabModel::Instance().Init();
    CrabBottomUI* strip = Make();
    ASSERT_NE(strip, nullptr);
    strip->SetAnim();
    // As long as the full drain takes in the loss test, so a drain started by mistake would have
    // had time to show.
    Engine().RunFrames(90);
    EXPECT_EQ(strip->Percent->Text(), "0/3");
    EXPECT_EQ(Engine().Tweens().ActiveCount(), 0) << "no streak: nothing to drain";

    Platform::SceneObject* bare = Engine().CreateObject("strip");
    // The component is added by hand to a bare object, which gives a strip that has not been set
    // up yet.
    auto* early = bare->AddComponent<CrabBottomUI>();
    stored = 2;
    CrabModel::Instance().Init();
    early->SetAnim(); // not set up yet: the count stays until the strip is drawn
    EXPECT_EQ(CrabModel::Instance().CrabNum(), 2);
    // The set-up plays the loss asked for earlier, and only now does the streak go from 2 to 0.
    early->InitView();
    EXPECT_EQ(CrabModel::Instance().CrabNum(), 0);
    // Created directly on the engine, not through the prefab helper, so the test removes it
    // itself.
    Engine().Destroy(bare);
}

TEST_F(CrabBottomUITest, TryAgainHidesTheInformationButtonsAndTheHintCloses)
{
    stored = 1;
    CrabModel::Instance().Init();
    CrabBottomUI* strip = Make();
    ASSERT_NE(strip, nullptr);
    // The call is made after a normal set-up, so it has to hide buttons on a strip that is already
    // drawn.
    strip->ReflushUI();
    EXPECT_FALSE(Shown(strip->athBtn));
    EXPECT_FALSE(Shown(strip->CrabBtn));
    strip->GuideMask->Press();
    EXPECT_FALSE(Shown(strip->GuideMask));
}

// The card reads as one finished plate: the first streak's hint catches the tap without dimming
// part of the card (a dim over its top but not its foot read as a bare strip), and the heading, at
// the body size at least, stands with the bar as one block in the card's middle.
TEST_F(CrabBottomUITest, TheCardIsOnePlateWithItsHeadingAndBarInItsMiddle)
{
    stored = 1;
    CrabModel::Instance().Init();
    CrabBottomUI* strip = Make();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Shown(strip->GuideMask)) << "the first streak's hint is up";
    // The mask may have no sprite at all, which cannot dim anything. If it has one, it must be
    // fully transparent while still catching the press.
    if (auto* dim = strip->GuideMask->Object()->GetComponent<Platform::SpriteRenderer>())
        EXPECT_EQ(dim->GetColor().a, 0.0f);
    Platform::SceneObject* bar = strip->n4->Object()->Find("CrabSlider");
    ASSERT_NE(bar, nullptr);
    // Gives the top and bottom of a rectangle as its anchored height plus and minus half its size.
    // At height 20 and size 10 that is 25 and 15.
    const auto edges = [](Platform::SceneObject* o)
    {
        const auto* rect = o->GetComponent<Platform::RectTransform>();
        return std::pair{rect->AnchoredPosition().y + rect->SizeDelta().y / 2,
                         rect->AnchoredPosition().y - rect->SizeDelta().y / 2};
    };
    const float top = edges(strip->GitInfo->Object()).first;
    const float bottom = edges(bar).second;
    // The middle between the heading's top and the bar's bottom may lie at most 12 units from
    // zero. A block from 40 down to -30 has its middle at 5 and passes.
    EXPECT_NEAR((top + bottom) / 2, 0.0f, 12.0f) << "from " << top << " down to " << bottom;
    EXPECT_GE(strip->GitInfo->FontSize(), 26);
}

} // namespace
} // namespace Orvik::Level
