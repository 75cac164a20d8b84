// Each file of the game server's store damaged as a crash or a bad disk leaves it (emptied, cut,
// overwritten in the middle, zeroed, removed), after a clean close and after a kill, in the
// device's store and in orvik-server's: the player comes back with the same account, and with
// the newest whole copy of its coins and level (one line names what came back); never as a new
// account.

#include "gameserver/GameServer.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/OpenGameServer.h"
#include "support/LogCapture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace
{
using namespace Orvik::GameServer;
using Testing::GameServerClient;

constexpr int64_t T0 = 1'800'000'000'000;

// The -1 defaults mark a part the init answer didn't carry, so a missing block can't pass for a
// player with 0 coins.
struct Progress
{
    int64_t coins = -1;
    int32_t level = -1;
    bool operator==(const Progress&) const = default;
};

// May answer null when the store doesn't open, so callers assert on the result before using it.
// The fixed clock gives each reopened server the same time, which keeps elapsed time out of the
// compared progress.
std::unique_ptr<GameServer> Open(const std::filesystem::path& folder, int ceiling)
{
    OpenSettings settings;
    settings.dataFolder = folder;
    settings.env = "test";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    settings.logCeilingPages = ceiling;
    auto server = OpenGameServer(settings);
    if (server) server->clock = [] { return T0; };
    return server;
}

Progress Read(GameServerClient& client)
{
    const auto init = client.Init();
    Progress progress;
    if (init.User) progress.coins = init.User->Coin;
    if (init.BaseInfo) progress.level = init.BaseInfo->TopLevel;
    return progress;
}

// Plays one level and answers the progress after it.
Progress Play(GameServerClient& client, int level)
{
    EXPECT_EQ(client.Begin(level), 0);
    EXPECT_EQ(client.End(level, 0), 0);
    return Read(client);
}

// Overwrites in place and keeps the file's size: opening for both reading and writing doesn't
// truncate. With whole unset it starts at the half and writes at most 8192 bytes, so a file of
// 100000 bytes is changed from 50000 to 58191, and one of 10000 from 5000 to its end.
void Garble(const std::filesystem::path& file, char with, bool whole)
{
    const auto size = std::filesystem::file_size(file);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::streamoff start = whole ? 0 : static_cast<std::streamoff>(size / 2);
    const size_t length = whole ? size : std::min<size_t>(size - size / 2, 8192);
    out.seekp(start);
    out << std::string(length, with);
}

// The target is removed first, so no file from an earlier copy can mix with the new ones.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}
} // namespace

TEST(StoreDamageTest, EveryDamagedStoreFileGivesTheSamePlayerBack)
{
    struct Damage
    {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // The cut keeps half the file and 100 bytes more, so it ends inside a page: 40960 bytes become
    // 20580, which is five pages of 4096 and 100 bytes of a sixth.
    const Damage damages[] = {
        {.name = "emptied", .apply = [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
        {.name = "cut",
         .apply = [](const std::filesystem::path& f)
         { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2 + 100); }},
        {.name = "overwritten in the middle", .apply = [](const std::filesystem::path& f) { Garble(f, 'x', false); }},
        {.name = "zeroed", .apply = [](const std::filesystem::path& f) { Garble(f, '\0', true); }},
        {.name = "removed", .apply = [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
    };
    // The write-ahead log holds commits not yet copied into the database, so after a kill the
    // newest progress may be in that file alone.
    const char* const files[] = {"GameServer.db", "GameServer.db-wal", "GameServer.db.backup"};
    struct Store
    {
        const char* name;
        int ceiling;
    } const stores[] = {{"device", GameServerStore::DeviceLogCeilingPages},
                        {"orvik-server", GameServerStore::ServerLogCeilingPages}};
    for (const Store& store : stores)
        for (const bool killed : {false, true})
            for (const char* file : files)
                for (const Damage& damage : damages)
                {
                    SCOPED_TRACE(std::string(store.name) + (killed ? ", killed" : ", closed") + ": " + file + " " +
                                 damage.name);
                    Testing::TempFolder root;
                    const std::filesystem::path folder = root.path / "GameServer";
                    const std::filesystem::path left = root.path / "left";
                    const std::string key = "device-" + std::string(store.name);
                    int64_t uid = 0;
                    Progress older;
                    Progress newest;
                    {
                        auto server = Open(folder, store.ceiling);
                        ASSERT_TRUE(server);
                        GameServerClient client(*server);
                        ASSERT_EQ(client.Register(key).value("result", 0), 1);
                        uid = client.uid;
                        ASSERT_EQ(client.Login(), 0);
                        // The server closes at the end of this block, so the first level's
                        // progress has been through a clean close before the second session
                        // starts. That makes it the oldest state a damaged store may fall back to.
                        older = Play(client, 1);
                    }
                    {
                        auto server = Open(folder, store.ceiling);
                        ASSERT_TRUE(server);
                        GameServerClient client(*server);
                        ASSERT_FALSE(client.Register(key).value("isNew", true));
                        ASSERT_EQ(client.Login(), 0);
                        newest = Play(client, 2);
                        // If both levels left the same progress, the checks at the end couldn't
                        // tell a fallback from the newest state.
                        ASSERT_NE(newest, older);
                        // a kill leaves the files as they are while the server runs
                        if (killed) CopyFolder(folder, left);
                    }
                    // Copied only after the block above has destroyed the server, so its closing
                    // work is in the files. The killed copy is taken inside that block for the
                    // opposite reason.
                    if (!killed) CopyFolder(folder, left);
                    const std::filesystem::path damaged = left / file;
                    // SQLite normally removes the log when its last connection closes, so a clean
                    // close can leave no such file to damage.
                    if (!std::filesystem::exists(damaged)) continue; // a file that step leaves none of
                    damage.apply(damaged);
                    // Capturing starts before the store is opened, since a restore is logged while
                    // it opens.
                    Testing::LogCapture logs;
                    auto server = Open(left, store.ceiling);
                    ASSERT_TRUE(server);
                    GameServerClient client(*server);
                    const auto answer = client.Register(key);
                    EXPECT_FALSE(answer.value("isNew", true)) << "a new account";
                    // The uid is compared as well as the isNew flag, so the key must lead to the
                    // same account and not just to an existing one.
                    EXPECT_EQ(client.uid, uid);
                    ASSERT_EQ(client.Login(), 0);
                    const Progress found = Read(client);
                    // A clean close loses nothing; a kill at most the commits after the last
                    // copy into the database or the backup.
                    if (!killed)
                        EXPECT_EQ(found, newest);
                    else
                        EXPECT_TRUE(found == newest || found == older)
                            << found.coins << " coins, level " << found.level;
                    const bool restored = logs.Contains(Platform::LogLevel::Error, "is back from its last backup");
                    // For these kinds of damage to the database, falling back without a word is a
                    // failure: older progress passes only with the restore line in the log. The
                    // name is compared as a string, because comparing two char pointers would
                    // compare addresses.
                    if (std::string(file) == "GameServer.db" && damage.name != std::string("overwritten in the middle"))
                        EXPECT_TRUE(restored || found == newest);
                }
}
