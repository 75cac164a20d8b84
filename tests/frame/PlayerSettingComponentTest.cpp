/*
 * Checks the per-player settings layer, which prefixes each key with the player id and passes the
 * values on to an ordinary setting store. Tests write through one of the two and read through the
 * other to see the real key names. Setting the player id also saves the store and, while no
 * version key exists, moves old unprefixed keys to that player.
 */
#include "frame/settings/PlayerSettingComponent.h"

#include "platform/framework/SettingComponent.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class PlayerSettingComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = Testing::UniqueTempPath("orvik-player-setting-");
        // The store must start without a file, as leftover keys or a version key would change the
        // migration.
        std::filesystem::remove(file);
        store.SetFilePath(file);
        // Only a pointer is handed over, so store is declared before settings and is destroyed
        // after it.
        settings.SetSettingManager(&store);
    }
    void TearDown() override { std::filesystem::remove(file); }
    // Saved means: a fresh store reading the file sees the value.
    bool SavedHas(const std::string& key)
    {
        // Reading back through store would also show values held only in memory, so a separate
        // component loads the file.
        Platform::SettingComponent reread;
        reread.SetFilePath(file);
        reread.Load();
        return reread.HasSetting(key);
    }

    Testing::LogCapture log;
    std::filesystem::path file;
    Platform::SettingComponent store;
    PlayerSettingComponent settings;
};

TEST_F(PlayerSettingComponentTest, KeysCarryThePlayerId)
{
    settings.SetPlayerId(42);
    settings.SetInt("regionVersion", 3);
    EXPECT_EQ(store.GetInt("PlayerSetting_42_regionVersion"), 3);
    EXPECT_EQ(settings.GetPlayerSettingName("GuideTrigger"), "PlayerSetting_42_GuideTrigger");
    // The sign goes into the key as it is, giving "PlayerSetting_-5_x".
    settings.SetPlayerId(-5);
    EXPECT_EQ(settings.GetPlayerSettingName("x"), "PlayerSetting_-5_x");
    EXPECT_FALSE(settings.HasSetting("regionVersion")) << "another player starts empty";
    EXPECT_EQ(settings.GetInt("regionVersion"), 0);
    EXPECT_EQ(settings.GetInt("regionVersion", 9), 9);
}

// Player id 0 is not refused: the key is built with 0 and a warning is logged, and values written
// that early stay under "PlayerSetting_0_".
TEST_F(PlayerSettingComponentTest, BeforeThePlayerIdReadsGoToPlayerZeroWithAWarning)
{
    EXPECT_FALSE(settings.GetBool("Notice"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "PlayerSettingComponent: PlayerId is 0 when GetPlayerSettingName Notice"));
    settings.SetString("Notice", "on");
    EXPECT_EQ(store.GetString("PlayerSetting_0_Notice"), "on");
}

// Besides adding the prefix, the move tidies some names: "Active______________9" becomes
// "Active_9", "MasterChef______________Rule2" becomes "MasterChef_Rule_2", and the leading dashes
// of "-------------ContinuousBoxes_12" go. Value types survive the move.
TEST_F(PlayerSettingComponentTest, FirstLoginMovesTheOldGlobalKeysAndSaves)
{
    store.SetString("GuideTrigger", "1,2,3");
    store.SetInt("regionVersion", 4);
    store.SetBool("Setting.CG", true);
    store.SetObject("TaskPoint", nlohmann::json::array({1, 2}));
    store.SetBool("head3", true);
    // Not a numbered key like "head3", yet it moves as well: the match is on how the name begins.
    store.SetBool("headline", true);
    store.SetInt("Active______________9", 5);
    store.SetInt("MasterChef______________Rule2", 7);
    store.SetString("-------------ContinuousBoxes_12", "box");
    store.SetBool("Setting.MusicMuted", true); // global: stays
    settings.SetPlayerId(7);

    EXPECT_EQ(store.GetString("PlayerSetting_7_GuideTrigger"), "1,2,3");
    // The old key is removed, not just copied, so a second player cannot inherit it.
    EXPECT_FALSE(store.HasSetting("GuideTrigger"));
    EXPECT_EQ(store.GetInt("PlayerSetting_7_regionVersion"), 4);
    EXPECT_TRUE(store.GetBool("PlayerSetting_7_Setting.CG"));
    EXPECT_EQ(store.GetObject("PlayerSetting_7_TaskPoint"), nlohmann::json::array({1, 2}));
    EXPECT_TRUE(store.GetBool("PlayerSetting_7_head3"));
    EXPECT_TRUE(store.GetBool("PlayerSetting_7_headline"));
    EXPECT_EQ(store.GetInt("PlayerSetting_7_Active_9"), 5);
    EXPECT_EQ(store.GetInt("PlayerSetting_7_MasterChef_Rule_2"), 7);
    EXPECT_EQ(store.GetString("PlayerSetting_7_ContinuousBoxes_12"), "box");
    EXPECT_TRUE(store.HasSetting("Setting.MusicMuted"));
    EXPECT_EQ(store.GetString(PlayerSettingComponent::PlayerSettingVersion), "v2");
    EXPECT_TRUE(SavedHas("PlayerSetting_7_GuideTrigger"));
}

TEST_F(PlayerSettingComponentTest, LaterLoginsMoveNothingButStillSave)
{
    // The first login writes the version key even though there is nothing to move, which is what
    // stops the move for player 8.
    settings.SetPlayerId(7);
    store.SetString("GuideTrigger", "late");
    store.SetInt("unsaved", 1);
    settings.SetPlayerId(8);
    EXPECT_TRUE(store.HasSetting("GuideTrigger")) << "the version key exists: no second move";
    EXPECT_FALSE(store.HasSetting("PlayerSetting_8_GuideTrigger"));
    EXPECT_TRUE(SavedHas("unsaved"));
}

TEST_F(PlayerSettingComponentTest, RemoveAllSettingsRunsTheMigrationAgain)
{
    settings.SetPlayerId(7);
    // The version key is removed along with the rest, so the login of player 9 counts as a first
    // one.
    settings.RemoveAllSettings();
    EXPECT_EQ(settings.Count(), 0);
    store.SetString("GuideTrigger", "again");
    settings.SetPlayerId(9);
    EXPECT_EQ(store.GetString("PlayerSetting_9_GuideTrigger"), "again");
}

TEST_F(PlayerSettingComponentTest, TypedObjects)
{
    settings.SetPlayerId(1);
    settings.SetObject("list", nlohmann::json::array({3, 4}));
    EXPECT_EQ(settings.GetObject<std::vector<int>>("list", {}), (std::vector<int>{3, 4}));
    EXPECT_EQ(settings.GetObject<std::vector<int>>("missing", {9}), (std::vector<int>{9}));
    settings.SetString("text", "not json");
    // Text that does not parse yields the caller's default, just as an absent key does.
    EXPECT_EQ(settings.GetObject<std::vector<int>>("text", {1}), (std::vector<int>{1}));
}
} // namespace
} // namespace Orvik
