/*
 * Checks how an error code becomes the text a player sees, using a dictionary of two entries and
 * callbacks in place of the panels. The localization store is installed as a framework part before
 * ErrorCodeDesc is used. One list collects both the error panel's texts and the tips' keys, so its
 * last element is what was shown most recently.
 */
#include "config/ErrorCodeDesc.h"

#include "frame/core/Framework.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;

TEST(ErrorCodeDescTest, TextsComeFromTheDictionaryAndAreLogged)
{
    Platform::EventComponent events;
    Platform::ResourceComponent resources(events);
    Platform::LocalizationComponent localization(events, resources);
    ASSERT_TRUE(localization.AddRawString("error_code_108", "Try again"));
    ASSERT_TRUE(localization.AddRawString(ErrorCodeDesc::GeneralErrorKey, "Something went wrong"));
    BuiltinComponents parts;
    parts.Localization = &localization;
    Framework::InitBuiltinComponents(parts);

    std::vector<std::string> shown;
    ErrorCodeDescPanels panels;
    panels.openErrorCodePanel = [&](const std::string& text) { shown.push_back(text); };
    int closed = 0;
    // Plays the state of the tip panel: opening sets it and closing clears it, so ErrorCodeDesc
    // sees the effect of its own calls.
    bool open = false;
    panels.isCommonTipsOpen = [&] { return open; };
    panels.closeCommonTips = [&]
    {
        ++closed;
        open = false;
    };
    panels.openCommonTips = [&](const std::string& key, const std::optional<TipInfo>&)
    {
        shown.push_back(key);
        open = true;
    };
    ErrorCodeDesc::Instance().SetPanels(panels);

    Testing::LogCapture log;
    EXPECT_EQ(ErrorCodeDesc::Instance().ToString(108), "Try again");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Error code <color=#07FF00>108</color>  description <color=#FF0000>Try again</color>"));
    // A code the dictionary lacks shows the general error text, never its raw key.
    EXPECT_EQ(ErrorCodeDesc::Instance().ToString(777), "Something went wrong");
    EXPECT_EQ(shown.back(), "Something went wrong");
    // The fallback leaves a trace: the warning names the code that has no text.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "777"));
    EXPECT_EQ(ErrorCodeDesc::Instance().ToString(std::string("login")), "Something went wrong");
    ErrorCodeDesc::Instance().ShowTip("error_code_778");
    EXPECT_EQ(shown.back(), ErrorCodeDesc::GeneralErrorKey) << "a code's tip falls back the same way";
    ErrorCodeDesc::Instance().ShowTip("error_code_108");
    EXPECT_EQ(shown.back(), "error_code_108");
    // The tips above left the panel marked as open. After this reset Tip.A finds nothing to close
    // and Tip.B closes Tip.A, which gives exactly 1.
    closed = 0;
    open = false;
    ErrorCodeDesc::Instance().ShowTip("Tip.A");
    ErrorCodeDesc::Instance().ShowTip("Tip.B");
    EXPECT_EQ(closed, 1) << "the newest tip replaces the one on screen";
    EXPECT_EQ(shown.back(), "Tip.B");
    // The singleton holds callbacks that capture locals of this test, and the framework points at
    // the local store, so both are released before those go out of scope.
    ErrorCodeDesc::DestroyInstance();
    Framework::Uninstall();
}
