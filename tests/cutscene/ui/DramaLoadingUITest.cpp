// The loading curtain's timeline in both modes: black or circle over time, the tip, the
// background panel at full black, the move to the end point, and the end.

#include "cutscene/ui/DramaLoadingUI.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Testing
{
namespace
{
// Checks the loading curtain in two ways from one spec builder. One test reads the picture at a
// single moment through Sample, on an object that was never advanced. The other steps Advance
// through time and records which callbacks fire and when. The curtain takes its time as an
// argument, so no clock or engine is needed and each row of a table stands alone.
Orvik::DramaLoadingSpec Spec(int showType, float black, int loadType = 0, float tipDelay = 100.0f, float tipShow = 0.0f)
{
    Orvik::DramaLoadingSpec s;
    s.LoadingShowType = showType;
    s.fBlackTime = black;
    s.nLoadType = loadType;
    // The default tip delay of 100 lies beyond the end of the cases that use it, so their tip
    // stays at 0 unless a case passes its own tip times.
    s.fTipDelayShowTime = tipDelay;
    s.fTipShowTime = tipShow;
    s.endX = 3.0f;
    s.endY = 4.0f;
    return s;
}

TEST(DramaLoadingUITest, TheCurtainOverTime)
{
    struct Case
    {
        const char* name;
        Orvik::DramaLoadingSpec spec;
        float t;
        float black;
        int circle;
        float tip;
    };
    // The fade takes 0.5 at each end: with a black time of 2, 0.25 gives 0.25 / 0.5 = 0.5 and 1.75
    // gives the same on the way out. The circle shrinks from 5000 to 0 over 1.5, so 0.75 gives
    // 2500 and 1.0 gives about 1666. A faded tip also takes 0.5 each way: with delay 1 and show
    // time 2 it is half in at 1.25 and half out at 3.25, while a circle's tip switches at 1 and 3
    // without fading.
    const Case cases[] = {
        {.name = "fade: half way in", .spec = Spec(0, 2.0f), .t = 0.25f, .black = 0.5f, .circle = 5000, .tip = 0.0f},
        {.name = "fade: fully black", .spec = Spec(0, 2.0f), .t = 1.0f, .black = 1.0f, .circle = 5000, .tip = 0.0f},
        {.name = "fade: clearing", .spec = Spec(0, 2.0f), .t = 1.75f, .black = 0.5f, .circle = 5000, .tip = 0.0f},
        {.name = "fade: clear at the black time",
         .spec = Spec(0, 2.0f),
         .t = 2.0f,
         .black = 0.0f,
         .circle = 5000,
         .tip = 0.0f},
        {.name = "fade: tip fading in",
         .spec = Spec(0, 5.0f, 0, 1.0f, 2.0f),
         .t = 1.25f,
         .black = 1.0f,
         .circle = 5000,
         .tip = 0.5f},
        {.name = "fade: tip shown",
         .spec = Spec(0, 5.0f, 0, 1.0f, 2.0f),
         .t = 2.0f,
         .black = 1.0f,
         .circle = 5000,
         .tip = 1.0f},
        {.name = "fade: tip fading out",
         .spec = Spec(0, 5.0f, 0, 1.0f, 2.0f),
         .t = 3.25f,
         .black = 1.0f,
         .circle = 5000,
         .tip = 0.5f},
        {.name = "circle: closing", .spec = Spec(1, 4.0f), .t = 0.75f, .black = 0.0f, .circle = 2500, .tip = 0.0f},
        {.name = "circle: closed", .spec = Spec(1, 4.0f), .t = 2.0f, .black = 0.0f, .circle = 0, .tip = 0.0f},
        {.name = "circle: open again", .spec = Spec(1, 4.0f), .t = 4.0f, .black = 0.0f, .circle = 5000, .tip = 0.0f},
        {.name = "circle: any other type is a circle",
         .spec = Spec(5, 4.0f),
         .t = 2.0f,
         .black = 0.0f,
         .circle = 0,
         .tip = 0.0f},
        {.name = "circle: tip pops in",
         .spec = Spec(1, 6.0f, 0, 1.0f, 2.0f),
         .t = 1.0f,
         .black = 0.0f,
         .circle = 1666,
         .tip = 1.0f},
        {.name = "circle: tip gone",
         .spec = Spec(1, 6.0f, 0, 1.0f, 2.0f),
         .t = 3.0f,
         .black = 0.0f,
         .circle = 0,
         .tip = 0.0f},
        {.name = "short black time: no overlap",
         .spec = Spec(0, 0.2f),
         .t = 0.5f,
         .black = 1.0f,
         .circle = 5000,
         .tip = 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Orvik::DramaLoadingUI ui(c.spec);
        const auto f = ui.Sample(c.t);
        // Only the value of the spec's own mode is compared, so the circle column of a fade row
        // and the black column of a circle row are fillers. The tolerance of 2 covers sizes
        // written as whole numbers, such as 1666 for 1666.67.
        if (ui.IsCircle())
            EXPECT_NEAR(f.circleSize, c.circle, 2);
        else
            EXPECT_NEAR(f.blackAlpha, c.black, 1e-4);
        EXPECT_NEAR(f.tipAlpha, c.tip, 1e-4);
    }
}

TEST(DramaLoadingUITest, EventsFallDueOnceInOrder)
{
    struct Case
    {
        const char* name;
        Orvik::DramaLoadingSpec spec;
        std::vector<std::string> expected;
        float total;
    };
    // A black time shorter than the two 0.5 fades, or one that is not a number, gives a total of
    // 1. The room opens or closes at 0.5, when the screen has just gone fully black, and the
    // circle moves at 1.5, when it has just closed.
    const Case cases[] = {
        {.name = "enter room", .spec = Spec(0, 2.0f, 1), .expected = {"open@0.5", "destroy@2"}, .total = 2.0f},
        {.name = "exit room", .spec = Spec(0, 2.0f, 2), .expected = {"close@0.5", "destroy@2"}, .total = 2.0f},
        {.name = "no room change", .spec = Spec(0, 2.0f, 0), .expected = {"destroy@2"}, .total = 2.0f},
        {.name = "circle never touches the room",
         .spec = Spec(1, 4.0f, 1),
         .expected = {"move@1.5", "destroy@4"},
         .total = 4.0f},
        {.name = "black time below the tween", .spec = Spec(0, 0.1f, 0), .expected = {"destroy@1"}, .total = 1.0f},
        {.name = "not a number",
         .spec = Spec(0, std::numeric_limits<float>::quiet_NaN(), 0),
         .expected = {"destroy@1"},
         .total = 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Orvik::DramaLoadingUI ui(c.spec);
        EXPECT_FLOAT_EQ(ui.TotalTime(), c.total);
        std::vector<std::string> seen;
        float now = 0.0f;
        auto at = [&](const char* what)
        {
            char buf[32];
            // Rounding to a tenth removes the float noise of i * 0.1f, so %g prints "0.5" or "2"
            // and the text can be compared exactly.
            std::snprintf(buf, sizeof buf, "%s@%g", what, std::round(now * 10.0f) / 10.0f);
            seen.push_back(buf);
        };
        Orvik::DramaLoadingUI::Events events;
        events.openBackground = [&] { at("open"); };
        events.closeBackground = [&] { at("close"); };
        events.moveCircle = [&](float x, float y)
        {
            EXPECT_EQ(x, 3.0f);
            EXPECT_EQ(y, 4.0f);
            at("move");
        };
        events.destroy = [&] { at("destroy"); };
        // The steps run on to 60, far past the longest total of 4, so an event that fired again
        // after the end would show up as an extra entry.
        for (int i = 0; i <= 600; ++i)
        {
            now = i * 0.1f;
            ui.Advance(now, events);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_TRUE(ui.IsDone());
    }
}
} // namespace
} // namespace Testing
