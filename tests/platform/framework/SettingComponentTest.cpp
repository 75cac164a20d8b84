#include "platform/framework/SettingComponent.h"
#include "support/TempPath.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
using namespace Platform;
namespace fs = std::filesystem;

class SettingComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = Testing::UniqueTempPath("orvik-settings-");
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / SettingComponent::DefaultFileName;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder, file;
};

TEST_F(SettingComponentTest, ValuesRoundTripThroughSaveAndLoad)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetBool("Setting.MusicMuted", true);
    settings.SetInt("regionVersion", 3);
    settings.SetInt64("EnergyRequestTime", 1'700'000'000'123LL);
    settings.SetFloat("Setting.MusicVolume", 1.0f);
    settings.SetString("Setting.Language", "English");
    settings.SetObject("TaskPoint", nlohmann::json::array({1, 2, 3}));
    ASSERT_TRUE(settings.Save());

    SettingComponent loaded;
    loaded.SetFilePath(file);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Count(), 6);
    EXPECT_TRUE(loaded.GetBool("Setting.MusicMuted"));
    EXPECT_EQ(loaded.GetInt("regionVersion"), 3);
    EXPECT_EQ(loaded.GetInt64("EnergyRequestTime"), 1'700'000'000'123LL);
    EXPECT_FLOAT_EQ(loaded.GetFloat("Setting.MusicVolume"), 1.0f);
    EXPECT_EQ(loaded.GetString("Setting.Language"), "English");
    EXPECT_EQ(loaded.GetObject("TaskPoint"), nlohmann::json::array({1, 2, 3}));
    EXPECT_EQ(loaded.GetAllSettingNames().front(), "EnergyRequestTime");
}

TEST_F(SettingComponentTest, SettersDoNotSaveAndDefaultsApply)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(settings.GetInt("missing"), 0);
    EXPECT_EQ(settings.GetInt("missing", 7), 7);
    EXPECT_EQ(settings.GetString("a", "x"), "x"); // an int is not text
    EXPECT_FLOAT_EQ(settings.GetFloat("a"), 1.0f);
    settings.RemoveAllSettings();
    EXPECT_EQ(settings.Count(), 0);
}

TEST_F(SettingComponentTest, BrokenFileStartsEmptyAndKeepsABadCopy)
{
    {
        std::ofstream out(file);
        out << "{ not json";
    }
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetFilePath(file);
    EXPECT_FALSE(settings.Load());
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::exists(file));
    fs::path bad = file;
    bad += ".bad";
    ASSERT_TRUE(fs::exists(bad));
    std::ifstream in(bad);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{ not json");
}

TEST_F(SettingComponentTest, SaveLeavesNoTemporaryFile)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetInt("a", 1);
    ASSERT_TRUE(settings.Save());
    fs::path temp = file;
    temp += ".tmp";
    EXPECT_FALSE(fs::exists(temp));
}
} // namespace

namespace
{
TEST_F(SettingComponentTest, TextThatIsNotUtf8StillSaves)
{
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetString("bad", std::string("a\xff" "b"));
    settings.SetInt("kept", 5);
    ASSERT_TRUE(settings.Save());
    SettingComponent loaded;
    loaded.SetFilePath(file);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetInt("kept"), 5);
    EXPECT_TRUE(loaded.HasSetting("bad"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}
} // namespace
