// The long hold that toggles the console, on a stepped clock, and who may see the panel.

#include "devtools/DebugHoldDetector.h"

#include "devtools/DebuggerComponent.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Orvik::DebugHoldDetector;
constexpr float Frame = 1.0f / 60.0f;

// Frame numbers (from 1) at which the switch flipped while holding for `frames` frames.
std::vector<int> TogglesOverHold(DebugHoldDetector& hold, int frames)
{
    std::vector<int> at;
    for (int f = 1; f <= frames; ++f)
        if (hold.Step(true, Frame)) at.push_back(f);
    return at;
}

TEST(DebugHoldDetectorTest, FiveSecondHoldTogglesAtTwoAndFourSeconds)
{
    DebugHoldDetector hold;
    // Float steps of 1/60 reach 2 s within a frame of frame 120.
    const std::vector<int> at = TogglesOverHold(hold, 5 * 60);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 120, 1);
    EXPECT_NEAR(at[1], 240, 1);
    EXPECT_FALSE(hold._debugSwitch) << "on at 2 s, off again at 4 s";
}

TEST(DebugHoldDetectorTest, ReleaseBeforeTwoSecondsStartsTheCountOver)
{
    DebugHoldDetector hold;
    EXPECT_TRUE(TogglesOverHold(hold, 110).empty());
    EXPECT_FALSE(hold.Step(false, Frame)) << "a finger lifted";
    EXPECT_FLOAT_EQ(hold._elapsedTime, 0.0f);
    EXPECT_TRUE(TogglesOverHold(hold, 110).empty()) << "1.83 s again is still short of 2 s";
    EXPECT_FALSE(hold._debugSwitch);
}

TEST(DebugHoldDetectorTest, HoldNeedsFourTouchesOrTheMiddleButton)
{
    struct Case
    {
        const char* name;
        bool touchSupported;
        int touches;
        bool mouse;
        bool middle;
        bool active;
    };
    const Case cases[] = {
        {.name = "three touches",
         .touchSupported = true,
         .touches = 3,
         .mouse = false,
         .middle = false,
         .active = false},
        {.name = "four touches", .touchSupported = true, .touches = 4, .mouse = false, .middle = false, .active = true},
        {.name = "five touches", .touchSupported = true, .touches = 5, .mouse = false, .middle = false, .active = true},
        {.name = "touches without touch support",
         .touchSupported = false,
         .touches = 4,
         .mouse = false,
         .middle = false,
         .active = false},
        {.name = "middle button", .touchSupported = false, .touches = 0, .mouse = true, .middle = true, .active = true},
        {.name = "middle button, no mouse",
         .touchSupported = false,
         .touches = 0,
         .mouse = false,
         .middle = true,
         .active = false},
        {.name = "mouse without the button",
         .touchSupported = true,
         .touches = 2,
         .mouse = true,
         .middle = false,
         .active = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DebugHoldDetector::IsHoldActive(c.touchSupported, c.touches, c.mouse, c.middle), c.active);
    }
}

TEST(DebugVisibilityTest, EnvironmentAndWhiteListDecide)
{
    struct Case
    {
        std::optional<std::string> env; // none: no app configuration
        int white;                      // 1: on the white list
        bool allowed;
    };
    const Case cases[] = {
        {.env = "pro", .white = 0, .allowed = false},        {.env = "pro", .white = 1, .allowed = true},
        {.env = "dev", .white = 0, .allowed = true},         {.env = "test", .white = 0, .allowed = true},
        {.env = "qa", .white = 0, .allowed = true},          {.env = "", .white = 0, .allowed = true},
        {.env = std::nullopt, .white = 0, .allowed = false}, {.env = std::nullopt, .white = 1, .allowed = true},
        {.env = "pro", .white = 2, .allowed = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.env.value_or("<no configuration>") + " white " + std::to_string(c.white));
        EXPECT_EQ(Orvik::IsDebugUserAllowed(c.env ? c.env->c_str() : nullptr, c.white), c.allowed);
        // The component applies the same rule at every toggle; the switch flips regardless.
        Orvik::DebuggerComponent debugger;
        debugger.SetSources({[env = c.env] { return env; }, [white = c.white] { return white; }});
        debugger.SetConsole(true);
        EXPECT_EQ(debugger.IsPanelVisible(), c.allowed);
        debugger.SetConsole(false);
        EXPECT_FALSE(debugger.IsPanelVisible());
    }
}
} // namespace
