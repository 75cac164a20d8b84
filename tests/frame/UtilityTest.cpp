/*
 * Checks small helpers for cache files, size texts, Base64, screen layout and platform filters.
 * The cache tests work on real files below a temporary folder that is emptied before and after
 * each test, and read captured warnings to tell an expected miss from a failure. The other tests
 * compare fixed inputs with fixed results.
 */
#include "frame/util/AllScreenUtil.h"
#include "frame/util/Base64Helper.h"
#include "frame/util/FileUtility.h"
#include "frame/util/HelpUtility.h"
#include "frame/util/LocalCacheUtility.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace Orvik
{
namespace
{
namespace fs = std::filesystem;

class LocalCacheUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = Testing::UniqueTempPath("orvik-cache-");
        // Leftovers of an aborted run would spoil the checks for absent files; removing a path
        // that does not exist is no error.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    Testing::LogCapture log;
};

TEST_F(LocalCacheUtilityTest, SaveCreatesTheFolderAndWritesAMark)
{
    // None of these folders exists yet, so Save has to create the whole chain.
    const std::string path = (root / "Account" / "7" / "DailyCache.dat").string();
    ASSERT_TRUE(LocalCacheUtility::Save(path, "hello"));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The escape ends at the h because that is no hex digit. A text starting with a to f or a
    // digit would be swallowed by \xBF and needs a separate literal.
    EXPECT_EQ(bytes, "\xEF\xBB\xBFhello");
    EXPECT_EQ(LocalCacheUtility::Load(path), "hello");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_TRUE(LocalCacheUtility::Save(path, "second"));
    EXPECT_EQ(LocalCacheUtility::Load(path), "second");
}

TEST_F(LocalCacheUtilityTest, LoadAcceptsFilesWithoutTheMark)
{
    fs::create_directories(root);
    std::ofstream(root / "plain.txt") << "plain";
    EXPECT_EQ(LocalCacheUtility::Load((root / "plain.txt").string()), "plain");
}

TEST_F(LocalCacheUtilityTest, MissingAndUnreadable)
{
    EXPECT_FALSE(LocalCacheUtility::Load((root / "none.txt").string()).has_value());
    // A missing file is a normal result and stays silent. This must be checked before the folder
    // case below, which adds warnings to the same log.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0);
    // A folder in the file's place makes both reading and writing fail without relying on access
    // rights.
    fs::create_directories(root / "dir.txt");
    EXPECT_FALSE(LocalCacheUtility::Load((root / "dir.txt").string()).has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Load local cache file with exception '"));
    EXPECT_FALSE(LocalCacheUtility::Save((root / "dir.txt").string(), "x"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Save local cache file with exception '"));
}

TEST_F(LocalCacheUtilityTest, DeleteNeedsTheFolder)
{
    fs::create_directories(root);
    // An absent file counts as deleted as long as its folder exists; without the folder the call
    // fails and warns.
    EXPECT_TRUE(LocalCacheUtility::Delete((root / "absent.txt").string()));
    EXPECT_FALSE(LocalCacheUtility::Delete((root / "nofolder" / "absent.txt").string()));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Delete local cache file with exception '"));
}

TEST(FileUtilityTest, ByteLengthTexts)
{
    EXPECT_EQ(FileUtility::GetByteLengthString(1023), "1023 Bytes");
    EXPECT_EQ(FileUtility::GetByteLengthString(5, "{0} 字节"), "5 字节") << "a screen's own bytes text";
    EXPECT_EQ(FileUtility::GetByteLengthString(5, "B"), "5 B") << "a text without the count's place follows it";
    EXPECT_EQ(FileUtility::GetByteLengthString(2048, "{0} 字节"), "2.00 KB");
    EXPECT_EQ(FileUtility::GetByteLengthString(1024), "1.00 KB");
    // Units change at 1024, and 1536 / 1024 gives 1.50.
    EXPECT_EQ(FileUtility::GetByteLengthString(1536), "1.50 KB");
    EXPECT_EQ(FileUtility::GetByteLengthString(1048576), "1.00 MB");
    // 3 << 30 is 3221225472, too large for a 32-bit int, so the shift is done in 64 bits.
    EXPECT_EQ(FileUtility::GetByteLengthString(int64_t{3} << 30), "3.00 GB");
}

TEST(Base64HelperTest, RoundTripAndRefusals)
{
    EXPECT_EQ(Base64Helper::EncodeBase64(""), "");
    EXPECT_EQ(Base64Helper::EncodeBase64("f"), "Zg==");
    EXPECT_EQ(Base64Helper::EncodeBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64Helper::EncodeBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Helper::DecodeBase64("Zm9vYg=="), "foob");
    EXPECT_EQ(Base64Helper::DecodeBase64(Base64Helper::EncodeBase64("注册 ok")), "注册 ok");
    // Three refusals: a length that is not a multiple of four, padding in the middle, and bytes
    // that do not form valid text.
    EXPECT_FALSE(Base64Helper::DecodeBase64("Zm9").has_value());
    EXPECT_FALSE(Base64Helper::DecodeBase64("Zm=vYg==").has_value());
    EXPECT_FALSE(Base64Helper::DecodeBase64("/w==").has_value()) << "0xFF is not UTF-8";
}

TEST(AllScreenUtilTest, LayoutNumbers)
{
    EXPECT_FALSE(AllScreenUtil::NeedAllScreen(1080, 1920));
    // 2340 / 1080 is about 2.17, against 1.78 for the ordinary 1920 screen above.
    EXPECT_TRUE(AllScreenUtil::NeedAllScreen(1080, 2340));
    EXPECT_FLOAT_EQ(AllScreenUtil::GetNewUIOffset(1080, 1920, 1920.0f), 71.0f);
    EXPECT_FLOAT_EQ(AllScreenUtil::GetUIOffset(1080), 120.0f);
    EXPECT_FLOAT_EQ(AllScreenUtil::GetUIHeight(640, 1136), 1136.0f);
}

TEST(HelpUtilityTest, PlatformFilters)
{
    EXPECT_TRUE(HelpUtility::isPlat("android", ""));
    EXPECT_TRUE(HelpUtility::isPlat("android", "ios,android"));
    EXPECT_FALSE(HelpUtility::isPlat("pc", "ios"));
    EXPECT_EQ(HelpUtility::GetAppPlatform(), AppPlatform::PC);
    EXPECT_EQ(HelpUtility::GetAppPlatformToString(AppPlatform::IOS), "ios");
    std::map<int, int> target{{1, 1}}, source{{2, 2}, {3, 3}};
    HelpUtility::CopyDicToThis(target, source);
    EXPECT_EQ(target, source);
    // With one map as both target and source the contents are lost, so callers must pass two
    // different maps.
    HelpUtility::CopyDicToThis(target, target);
    EXPECT_TRUE(target.empty());
}
} // namespace
} // namespace Orvik
