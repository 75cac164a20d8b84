// The store's file layer writes a log frame's head and page at once, and a commit's frames at
// once: whatever comes after a head that is not its page, or after frames that are not yet a
// commit (a read, a sync, the size, a cut, a close, a write elsewhere), finds them in the file
// first; a commit's frames are there once its own is written; and a store written through it
// reads whole with SQLite's own layer, its log included.

#include "gameserver/JoinedLogWrites.h"

#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/SqliteLibrary.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace
{
using namespace Orvik::GameServer;

std::vector<unsigned char> LogFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> FilledBytes(size_t size, unsigned char value)
{
    return std::vector<unsigned char>(size, value);
}

enum class AfterHead
{
    Page,      // the page right after the head
    WriteAway, // a write somewhere else
    Read,
    Sync,
    Size,
    Truncate,
    Close,
};

struct LogUse
{
    const char* name;
    AfterHead then;
};

class JoinedLogWritesTest : public ::testing::TestWithParam<LogUse>
{
};

// A head of 24 bytes at a frame's place (after a whole frame that is not a commit, when
// frameBefore), then one other use: the file then holds what was written where it was written,
// and whatever the use wrote beside it.
void CheckHeldIsInTheFileBeforeUse(const LogUse& c, bool frameBefore)
{
    const char* layerName = JoinedLogWritesVfs();
    ASSERT_NE(layerName, nullptr);
    sqlite3_vfs* layer = Sqlite()->vfs_find(layerName);
    ASSERT_NE(layer, nullptr);
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::filesystem::path db = folder.path / "store.db";
    std::ofstream(db, std::ios::binary).put('\0'); // the log takes its database's mode
    const std::string logName = db.string() + "-wal";

    std::vector<unsigned char> block(static_cast<size_t>(layer->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(block.data());
    int outFlags = 0;
    ASSERT_EQ(layer->xOpen(layer, logName.c_str(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL,
                           &outFlags),
              SQLITE_OK);
    const auto logHead = FilledBytes(32, 0x11);
    const auto frameHead = FilledBytes(24, 0x22);
    const auto page = FilledBytes(4096, 0x33);
    ASSERT_EQ(file->pMethods->xWrite(file, logHead.data(), 32, 0), SQLITE_OK);
    std::vector<unsigned char> expected = logHead;
    if (frameBefore)
    {
        auto notCommit = FilledBytes(24, 0x44);
        std::fill(notCommit.begin() + 4, notCommit.begin() + 8, 0);
        const auto itsPage = FilledBytes(4096, 0x55);
        ASSERT_EQ(file->pMethods->xWrite(file, notCommit.data(), 24, 32), SQLITE_OK);
        ASSERT_EQ(file->pMethods->xWrite(file, itsPage.data(), 4096, 56), SQLITE_OK);
        expected.insert(expected.end(), notCommit.begin(), notCommit.end());
        expected.insert(expected.end(), itsPage.begin(), itsPage.end());
    }
    const sqlite3_int64 headAt = static_cast<sqlite3_int64>(expected.size());
    ASSERT_EQ(file->pMethods->xWrite(file, frameHead.data(), 24, headAt), SQLITE_OK);
    expected.insert(expected.end(), frameHead.begin(), frameHead.end());
    bool closed = false;
    switch (c.then)
    {
    case AfterHead::Page:
        ASSERT_EQ(file->pMethods->xWrite(file, page.data(), 4096, headAt + 24), SQLITE_OK);
        expected.insert(expected.end(), page.begin(), page.end());
        break;
    case AfterHead::WriteAway:
    {
        // another frame's page where no head was held: the held head stays at its own place
        ASSERT_EQ(file->pMethods->xWrite(file, page.data(), 4096, headAt + 24 + 4096 + 24), SQLITE_OK);
        expected.resize(static_cast<size_t>(headAt + 24 + 4096 + 24), 0);
        expected.insert(expected.end(), page.begin(), page.end());
        break;
    }
    case AfterHead::Read:
    {
        std::vector<unsigned char> back(24);
        ASSERT_EQ(file->pMethods->xRead(file, back.data(), 24, headAt), SQLITE_OK);
        EXPECT_EQ(back, frameHead);
        break;
    }
    case AfterHead::Sync:
        ASSERT_EQ(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
        break;
    case AfterHead::Size:
    {
        sqlite3_int64 size = 0;
        ASSERT_EQ(file->pMethods->xFileSize(file, &size), SQLITE_OK);
        EXPECT_EQ(size, headAt + 24);
        break;
    }
    case AfterHead::Truncate:
        ASSERT_EQ(file->pMethods->xTruncate(file, headAt + 8), SQLITE_OK);
        expected.resize(static_cast<size_t>(headAt + 8));
        break;
    case AfterHead::Close:
        ASSERT_EQ(file->pMethods->xClose(file), SQLITE_OK);
        closed = true;
        break;
    }
    EXPECT_EQ(LogFileBytes(logName), expected);
    if (!closed) EXPECT_EQ(file->pMethods->xClose(file), SQLITE_OK);
}

TEST_P(JoinedLogWritesTest, AHeadIsInTheFileBeforeAnyOtherUse)
{
    CheckHeldIsInTheFileBeforeUse(GetParam(), false);
}

// The head's own bytes say it is a commit: the frame before it, held, is written with it.
TEST_P(JoinedLogWritesTest, FramesBeforeACommitAreInTheFileBeforeAnyOtherUse)
{
    CheckHeldIsInTheFileBeforeUse(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(EachUse, JoinedLogWritesTest,
                         ::testing::Values(LogUse{"Page", AfterHead::Page}, LogUse{"WriteAway", AfterHead::WriteAway},
                                           LogUse{"Read", AfterHead::Read}, LogUse{"Sync", AfterHead::Sync},
                                           LogUse{"Size", AfterHead::Size}, LogUse{"Truncate", AfterHead::Truncate},
                                           LogUse{"Close", AfterHead::Close}),
                         [](const ::testing::TestParamInfo<LogUse>& info) { return info.param.name; });

// Commits kept only in the log (the store still open, nothing copied into the database) are
// all there for a plain SQLite connection that opens a copy of the two files, as after a kill.
TEST(JoinedLogWritesStoreTest, ALogWrittenThroughTheLayerReadsWholeWithSqlitesOwn)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::filesystem::path path = folder.path / "store.db";
    const std::filesystem::path copy = folder.path / "copy.db";
    constexpr int Players = 40;
    GameServerStore store;
    ASSERT_TRUE(store.Open(path.string()));
    for (int player = 1; player <= Players; ++player)
    {
        GameServerStore::Transaction transaction(store);
        ASSERT_TRUE(transaction.Ok());
        // a state longer than a page, as a player's is: overflow pages in the same frames
        ASSERT_TRUE(store.SaveState(player, std::string(5000 + player, static_cast<char>('a' + player % 26))));
        ASSERT_TRUE(transaction.Commit());
    }
    ASSERT_GT(std::filesystem::file_size(path.string() + "-wal"), 32u);
    std::filesystem::copy_file(path, copy);
    std::filesystem::copy_file(path.string() + "-wal", copy.string() + "-wal");

    sqlite3* plain = nullptr;
    ASSERT_EQ(Sqlite()->open_v2(copy.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(Sqlite()->prepare_v2(plain, "SELECT player_id, length(state) FROM player_state ORDER BY player_id;", -1,
                                   &statement, nullptr),
              SQLITE_OK);
    int rows = 0;
    while (Sqlite()->step(statement) == SQLITE_ROW)
    {
        ++rows;
        EXPECT_EQ(Sqlite()->column_int(statement, 0), rows);
        EXPECT_EQ(Sqlite()->column_int(statement, 1), 5000 + rows);
    }
    Sqlite()->finalize(statement);
    Sqlite()->close(plain);
    EXPECT_EQ(rows, Players);
}

// A commit of more frames than the layer holds at once (written in parts before its last) is
// whole for a plain connection too.
TEST(JoinedLogWritesStoreTest, ACommitLargerThanWhatIsHeldReadsWholeWithSqlitesOwn)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::filesystem::path path = folder.path / "store.db";
    const std::filesystem::path copy = folder.path / "copy.db";
    constexpr int Size = 1500 * 1000;
    GameServerStore store;
    ASSERT_TRUE(store.Open(path.string()));
    {
        GameServerStore::Transaction transaction(store);
        ASSERT_TRUE(transaction.Ok());
        std::string state(Size, 'x');
        for (size_t i = 0; i < state.size(); i += 997)
            state[i] = static_cast<char>('a' + i % 26);
        ASSERT_TRUE(store.SaveState(7, state));
        ASSERT_TRUE(transaction.Commit());
    }
    std::filesystem::copy_file(path, copy);
    std::filesystem::copy_file(path.string() + "-wal", copy.string() + "-wal");

    sqlite3* plain = nullptr;
    ASSERT_EQ(Sqlite()->open_v2(copy.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(Sqlite()->prepare_v2(plain,
                                   "SELECT length(state), substr(state, 998, 1) FROM player_state WHERE player_id = 7;",
                                   -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(Sqlite()->step(statement), SQLITE_ROW);
    EXPECT_EQ(Sqlite()->column_int(statement, 0), Size);
    ASSERT_EQ(Sqlite()->column_bytes(statement, 1), 1);
    EXPECT_EQ(*static_cast<const char*>(Sqlite()->column_blob(statement, 1)), static_cast<char>('a' + 997 % 26));
    Sqlite()->finalize(statement);
    Sqlite()->close(plain);
}
} // namespace
