/*
 * Checks that one DataFolderLock at a time can hold a data folder, that a refusal comes with a
 * message, and that clearing leftover save files needs the lock. The fixture gives each test an
 * empty folder and deletes it afterwards. The last test works through whole engines: the first
 * holds the folder, the second fails to start on it, and the third starts once the first is gone.
 */
#include "platform/engine/DataFolderLock.h"

#include "EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{
class DataFolderLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = Testing::UniqueTempPath("orvik-lock-");
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// flock locks belong to an open file, so a second lock in this process stands for a second game.
TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    std::string error;
    DataFolderLock first, second;
    ASSERT_EQ(first.Acquire(folder, error), DataFolderLock::Result::Acquired) << error;
    EXPECT_EQ(first.Acquire(folder, error), DataFolderLock::Result::Acquired) << "taking it again while held";
    EXPECT_EQ(second.Acquire(folder, error), DataFolderLock::Result::Busy);
    // The message names the process that holds the lock. Both locks live in this process, so that
    // is our own id.
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.Acquire(folder, error), DataFolderLock::Result::Acquired) << error;
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheFileIsUnavailable)
{
    std::string error;
    DataFolderLock lock;
    // The subfolder was not created, so the lock file cannot be opened. That must give
    // Unavailable, which a caller can tell from Busy.
    EXPECT_EQ(lock.Acquire(folder / "missing", error), DataFolderLock::Result::Unavailable);
    EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}

TEST_F(DataFolderLockTest, StaleTemporariesOfSavesAreRemovedOnlyWhileHeld)
{
    fs::create_directories(folder / "Replay");
    // The first two names end in two numbers and .tmp, and count as stale; keep.tmp has no
    // numbers. One stale file lies in a subfolder, so the search has to go below the top level.
    for (const char* name : {"Settings.json.4242.0.tmp", "Replay/level.txt.17.3.tmp", "keep.tmp", "Settings.json"})
        std::ofstream(folder / name) << "x";
    DataFolderLock lock;
    EXPECT_EQ(lock.RemoveStaleTemporaries(folder), 0) << "not held";
    std::string error;
    ASSERT_EQ(lock.Acquire(folder, error), DataFolderLock::Result::Acquired);
    EXPECT_EQ(lock.RemoveStaleTemporaries(folder), 2);
    EXPECT_FALSE(fs::exists(folder / "Settings.json.4242.0.tmp"));
    EXPECT_FALSE(fs::exists(folder / "Replay/level.txt.17.3.tmp"));
    EXPECT_TRUE(fs::exists(folder / "keep.tmp"));
    EXPECT_TRUE(fs::exists(folder / "Settings.json"));
}

// A second engine on a folder in use does not start and says why; the folder is free again
// once the first shuts down.
TEST_F(DataFolderLockTest, ASecondEngineOnTheFolderDoesNotStart)
{
    EngineConfig config;
    config.headless = true;
    config.dataDir = folder.string();
    auto first = Testing::MakeHeadlessEngine(config);
    first->Prefs().SetInt("kept", 7);
    {
        Testing::LogCapture logs;
        Engine second(config);
        EXPECT_FALSE(second.Initialize());
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "is in use: another running game (process "));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "Only one game may run on a data folder"));
    }
    // Must come before the third engine is made, since the folder is held until then.
    first.reset();
    auto third = Testing::MakeHeadlessEngine(config);
    EXPECT_EQ(third->Prefs().GetInt("kept"), 7) << "the refused engine wrote nothing";
}
} // namespace
