// The login model and "LoginCache.dat": lookups by key, type and environment, one entry per
// account, the owner-only file, and files that do not read.

#include "LoginFixture.h"
#include "platform/engine/Folders.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace Orvik;
using Testing::LoginFixture;

namespace
{
// The outcome of the read is not passed on: a caller gets only the text that ended up in the
// string, so a test that must know whether the file exists asks the filesystem instead.
std::string ReadFile(const std::filesystem::path& path)
{
    std::string text;
    Platform::ReadWholeFile(path, text);
    return text;
}
} // namespace

class LoginModelTest : public LoginFixture
{
protected:
    // Puts one fixture file in the place of the cache and makes the shared model read it as if
    // freshly started. The folder is created first because copy_file does not make parent folders,
    // and Clear comes before Initial so that nothing from the case before is left in the
    // singleton.
    void UseFixture(const char* name)
    {
        std::filesystem::create_directories(std::filesystem::path(LoginModel::FilePath()).parent_path());
        std::filesystem::copy_file(std::filesystem::path(LOGIN_FIXTURES) / name, LoginModel::FilePath(),
                                   std::filesystem::copy_options::overwrite_existing);
        // A backup left by an earlier fixture would be restored for the corrupt one, which is
        // expected to end with 0 entries.
        std::filesystem::remove(LoginModel::BackupPath()); // each fixture on its own
        std::filesystem::remove(LoginModel::FilePath() + ".bad");
        LoginModel::Instance().Clear();
        LoginModel::Instance().Initial();
    }
};

TEST_F(LoginModelTest, FixturesReadAsTheirEnvironmentAllows)
{
    struct Case
    {
        const char* file;
        // Counts what the model holds in memory whatever its environment: the otherenv file yields
        // 1 entry although the lookup in "test" finds none.
        size_t entries;
        bool found; // device-1 of type 0 in "test"
        int64_t playerId;
        bool refused; // named in the log and kept aside
    };
    const Case cases[] = {
        {.file = "LoginCache_valid.dat", .entries = 2, .found = true, .playerId = 77, .refused = false},
        {.file = "LoginCache_otherenv.dat", .entries = 1, .found = false, .playerId = 0, .refused = false},
        {.file = "LoginCache_corrupt.dat", .entries = 0, .found = false, .playerId = 0, .refused = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // The captured lines pile up over the loop, so without this a refusal logged for one
        // fixture would count for the next.
        logs.Clear();
        UseFixture(c.file);
        LoginModel& model = LoginModel::Instance();
        EXPECT_EQ(model.CacheList().size(), c.entries);
        EXPECT_EQ(model.HasCache("device-1", 0), c.found);
        EXPECT_EQ(model.UpdateCurrentPlayer("device-1", 0), c.found);
        // The first case leaves 77 in the singleton; the Clear in UseFixture sets it back, so 0 in
        // the later cases shows that a failed lookup leaves the player unset.
        EXPECT_EQ(model.playerId, c.playerId);
        EXPECT_EQ(logs.Contains(Platform::LogLevel::Error, LoginModel::FilePath() + " does not read"), c.refused);
        EXPECT_EQ(std::filesystem::exists(LoginModel::FilePath() + ".bad"), c.refused);
    }
}

// A file that does not read is kept aside and its last good copy comes back: the device id finds
// the account again with its secret, and nothing registers a second one.
TEST_F(LoginModelTest, AFileThatDoesNotReadIsSetAsideAndTheLastGoodCopyComesBack)
{
    // Four ways not to be a list: bytes that are no JSON, a list cut off inside a string, valid
    // JSON of the wrong kind, and four zero bytes. The last needs the counting constructor, since
    // a string built from a plain literal would end at its first zero.
    const std::vector<std::string> damages = {"\x01garbage\xff", "[{\"Uid\":1001,\"Sk\":\"01", "{}",
                                              std::string(4, '\0')};
    for (const std::string& damage : damages)
    {
        SCOPED_TRACE(damage);
        LoginModel& model = LoginModel::Instance();
        model.Clear();
        std::filesystem::remove(LoginModel::FilePath());
        std::filesystem::remove(LoginModel::BackupPath());
        ASSERT_TRUE(model.AddToCache(1001, "0123456789abcdef0123456789abcdef", 77, "device-1"));
        // The very first save already writes the backup too, so there is a good copy before the
        // damage is done.
        EXPECT_EQ(ReadFile(LoginModel::BackupPath()), ReadFile(LoginModel::FilePath()));
        // The stream is a temporary and closes at the end of this statement, which puts the bytes
        // on disk before Initial reads them.
        std::ofstream(LoginModel::FilePath(), std::ios::binary | std::ios::trunc) << damage;
        logs.Clear();
        model.Clear();
        model.Initial();
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, LoginModel::FilePath() + " does not read"));
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "is back from its last good copy"));
        // The copy set aside holds the damaged bytes unchanged, not a repaired or shortened form.
        EXPECT_EQ(ReadFile(LoginModel::FilePath() + ".bad"), damage);
        ASSERT_TRUE(model.UpdateCurrentPlayer("device-1", 0));
        EXPECT_EQ(model.sk, "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(model.playerId, 77);
        // the file itself is whole again
        std::string error;
        // Parses the file from disk instead of asking the model, since a restore in memory alone
        // would pass the checks above. If the text were refused, value() would throw and fail the
        // test.
        EXPECT_EQ(LoginModel::ParseCacheText(ReadFile(LoginModel::FilePath()), error).value().size(), 1u);
        // The word struct is needed because a function named stat hides the type of that name; the
        // empty braces zero the fields.
        struct stat info
        {
        };
        ASSERT_EQ(::stat(LoginModel::BackupPath().c_str(), &info), 0);
        // The mask drops the file type bits that st_mode also carries. The backup holds the same
        // secrets as the file, so it has the same owner-only mode.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// An emptied or removed file holds nothing to set aside: the last good copy comes back with one
// line, and the device finds its account by its key.
TEST_F(LoginModelTest, AnEmptiedOrRemovedFileComesBackFromTheLastGoodCopy)
{
    for (const bool removed : {false, true})
    {
        SCOPED_TRACE(removed ? "removed" : "emptied");
        LoginModel& model = LoginModel::Instance();
        model.Clear();
        std::filesystem::remove(LoginModel::FilePath());
        std::filesystem::remove(LoginModel::BackupPath());
        ASSERT_TRUE(model.AddToCache(1001, "0123456789abcdef0123456789abcdef", 77, "device-1"));
        // Only the main file is touched here; the backup written by AddToCache stays and is the
        // one source the account can come back from.
        if (removed)
            std::filesystem::remove(LoginModel::FilePath());
        else
            std::filesystem::resize_file(LoginModel::FilePath(), 0);
        logs.Clear();
        model.Clear();
        model.Initial();
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "is back from its last good copy"));
        ASSERT_TRUE(model.UpdateCurrentPlayer("device-1", 0));
        EXPECT_EQ(model.playerId, 77);
        std::string error;
        EXPECT_EQ(LoginModel::ParseCacheText(ReadFile(LoginModel::FilePath()), error).value().size(), 1u);
    }
}

TEST_F(LoginModelTest, SameAccountTwiceKeepsOneEntryAndLeavesTheFileAlone)
{
    LoginModel& model = LoginModel::Instance();
    // Without a fourth argument the secret itself serves as the lookup key, here "device-1".
    ASSERT_TRUE(model.AddToCache(1001, "device-1", 77));
    const std::string first = ReadFile(LoginModel::FilePath());
    std::filesystem::remove(LoginModel::FilePath()); // a rewrite would bring it back
    ASSERT_TRUE(model.AddToCache(1001, "device-1", 77));
    EXPECT_EQ(model.CacheList().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(LoginModel::FilePath()));
    // The whole file byte for byte: a UTF-8 byte order mark, then the list on one line with its
    // fields in this order. There is no "Key" field, because no key apart from the secret was
    // given.
    EXPECT_EQ(first,
              "\xEF\xBB\xBF[{\"Uid\":1001,\"Sk\":\"device-1\",\"PlayerId\":77,\"Env\":\"test\",\"UserType\":0}]");
}

TEST_F(LoginModelTest, NewestEntryWinsAndAnotherEnvironmentRegistersAgain)
{
    LoginModel& model = LoginModel::Instance();
    model.AddToCache(1001, "device-1", 77);
    // Same key and environment but another account: both entries are kept, and the lookup takes
    // the later one, so 78 and not 77.
    model.AddToCache(1002, "device-1", 78);
    ASSERT_TRUE(model.UpdateCurrentPlayer("device-1", 0));
    EXPECT_EQ(model.playerId, 78);
    // The change takes effect at the next lookup, with no Clear or Initial in between.
    environment = "qa";
    EXPECT_FALSE(model.HasCache("device-1", 0));
    model.AddToCache(1003, "device-1", 79);
    // The two "test" entries survive the change of environment and are merely not matched. The new
    // entry goes to the front, stamped with the environment in force when it was added.
    EXPECT_EQ(model.CacheList().size(), 3u);
    EXPECT_EQ(model.CacheList().front().Env, "qa");
}

TEST_F(LoginModelTest, CacheFileIsReadableByItsOwnerOnly)
{
    UseFixture("LoginCache_valid.dat");
    ::chmod(LoginModel::FilePath().c_str(), 0644);
    LoginModel::Instance().Initial(); // an older file is narrowed when read
    struct stat st
    {
    };
    ASSERT_EQ(::stat(LoginModel::FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // With the old file gone the next save has to create one, so the mode checked below cannot be
    // inherited from the file narrowed above.
    std::filesystem::remove(LoginModel::FilePath());
    LoginModel::Instance().AddToCache(5, "k", 6);
    ASSERT_EQ(::stat(LoginModel::FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LoginModelTest, ClearingTheCurrentEntryChangesMemoryOnlyUntilTheNextSave)
{
    UseFixture("LoginCache_valid.dat");
    LoginModel& model = LoginModel::Instance();
    // Selects the entry first, because ClearCurrentPlayerCache drops the one that belongs to the
    // current player.
    ASSERT_TRUE(model.UpdateCurrentPlayer("device-1", 0));
    model.ClearCurrentPlayerCache();
    EXPECT_FALSE(model.HasCache("device-1", 0));
    model.Clear();
    model.Initial(); // a restart without a new registration brings it back
    EXPECT_TRUE(model.HasCache("device-1", 0));
}

TEST_F(LoginModelTest, ClearKeepsTheSdkLogin)
{
    LoginModel& model = LoginModel::Instance();
    model.userIdSDK = "sdk-user";
    model.userTypeSDK = 11;
    model.isOnlineMode = true;
    model.AddToCache(1, "sdk-user", 2);
    // Clear resets the player, the online flag and the list, but leaves the SDK's user id and
    // type, which the account SDK supplied and the cache does not.
    model.Clear();
    EXPECT_EQ(model.userIdSDK, "sdk-user");
    EXPECT_EQ(model.userTypeSDK, 11);
    EXPECT_FALSE(model.isOnlineMode);
    EXPECT_EQ(model.playerId, 0);
    EXPECT_TRUE(model.CacheList().empty());
}

TEST_F(LoginModelTest, CacheTextThatIsNoListOfEntriesIsRefused)
{
    // A bare null counts as a list, and null is accepted for the text fields Sk and Env. A number
    // given as text is refused, and so is a UserType of 99999999999, which is beyond the 32-bit
    // limit of 2147483647.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"[]", true},
        {"null", true},
        {R"([{"Uid":1,"Sk":null,"PlayerId":2,"Env":null,"UserType":0}])", true},
        {"{}", false},
        {"[1]", false},
        {R"([{"Uid":"1","Sk":"a","PlayerId":2,"Env":"test","UserType":0}])", false},
        {R"([{"Uid":1,"Sk":"a","PlayerId":2,"Env":"test","UserType":99999999999}])", false},
        {"[{", false},
    };
    for (const auto& [text, ok] : cases)
    {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(LoginModel::ParseCacheText(text, error).has_value(), ok);
    }
}

TEST_F(LoginModelTest, TheServersSecretIsFoundAgainByTheKeyThatWasSent)
{
    LoginModel& model = LoginModel::Instance();
    ASSERT_TRUE(model.AddToCache(1001, "0123456789abcdef0123456789abcdef", 77, "device-1"));
    // The key is written next to the secret when the two differ; without it the device id could
    // not find the entry after a restart.
    EXPECT_NE(ReadFile(LoginModel::FilePath()).find("\"Key\":\"device-1\""), std::string::npos);
    // After a restart the device id finds the account and the secret is what the login sends.
    model.Clear();
    model.Initial();
    ASSERT_TRUE(model.HasCache("device-1", 0));
    ASSERT_TRUE(model.UpdateCurrentPlayer("device-1", 0));
    EXPECT_EQ(model.sk, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(model.uid, 1001);
    // Once an entry has a key of its own, its secret no longer works as one.
    EXPECT_FALSE(model.HasCache("0123456789abcdef0123456789abcdef", 0));
}
