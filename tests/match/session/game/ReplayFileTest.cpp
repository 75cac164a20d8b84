// Replay files: written under <data>/Replay/ with every operation, rewritten whole on
// each one, and never written for a level without an operation.

#include "SessionTestLevels.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik::Match
{
namespace
{
namespace fs = std::filesystem;

// Runs levels with a replay folder set and looks at what lands on disk. Each test starts from an
// empty temporary folder named after the process id, so the file counts begin at zero and parallel
// processes do not share files. The written text is compared with the text of the shared
// ReplayExecutor, then played back and compared by digest.
class ReplayFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-replay-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        // directory_iterator throws on a folder that does not exist, so a missing Replay folder
        // counts as no files.
        if (fs::exists(folder / "Replay"))
            for (const auto& e : fs::directory_iterator(folder / "Replay"))
                files.push_back(e.path());
        return files;
    }
    fs::path folder;
};

TEST_F(ReplayFileTest, PlayedLevelIsWrittenAndReadsBack)
{
    const auto levels = SessionTesting::ShippedLevels();
    LevelRunOptions options;
    options.bot = true;
    options.replayFolder = folder.string();
    const LevelRunResult played = RunLevel(levels[1], 2, options);
    const auto files = Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".txt");
    EXPECT_EQ(files[0].stem().string().size(), 14u); // yyyyMMddHHmmss
    std::ifstream in(files[0], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // A UTF-8 byte order mark is three bytes long; left in, it would shift the text and fail both
    // checks below.
    if (body.rfind("\xEF\xBB\xBF", 0) == 0) body = body.substr(3);
    EXPECT_EQ(body, ReplayExecutor::Instance().ToJsonText());
    // With a start position of 0, rfind can match only at the beginning, so 0 means the text opens
    // with the key "l".
    EXPECT_EQ(body.rfind("{\"l\":", 0), 0u);
    const auto replayed = RunReplay(body);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->digest, played.digest);
    EXPECT_EQ(Files().size(), 1u); // a playback writes nothing
}

TEST_F(ReplayFileTest, LevelWithoutOperationsWritesNoFile)
{
    const auto levels = SessionTesting::ShippedLevels();
    LevelRunOptions options;
    options.idleStallFrames = 10;
    options.replayFolder = folder.string();
    RunLevel(levels[0], 1, options);
    EXPECT_TRUE(Files().empty());
}
} // namespace
} // namespace Orvik::Match
