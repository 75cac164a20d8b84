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
    BuiltinComponents parts;
    parts.Localization = &localization;
    Framework::InitBuiltinComponents(parts);

    std::vector<std::string> shown;
    ErrorCodeDescPanels panels;
    panels.openErrorCodePanel = [&](const std::string& text) { shown.push_back(text); };
    int closed = 0;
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
                             "错误码ErrorCode：<color=#07FF00>108</color>  Desc ：<color=#FF0000>Try again</color>"));
    EXPECT_EQ(ErrorCodeDesc::Instance().ToString(std::string("login")), "error_code_login")
        << "a missing key answers itself";
    ErrorCodeDesc::Instance().ShowTip("Tip.A");
    ErrorCodeDesc::Instance().ShowTip("Tip.B");
    EXPECT_EQ(closed, 1) << "the newest tip replaces the one on screen";
    EXPECT_EQ(shown.back(), "Tip.B");
    ErrorCodeDesc::DestroyInstance();
    Framework::Uninstall();
}
