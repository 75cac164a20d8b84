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
        {"none stored", "", std::string("https://policy.orvik.example") + path, 0},
        {"plain host", "pages.example.org", "https://pages.example.org" + path, 0},
        {"a path smuggled in", "evil.example/x?", std::string("https://policy.orvik.example") + path, 1},
        {"a scheme", "http://x", std::string("https://policy.orvik.example") + path, 1},
        {"user part", "a@b", std::string("https://policy.orvik.example") + path, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        EXPECT_EQ(AboutPanelPresenter::PolicyUrl(c.stored, "service_qrb7k"), c.url);
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), c.errors);
    }
}
} // namespace
