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

// The tip card's centre: in the band between the bar and the board when the card and its margins
// fit there, else just under the bar (over the board's rim), never over the bar.
TEST(PropMaskRules, TipCardStandsClearOfTheTopBar)
{
    struct Case
    {
        float barBottom, boardTop, height, margin, y;
    };
    const Case cases[] = {
        {.barBottom = 388, .boardTop = 314, .height = 56, .margin = 4, .y = 351},  // a wide band: its middle
        {.barBottom = 384, .boardTop = 320, .height = 56, .margin = 4, .y = 352},  // exactly fits
        {.barBottom = 380, .boardTop = 320, .height = 56, .margin = 4, .y = 348},  // too narrow: under the bar
        {.barBottom = 300, .boardTop = 320, .height = 56, .margin = 4, .y = 268},  // the board under the bar
        {.barBottom = 568, .boardTop = 300, .height = 130, .margin = 8, .y = 434}, // no bar: the screen's top
    };
    for (const Case& c : cases)
    {
        const float y = PropTipCardY(c.barBottom, c.boardTop, c.height, c.margin);
        EXPECT_FLOAT_EQ(y, c.y) << c.barBottom << " " << c.boardTop;
        EXPECT_LE(y + c.height / 2.0f, c.barBottom - c.margin) << "the card reaches into the bar";
    }
}

// The tip's line: title then description, centred as a pair; a long description gets the room the
// title leaves, a long title a quarter of the card.
TEST(PropMaskRules, TipLineCentresTitleAndDescription)
{
    struct Case
    {
        float title, des;
        PropTipLine line;
    };
    // card 600, title room 150, padding 16, gap 16
    const Case cases[] = {
        {.title = 100, .des = 300, .line = {.titleX = -158, .titleWidth = 100, .desX = 58, .desWidth = 300}},
        {.title = 64, .des = 330, .line = {.titleX = -173, .titleWidth = 64, .desX = 40, .desWidth = 330}},
        {.title = 120, .des = 500, .line = {.titleX = -224, .titleWidth = 120, .desX = 68, .desWidth = 432}},
        {.title = 200, .des = 500, .line = {.titleX = -209, .titleWidth = 150, .desX = 83, .desWidth = 402}},
        {.title = 0, .des = 0, .line = {.titleX = -8, .titleWidth = 0, .desX = 8, .desWidth = 0}},
    };
    for (const Case& c : cases)
    {
        const PropTipLine l = PropTipLineFor(c.title, c.des, 600, 150, 16, 16);
        EXPECT_FLOAT_EQ(l.titleX, c.line.titleX) << c.title << " " << c.des;
        EXPECT_FLOAT_EQ(l.titleWidth, c.line.titleWidth) << c.title << " " << c.des;
        EXPECT_FLOAT_EQ(l.desX, c.line.desX) << c.title << " " << c.des;
        EXPECT_FLOAT_EQ(l.desWidth, c.line.desWidth) << c.title << " " << c.des;
        EXPECT_GE(l.titleX - l.titleWidth / 2.0f, -300.0f + 16.0f - 0.01f) << "past the card's left padding";
        EXPECT_LE(l.desX + l.desWidth / 2.0f, 300.0f - 16.0f + 0.01f) << "past the card's right padding";
    }
}

} // namespace
} // namespace Orvik::Level
