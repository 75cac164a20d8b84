#include "level/panels/hud/PropMaskRules.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

TEST(PropMaskRules, DressByArmedBooster)
{
    const std::vector<int> props = {3004, 3005, 3006, 3007};
    struct Case
    {
        int usePropId;
        bool found;
        float alpha;
        bool refresh;
        int sibling;
        const char* animation;
        bool darkening;
    };
    const Case cases[] = {
        {.usePropId = 3004,
         .found = true,
         .alpha = 0,
         .refresh = false,
         .sibling = 0,
         .animation = "Level/Hammer",
         .darkening = true},
        {.usePropId = 3005,
         .found = true,
         .alpha = 0,
         .refresh = false,
         .sibling = 1,
         .animation = "Level/Dart",
         .darkening = true},
        {.usePropId = 3006,
         .found = true,
         .alpha = 0,
         .refresh = false,
         .sibling = 2,
         .animation = "Level/Glove",
         .darkening = true},
        {.usePropId = 3007,
         .found = true,
         .alpha = 0.8f,
         .refresh = true,
         .sibling = 3,
         .animation = "Level/Refresh",
         .darkening = false},
    };
    for (const Case& c : cases)
    {
        const PropMaskDress d = PropMaskDressFor(c.usePropId, 0, props);
        EXPECT_EQ(d.found, c.found) << c.usePropId;
        EXPECT_FLOAT_EQ(d.maskAlpha, c.alpha);
        EXPECT_EQ(d.refreshShown, c.refresh);
        EXPECT_EQ(d.siblingIndex, c.sibling);
        EXPECT_EQ(d.animation, c.animation);
        EXPECT_EQ(d.buildDarkening, c.darkening);
    }
    // Nothing armed: the last tapped id names the row but no dress follows.
    EXPECT_FALSE(PropMaskDressFor(0, 3005, props).found);
}

TEST(PropMaskRules, OpeningAndClosing)
{
    EXPECT_TRUE(ShouldOpenPropMask(false, false));
    EXPECT_FALSE(ShouldOpenPropMask(true, false));
    EXPECT_FALSE(ShouldOpenPropMask(false, true));
    const std::tuple<int, bool, int> cases[] = {{3007, false, 0}, {3007, true, 3007}, {3004, false, 3004}};
    for (const auto& [armed, refresh, after] : cases)
        EXPECT_EQ(UsePropIdAfterClose(armed, refresh), after);
}

} // namespace
} // namespace Orvik::Level
