/*
 * Checks how a player's files are stored and how the daily record lives on top of them.
 * PlayerDataManager is pointed at an account with Init, and after that file names resolve inside
 * that account's folder. Tests place prepared files there, or save through the manager, and
 * compare what is loaded or the raw bytes on disk. The DailyModel tests add the in-memory record,
 * which getData renews by local date, updateData writes and ReadCache loads.
 */
#include "platform/engine/Folders.h"
#include "player/PlayerFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Testing::PlayerFixture;

// Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. A fixture
// that can't be read fails the test, but the test runs on.
std::string Fixture(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(Platform::ReadWholeFile(std::filesystem::path(PLAYER_FIXTURES) / name, bytes)) << name;
    return bytes;
}

class PlayerFilesTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // Must follow the base SetUp, which sets the data path that the account folder is built
        // under.
        PlayerDataManager::Init(5001);
    }
    // Puts a fixture into the account folder under a file name of the game.
    void Place(const std::string& fixture, const std::string& fileName)
    {
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on after
        // the call.
        ASSERT_TRUE(Platform::WriteFileAtomic(
            std::filesystem::path(PlayerDataManager::GetPlayerDataDirectory()) / fileName, Fixture(fixture)));
    }
    // Bypasses the manager to see the bytes as stored. The result of the read is ignored, so a
    // failed read shows up only in the caller's comparison.
    std::string Raw(const std::string& fileName) const
    {
        std::string bytes;
        Platform::ReadWholeFile(std::filesystem::path(PlayerDataManager::GetPlayerDataDirectory()) / fileName, bytes);
        return bytes;
    }
};

TEST_F(PlayerFilesTest, TheAccountFolderIsNamedAfterThePlayer)
{
    EXPECT_EQ(PlayerDataManager::GetPlayerDataDirectory(), (DataFolder() / "Account/5001").string());
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "Account/5001"));
    EXPECT_EQ(PlayerDataManager::GetPlayerDataDirectory(77), (DataFolder() / "Account/77").string());
}

// An id of 0 is reported in the log but not refused: the caller still gets a path.
TEST_F(PlayerFilesTest, PlayerZeroIsLoggedAndStillGivesAFolder)
{
    EXPECT_EQ(PlayerDataManager::GetPlayerDataDirectory(0), (DataFolder() / "Account/0").string());
    EXPECT_TRUE(Logs().Contains("PlayerDataManager GetPlayerDataDirectory with wrong PlayerID 0"));
}

// A missing file gives an empty optional, which keeps it apart from a file that holds an empty
// text.
TEST_F(PlayerFilesTest, WholeTexts)
{
    EXPECT_FALSE(PlayerDataManager::IsExist("Note.dat"));
    EXPECT_FALSE(PlayerDataManager::LoadString("Note.dat").has_value());
    EXPECT_TRUE(PlayerDataManager::SaveString("Note.dat", "hello"));
    EXPECT_TRUE(PlayerDataManager::IsExist("Note.dat"));
    EXPECT_EQ(PlayerDataManager::LoadString("Note.dat"), "hello");
    EXPECT_TRUE(PlayerDataManager::Delete("Note.dat"));
    EXPECT_FALSE(PlayerDataManager::IsExist("Note.dat"));
}

// An empty expected value stands for each way a read can fail: no file, a damaged file, no such
// key, or a value that is not a text.
struct KeyedReadCase
{
    const char* name;
    const char* fixture; // none: the file is missing
    const char* key;
    std::optional<std::string> expected;
};

class KeyedReadTest : public PlayerFilesTest, public ::testing::WithParamInterface<KeyedReadCase>
{
};

TEST_P(KeyedReadTest, LoadStringByKey)
{
    const KeyedReadCase& c = GetParam();
    // Without a fixture nothing is placed, and the account folder has no ServerModel.json.
    if (c.fixture != nullptr) Place(c.fixture, "ServerModel.json");
    EXPECT_EQ(PlayerDataManager::LoadString("ServerModel.json", c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyedReadTest,
    ::testing::Values(
        KeyedReadCase{.name = "Present",
                      .fixture = "PlayerFile_valid.json",
                      .key = "strSign",
                      .expected = std::string("{\"Day\":2}")},
        KeyedReadCase{.name = "Absent", .fixture = "PlayerFile_valid.json", .key = "strTask", .expected = std::nullopt},
        KeyedReadCase{.name = "Missing", .fixture = nullptr, .key = "strSign", .expected = std::nullopt},
        KeyedReadCase{
            .name = "Corrupt", .fixture = "PlayerFile_corrupt.json", .key = "ServerUserInfo", .expected = std::nullopt},
        KeyedReadCase{.name = "OtherEnvironment",
                      .fixture = "PlayerFile_other_env.json",
                      .key = "ServerUserInfo",
                      .expected = std::string("{\"Coin\":7}")},
        KeyedReadCase{
            .name = "NotAText", .fixture = "PlayerFile_other_env.json", .key = "extra", .expected = std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFilesTest, AKeyedWriteOnAMissingFileCreatesAOneKeyObject)
{
    // Removes the whole account folder and not just the file, so the save must succeed even when
    // the folder is gone.
    std::filesystem::remove_all(PlayerDataManager::GetPlayerDataDirectory());
    EXPECT_TRUE(PlayerDataManager::SaveString("ServerModel.json", "strSign", "{}"));
    // The stored file has three bytes ahead of the JSON. substr throws if the file is shorter than
    // that, which also fails the test.
    const nlohmann::json written = nlohmann::json::parse(Raw("ServerModel.json").substr(3)); // after the mark
    EXPECT_EQ(written, nlohmann::json({{"strSign", "{}"}}));
}

// A keyed write has to read the file, change one key and write everything back; writing just the
// new key would lose ServerUserInfo.
TEST_F(PlayerFilesTest, AKeyedWriteKeepsTheOtherKeys)
{
    Place("PlayerFile_other_env.json", "ServerModel.json");
    EXPECT_TRUE(PlayerDataManager::SaveString("ServerModel.json", "strSign", "{\"Day\":3}"));
    EXPECT_EQ(PlayerDataManager::LoadString("ServerModel.json", "strSign"), "{\"Day\":3}");
    EXPECT_EQ(PlayerDataManager::LoadString("ServerModel.json", "ServerUserInfo"), "{\"Coin\":7}");
}

// The damaged bytes must survive unchanged under the .bad name, while the new file starts over
// with the written key.
TEST_F(PlayerFilesTest, ADamagedFileIsKeptAsideAndTheWriteGoesOn)
{
    Place("PlayerFile_corrupt.json", "ServerModel.json");
    EXPECT_TRUE(PlayerDataManager::SaveString("ServerModel.json", "strSign", "{}"));
    EXPECT_EQ(Raw("ServerModel.json.bad"), Fixture("PlayerFile_corrupt.json"));
    EXPECT_EQ(PlayerDataManager::LoadString("ServerModel.json", "strSign"), "{}");
}

class DailyModelTest : public PlayerFilesTest
{
protected:
    DailyModel& daily = DailyModel::Instance();
};

TEST_F(DailyModelTest, TheSameDayGivesTheSameRecordANewDayAFreshOne)
{
    // Level and sign time get values that differ from a new record's, so the checks after the date
    // change can tell a fresh record from a kept one.
    DailyData& first = daily.getData();
    first.showSignLevel = 12;
    first.showSignTime = "2026/06/15";
    EXPECT_EQ(&daily.getData(), &first);
    EXPECT_EQ(daily.getData().time, "2026/06/15");
    // The start is 12:00 UTC, 14:00 local time, so ten hours lead to exactly 00:00 on 16 June. In
    // UTC it would still be the 15th, so the date must come from local time.
    nowMs += Sec(10 * 3600); // 22:00 UTC is past midnight at UTC+2
    const DailyData& next = daily.getData();
    EXPECT_EQ(next.time, "2026/06/16");
    EXPECT_EQ(next.showSignLevel, 0);
    EXPECT_FALSE(next.showSignTime.has_value());
}

TEST_F(DailyModelTest, TheRecordIsWrittenOnlyByUpdateData)
{
    daily.getData().showSignLevel = 9;
    EXPECT_FALSE(PlayerDataManager::IsExist(DailyModel::CacheFileName));
    daily.updateData();
    // Clearing drops the record in memory, so the 9 found below can only come from the file.
    daily.Clear();
    daily.ReadCache();
    ASSERT_TRUE(daily.Data().has_value());
    EXPECT_EQ(daily.Data()->showSignLevel, 9);
    EXPECT_EQ(daily.Data()->time, "2026/06/15");
}

struct DailyReadCase
{
    const char* name;
    const char* fixture;
    bool read;
    int32_t showSignLevel;
    const char* time;
};

class DailyReadTest : public DailyModelTest, public ::testing::WithParamInterface<DailyReadCase>
{
};

TEST_P(DailyReadTest, ReadCache)
{
    const DailyReadCase& c = GetParam();
    Place(c.fixture, DailyModel::CacheFileName);
    daily.ReadCache();
    EXPECT_EQ(daily.Data().has_value(), c.read);
    // For a file that can't be used there is no record to look into, so showSignLevel and time are
    // not compared in those rows.
    if (c.read)
    {
        EXPECT_EQ(daily.Data()->showSignLevel, c.showSignLevel);
        EXPECT_EQ(daily.Data()->time, c.time);
    }
    EXPECT_EQ(Raw(DailyModel::CacheFileName), Fixture(c.fixture)) << "reading never rewrites the file";
}

// The second row is dated 2026/06/14, a day before the test's date, and is still loaded as it
// stands: ReadCache does not check the day, while getData does. A file with wrong types gives no
// record at all, not a partly filled one.
INSTANTIATE_TEST_SUITE_P(Table, DailyReadTest,
                         ::testing::Values(DailyReadCase{.name = "Valid",
                                                         .fixture = "DailyCache_valid.dat",
                                                         .read = true,
                                                         .showSignLevel = 23,
                                                         .time = "2026/06/15"},
                                           DailyReadCase{.name = "OtherEnvironment",
                                                         .fixture = "DailyCache_other_env.dat",
                                                         .read = true,
                                                         .showSignLevel = 7,
                                                         .time = "2026/06/14"},
                                           DailyReadCase{.name = "Corrupt",
                                                         .fixture = "DailyCache_corrupt.dat",
                                                         .read = false,
                                                         .showSignLevel = 0,
                                                         .time = ""},
                                           DailyReadCase{.name = "WrongTypes",
                                                         .fixture = "DailyCache_wrong_types.dat",
                                                         .read = false,
                                                         .showSignLevel = 0,
                                                         .time = ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyModelTest, TwoAccountsKeepTheirOwnRecords)
{
    daily.getData().showSignLevel = 4;
    daily.updateData();
    // Init changes the folder, so the first account's record is dropped from memory before the
    // switch.
    daily.Clear();
    PlayerDataManager::Init(5002);
    daily.ReadCache();
    EXPECT_FALSE(daily.Data().has_value());
    daily.getData().showSignLevel = 8;
    daily.updateData();
    PlayerDataManager::Init(5001);
    // No Clear before this read: loading must itself replace the second account's 8 with the 4
    // stored for the first.
    daily.ReadCache();
    EXPECT_EQ(daily.Data()->showSignLevel, 4);
}
} // namespace
} // namespace Orvik
