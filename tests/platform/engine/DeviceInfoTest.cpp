// The device language is read from the locale as the account SDK would report it.

#include "platform/engine/DeviceInfo.h"

#include <gtest/gtest.h>

namespace
{
TEST(DeviceInfoTest, LanguageFromLocale)
{
    const struct
    {
        const char* locale;
        const char* language;
    } cases[] = {
        {"it_IT.UTF-8", "Italian"},
        {"pt_PT.UTF-8", "PortuguesePortugal"},
        {"pt_BR", "PortuguesePortugal"},
        {"de_DE.UTF-8", "German"},
        {"fr_FR", "French"},
        {"es_ES", "Spanish"},
        {"ru_RU", "Russian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"ko_KR", "Korean"},
        {"ja_JP", "Japanese"},
        {"en_GB.UTF-8", "English"},
        {"nl_NL", "English"},
        {"C", "English"},
        {"", "English"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
}
} // namespace
