/*
 * Checks the reward-collect animation: icons flying to an end point, a count badge that may switch
 * to a doubled count, and the two callbacks fired as icons land. The fixture loads the widget
 * prefab and builds animation data whose callbacks write into the fixture, so a test plays the
 * animation, runs engine frames and then reads what was recorded. Frames must be run after
 * playing, since landings and callbacks come with them. Tests that play several rounds clear the
 * shared counters between rounds. The arc formula is checked separately, without a fixture.
 */
#include "ui/widgets/CommonMainGetAnim.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace Orvik
{
namespace
{
class CommonMainGetAnimTest : public Testing::UIFixture
{
protected:
    // The load callback writes into the local made, so Pump has to run before made is read.
    // Returns null when no object was delivered or it lacks the component.
    CommonMainGetAnim* Widget()
    {
        Platform::SceneObject* made = nullptr;
        help.LoadPrefab(UguiIPrefabName::CommonMainGetAnim, [&](Platform::SceneObject* o) { made = o; });
        Pump();
        return made != nullptr ? made->GetComponent<CommonMainGetAnim>() : nullptr;
    }
    // The text counts are fixed at 5 and 10, so a doubled badge reads "+10" whatever icon counts
    // are passed. Both callbacks capture the fixture, which has to outlive the animation.
    CommonAnimData Data(int single, int twice, bool isDouble)
    {
        CommonAnimData d;
        d.ImgSp = "Assets/GameMain/Sprites/Item/icon1.png";
        d.EndPos = {200, 300, 0};
        d.IconSingleCount = single;
        d.IconDoubleCount = twice;
        d.TextSingleCount = 5;
        d.TextDoubleCount = 10;
        d.IsDouble = isDouble;
        d.FirstDisappearAction = [this] { ++first; };
        // Stores the clock's frame number, one entry per call, so the vector's size tells how
        // often the end ran.
        d.LastDisappearAction = [this] { lastAt.push_back(Engine().Clock().FrameCount()); };
        return d;
    }
    ViewHelp help;
    int first = 0;
    std::vector<int64_t> lastAt;
};

TEST_F(CommonMainGetAnimTest, TheEndRunsOnceAfterTheLastLanding)
{
    CommonMainGetAnim* anim = Widget();
    ASSERT_NE(anim, nullptr);
    anim->Play(Data(5, 0, false));
    Engine().RunFrames(60 * 6);
    EXPECT_EQ(first, 1);
    ASSERT_EQ(lastAt.size(), 1u) << "one end for the host to close on";
    for (Platform::SceneObjectId id : anim->Icons())
        EXPECT_FALSE(Engine().Resolve(id)->ActiveSelf()) << "landed";
}

TEST_F(CommonMainGetAnimTest, TheBadgeTurnsTheCountIntoTheDoubledCount)
{
    CommonMainGetAnim* anim = Widget();
    anim->Play(Data(1, 2, true));
    Engine().RunFrames(60);
    auto* doubled = anim->Object()->Find("countDouble")->GetComponent<Platform::TextLabel>();
    EXPECT_TRUE(doubled->Object()->ActiveSelf());
    EXPECT_EQ(doubled->Text(), "+10");
    EXPECT_FALSE(anim->Object()->Find("count")->ActiveSelf());
    // Two icons come from the doubled icon count of 2, not from the single count of 1.
    EXPECT_EQ(anim->Icons().size(), 2u);
    Engine().RunFrames(60 * 4);
    EXPECT_EQ(lastAt.size(), 1u);
}

// The burst plays round the doubled count, then round each icon as it lands, at the icon's size.
TEST_F(CommonMainGetAnimTest, TheBurstIsDrawnRoundTheCountAndTheLandingIcon)
{
    for (const float scale : {0.5f, 1.0f})
    {
        SCOPED_TRACE(scale);
        CommonMainGetAnim* anim = Widget();
        ASSERT_NE(anim, nullptr);
        CommonAnimData data = Data(1, 2, true);
        data.LocalScale = scale;
        anim->Play(data);
        Platform::SceneObject* doubled = anim->Object()->Find("countDouble");
        // Steps one frame at a time to stop on the frame the badge appears, because the burst is
        // measured against the doubled count first and against an icon later.
        for (int frame = 0; frame < 120 && !doubled->ActiveSelf(); ++frame)
            Engine().RunFrames(1);
        ASSERT_TRUE(doubled->ActiveSelf());
        auto* burst = anim->Object()->Find("effect")->GetComponent<Platform::ParticleSystem>();
        ASSERT_NE(burst, nullptr) << "a burst on the doubling";
        ExpectEffectFits(*burst, DrawnSize(*doubled));
        // The limit is the clock's running frame number, 480, not a number of frames spent in this
        // loop.
        while (first == 0 && Engine().Clock().FrameCount() < 60 * 8)
            Engine().RunFrames(1);
        ASSERT_EQ(first, 1) << "the first icon landed";
        ExpectEffectFits(*burst, DrawnSize(*Engine().Resolve(anim->Icons().front())));
        Engine().RunFrames(60 * 3);
        // Cleared only after 180 more frames, so the second icon has played out before the next
        // scale waits for first to leave zero.
        first = 0;
    }
}

// With zero icons nothing lands, so the first-landing callback stays silent, yet the end callback
// must still run once or a host waiting on it would never close.
TEST_F(CommonMainGetAnimTest, NoIconsStillEndTheChain)
{
    CommonMainGetAnim* anim = Widget();
    anim->Play(Data(0, 0, true));
    Engine().RunFrames(120);
    EXPECT_EQ(lastAt.size(), 1u);
    EXPECT_EQ(first, 0);
}

// PlayAnim picks the form from the single icon count: 6 gives one icon with the doubled badge, 4
// gives four icons without it. The data passes false for doubling in both cases, so the badge at 6
// comes from the count alone.
TEST_F(CommonMainGetAnimTest, TheImageFamilyQueuesByIconCount)
{
    struct Case
    {
        int single;
        size_t icons;
        bool doubled;
    };
    for (const Case c :
         {Case{.single = 6, .icons = 1u, .doubled = true}, Case{.single = 4, .icons = 4u, .doubled = false}})
    {
        SCOPED_TRACE(c.single);
        lastAt.clear();
        CommonMainGetAnim* anim = Widget();
        ASSERT_NE(anim, nullptr);
        anim->PlayAnim(Data(c.single, 12, false)); // the doubling flag is not read
        Engine().RunFrames(60);
        EXPECT_EQ(anim->Icons().size(), c.icons);
        EXPECT_EQ(anim->Object()->Find("countDouble")->ActiveSelf(), c.doubled);
        Engine().RunFrames(60 * 5);
        EXPECT_EQ(lastAt.size(), 1u);
    }
}

// A flight given a ceiling is lowered so the icon's top stays under it all the way in; one
// without rises as high as its arc goes.
TEST_F(CommonMainGetAnimTest, AFlightUnderACeilingKeepsTheIconsTopUnderIt)
{
    struct Case
    {
        std::optional<float> room; // above the top of the icon at its landing, stretched
        bool under;
    };
    for (const Case c : {Case{.room = std::nullopt, .under = false}, Case{.room = 0.0f, .under = true}})
    {
        SCOPED_TRACE(c.room ? *c.room : 999.0f);
        CommonMainGetAnim* anim = Widget();
        ASSERT_NE(anim, nullptr);
        CommonAnimData data = Data(1, 0, false);
        // The end lies 130 units to the left at the widget's own height, so any marked rise comes
        // from the arc and not from the target.
        data.EndPos = anim->Object()->Position() + Platform::Vector3{-130, 0, 0};
        anim->Play(data);
        Platform::SceneObject* icon = Engine().Resolve(anim->Icons().front());
        ASSERT_NE(icon, nullptr);
        auto top = [icon]
        {
            // Starts far below any corner so that the first corner replaces it.
            float high = -1e9f;
            for (const Platform::Vector3& corner : icon->GetComponent<Platform::RectTransform>()->WorldCorners())
                high = std::max(high, corner.y);
            return high;
        };
        const float height = top() - icon->Position().y; // at scale 1: the icon has not stretched yet
        // The landing height plus the stretched icon's reach above its position. With room 0 the
        // ceiling is exactly where the icon's top stands at landing, the tightest limit that still
        // lets it land.
        const float ceiling = data.EndPos.y + height * CommonMainGetAnim::IconStretch + c.room.value_or(0.0f);
        // Set after Play because the height is measured on an icon that Play creates, but before
        // any frame runs.
        if (c.room) anim->SetFlightCeiling(ceiling);
        // Measured on the way only: before it the icon stretches in place as it shows.
        const float startX = icon->Position().x;
        float highest = -1e9f;
        for (int frame = 0; frame < 60 * 3 && first == 0; ++frame)
        {
            Engine().RunFrames(1);
            // A changed x marks the flight as begun.
            if (icon->ActiveSelf() && icon->Position().x != startX) highest = std::max(highest, top());
        }
        ASSERT_EQ(first, 1) << "landed";
        if (c.under)
            EXPECT_LE(highest, ceiling + 0.05f);
        else
            EXPECT_GT(highest, ceiling + 1.0f) << "the arc rises over the line between its ends";
        first = 0;
        Engine().RunFrames(60 * 2);
    }
}

// At t = 0.5 the straight line from y 0 to y 2 gives 1, and the arc adds its full 1.5, making 2.5.
// At t = 1 the arc adds nothing, so y is the end's own 2.
TEST(CommonMainGetAnimArcTest, TheArcPeaksAtItsHeightHalfway)
{
    const Platform::Vector3 a{0, 0, 0}, b{10, 2, 4};
    const Platform::Vector3 mid = CommonMainGetAnim::CurveMove(a, b, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f + 1.5f);
    EXPECT_FLOAT_EQ(mid.z, 2.0f);
    EXPECT_FLOAT_EQ(CommonMainGetAnim::CurveMove(a, b, 1.5f, 1.0f).y, 2.0f);
}
} // namespace
} // namespace Orvik
