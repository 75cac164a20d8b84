/*
 * Runs a table of stored host strings through AboutPanelPresenter::PolicyUrl and compares both the
 * returned address and the number of errors logged. An empty string takes the default host
 * silently, while a string holding more than a host name also falls back to that default but logs
 * one error.
 */
#include "hud/setting/AboutPanelPresenter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(AboutPanelTest, PolicyPagesUseTheStoredHostOnlyWhenItIsAPlainHostName)
{
    using Orvik::AboutPanelPresenter;
    struct Case
    {
        const char* name;
        std::string stored;
        std::string url;
        int errors;
    };
    const std::string path = "/center/ServicePrivacy/customize?keyWord=service_qrb7k";
    const Case cases[] = {
        {.name = "none stored", .stored = "", .url = std::string("https://policy.orvik.example") + path, .errors = 0},
        {.name = "plain host", .stored = "pages.example.org", .url = "https://pages.example.org" + path, .errors = 0},
        {.name = "a path smuggled in",
         .stored = "evil.example/x?",
         .url = std::string("https://policy.orvik.example") + path,
         .errors = 1},
        {.name = "a scheme",
         .stored = "http://x",
         .url = std::string("https://policy.orvik.example") + path,
         .errors = 1},
        {.name = "user part", .stored = "a@b", .url = std::string("https://policy.orvik.example") + path, .errors = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the counts apart; one shared by the loop would carry
        // an earlier refusal's error into the next case.
        Testing::LogCapture log;
        EXPECT_EQ(AboutPanelPresenter::PolicyUrl(c.stored, "service_qrb7k"), c.url);
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), c.errors);
    }
}
} // namespace
