// The device language is read from the locale as the account SDK would report it.

#include "platform/engine/DeviceInfo.h"

#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// Some rows pin choices that are easy to miss: pt_BR gives the same name as pt_PT, Chinese is
// split by region, and nl_NL, C and an empty locale all fall back to English.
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

TEST(DeviceInfoTest, TheIdentifierFileIsTheOwnersOnly)
{
    const auto folder = Testing::UniqueTempPath("device_id");
    std::filesystem::create_directories(folder);
    struct stat st
    {
    };
    // Made new, and an older build's file left readable by others.
    const auto first = Platform::DeviceInfo::Detect(folder, false);
    // The mask 0777 used below drops the file type bits of st_mode and leaves the permissions, to
    // be compared with 0600: read and write for the owner alone.
    ASSERT_EQ(::stat((folder / "DeviceId.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod((folder / "DeviceId.txt").c_str(), 0644);
    // The second call finds the file with mode 0644. It has to keep the stored identifier and
    // still narrow the mode to 0600, so both are checked.
    const auto again = Platform::DeviceInfo::Detect(folder, false);
    EXPECT_EQ(again.uniqueIdentifier, first.uniqueIdentifier);
    ASSERT_EQ(::stat((folder / "DeviceId.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::filesystem::remove_all(folder);
}
