// The developer entries: option parsing, --level played headless by the bot, and
// --replay of a recorded file giving the same JSON line.

#include "match/session/procedure/LevelEntry.h"

#include "SessionTestLevels.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/replay/ReplayExecutor.h"
#include "support/TempPath.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
// Runs the headless entry with a temporary file as its output and returns what was printed; the
// exit code comes back through code.
std::string RunToText(const LevelEntryOptions& options, int& code, const std::string& folder = {})
{
    std::FILE* out = std::tmpfile();
    code = RunHeadlessLevelEntry(
        options,
        [](const std::string& path) -> std::optional<std::string>
        {
            // Content paths are resolved against the generated content folder, and a file that
            // cannot be opened gives nullopt instead of empty text.
            std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / path, std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        },
        out, folder);
    // The stream was just written to, and C requires a repositioning before it is read.
    std::rewind(out);
    // At most 511 bytes are read, so a longer output comes back cut to that length.
    char buffer[512] = {};
    const size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, out);
    std::fclose(out);
    return std::string(buffer, n);
}

TEST(LevelEntryTest, ParsesTheOptions)
{
    // An expected result for one argument list; bad means that an error text is set, not that the
    // parser returns false.
    struct Case
    {
        std::vector<std::string> args;
        int level;
        std::string replay;
        bool bad;
        int miniLevel = 0;
        std::string levelFile;
    };
    const std::vector<Case> cases = {
        {.args = {"--level", "12"}, .level = 12, .replay = "", .bad = false},
        {.args = {"--level", "0"}, .level = 0, .replay = "", .bad = true},
        {.args = {"--level", "-4"}, .level = 0, .replay = "", .bad = true},
        {.args = {"--level"}, .level = 0, .replay = "", .bad = true},
        {.args = {"--replay", "a.txt"}, .level = 0, .replay = "a.txt", .bad = false},
        {.args = {"--mini-level", "3"}, .level = 0, .replay = "", .bad = false, .miniLevel = 3},
        {.args = {"--mini-level", "-2"}, .level = 0, .replay = "", .bad = true},
        // A value that is not a whole number names a level file.
        {.args = {"--level", "x1"}, .level = 0, .replay = "", .bad = false, .miniLevel = 0, .levelFile = "x1"},
        {.args = {"--level", "my/level_test.bytes"},
         .level = 0,
         .replay = "",
         .bad = false,
         .miniLevel = 0,
         .levelFile = "my/level_test.bytes"},
        {.args = {"--mini-level", "x1"}, .level = 0, .replay = "", .bad = true},
    };
    for (const auto& c : cases)
    {
        LevelEntryOptions o;
        std::string error;
        size_t i = 0;
        // True means the option was recognised, even when its value is bad: "--level 0" returns
        // true, fills error and leaves the level at 0. Only the foreign "--frames" below returns
        // false.
        EXPECT_TRUE(ParseLevelEntryOption(c.args, i, o, error));
        EXPECT_EQ(o.levelId, c.level);
        EXPECT_EQ(o.replayFile, c.replay);
        EXPECT_EQ(o.miniLevelId, c.miniLevel);
        EXPECT_EQ(o.levelFile, c.levelFile);
        EXPECT_EQ(!error.empty(), c.bad);
    }
    LevelEntryOptions o;
    std::string error;
    size_t i = 0;
    EXPECT_FALSE(ParseLevelEntryOption({"--frames", "3"}, i, o, error));
}

// Level number N is the file's entry at position N - 1 for the headless entry and for
// the level tables alike, whatever LevelId the entries carry.
TEST(LevelEntryTest, LevelNumberIsTheFilePositionForEntryAndTables)
{
    const auto shipped = SessionTesting::ShippedLevels();
    ASSERT_GE(shipped.size(), 3u);
    std::vector<LevelConfigDefinition> entries;
    // The ids are out of order and unlike the positions, so a lookup by LevelId cannot pass for
    // one by position.
    const int ids[] = {70, 50, 60};
    for (int p = 0; p < 3; ++p)
    {
        LevelDetailDefinition level = *shipped[static_cast<size_t>(p)];
        // The step count marks the position: entries 0, 1 and 2 get 11, 12 and 13, which is 10 +
        // number for the numbers 1 to 3.
        level.numStep = 11 + p;
        entries.push_back(LevelDataCodec::MakeEntry(ids[p], level, "h" + std::to_string(p)));
    }
    entries.push_back(LevelDataCodec::MakeEntry(80, *shipped[0], "h3"));
    // The fourth entry exists but has no content, so number 4 is inside the file and must still be
    // refused.
    entries.back().detailRaw.reset();
    const std::string bytes = LevelDataCodec::EncodeLevelFile(entries);

    // The level tables are static and outlive a test, so they are emptied before this file is
    // loaded and again after use.
    LevelConfigModel::Clear();
    LevelConfigModel::OnMainFileLoaded(bytes);
    for (int number = 1; number <= 3; ++number)
    {
        std::string problem;
        const LevelDetailPtr entry = LevelOfNumber(bytes, number, problem);
        ASSERT_TRUE(entry) << problem;
        EXPECT_EQ(entry->numStep, 10 + number);
        const LevelDetailPtr table = LevelConfigModel::GetConfigDetail(LevelIndexOfNumber(number));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->numStep, entry->numStep);
    }
    LevelConfigModel::Clear();
    // 0 lies before the first entry, 4 has no content, 5 is past the end, and 50 is the LevelId of
    // an entry but no position.
    for (int number : {0, 4, 5, 50})
    {
        std::string problem;
        EXPECT_FALSE(LevelOfNumber(bytes, number, problem)) << number;
        EXPECT_FALSE(problem.empty());
    }
}

TEST(LevelEntryTest, LevelThenItsReplayPrintTheSameLine)
{
    int code = -1;
    const std::string line = RunToText({3, ""}, code);
    ASSERT_EQ(code, 0);
    // The comma belongs to the search: without it level 30 or 31 would match too.
    EXPECT_NE(line.find("\"level\":3,"), std::string::npos) << line;
    // += appends the extension to the file name itself, where /= would add a path component.
    const auto path = Testing::UniqueTempPath("orvik-session-entry-replay-") += ".txt";
    {
        // The braces close the stream, and so flush it, before the replay run opens the file.
        std::ofstream f(path, std::ios::binary);
        f << ReplayExecutor::Instance().ToJsonText();
    }
    const std::string replayed = RunToText({0, path.string()}, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(replayed, line);
    std::filesystem::remove(path);

    // With a data folder the --level run leaves its replay file, which plays back the same.
    const auto folder = Testing::UniqueTempPath("orvik-session-entry-data-");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(RunToText({3, ""}, code, folder.string()), line);
    // Copied out of the shared ReplayExecutor before the next run uses that object again.
    const std::string written = ReplayExecutor::Instance().RecentFilePath;
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(RunToText({0, written}, code), line);
    std::filesystem::remove_all(folder);

    // The comma expression makes the run finish before code is read and drops the printed text;
    // the extra parentheses keep the macro from splitting it into two arguments.
    EXPECT_EQ((RunToText({0, "/nonexistent/replay.txt"}, code), code), 1);
    EXPECT_EQ((RunToText({999999, ""}, code), code), 1);
}

LevelEntryOptions FileEntry(const std::string& path)
{
    LevelEntryOptions o;
    o.levelFile = path;
    return o;
}

// A level from outside, in the test-level form, plays with the same bot as a shipped
// level of that number, and its replay plays back to the same line.
TEST(LevelEntryTest, LevelFilePlaysLikeTheShippedLevel)
{
    const auto shipped = SessionTesting::ShippedLevels();
    ASSERT_GE(shipped.size(), 3u);
    const auto path = Testing::UniqueTempPath("orvik-session-entry-level-") += ".bytes";
    {
        std::ofstream f(path, std::ios::binary);
        // shipped[2] is level 3, and the entry carries LevelId 3 because the printed line names
        // the level: with another id the two lines could not be equal.
        f << LevelDataCodec::EncodeLevelEntry(LevelDataCodec::MakeEntry(3, *shipped[2], "t3"));
    }
    int code = -1;
    const std::string shippedLine = RunToText({3, ""}, code);
    ASSERT_EQ(code, 0);
    const std::string fileLine = RunToText(FileEntry(path.string()), code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(fileLine, shippedLine);
    const auto replayPath = Testing::UniqueTempPath("orvik-session-entry-level-replay-") += ".txt";
    {
        std::ofstream f(replayPath, std::ios::binary);
        f << ReplayExecutor::Instance().ToJsonText();
    }
    EXPECT_EQ(RunToText({0, replayPath.string()}, code), shippedLine);
    std::filesystem::remove(replayPath);

    // Refused: a missing file, a whole level list instead of one entry, an unfit level.
    EXPECT_EQ((RunToText(FileEntry("/nonexistent/level_test.bytes"), code), code), 1);
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        // Even a list of a single entry is refused, since the list form is not the single-entry
        // form that this option reads.
        f << LevelDataCodec::EncodeLevelFile({LevelDataCodec::MakeEntry(3, *shipped[2], "t3")});
    }
    EXPECT_EQ((RunToText(FileEntry(path.string()), code), code), 1);
    LevelDetailDefinition unfit = *shipped[2];
    unfit.numStep = -1;
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << LevelDataCodec::EncodeLevelEntry(LevelDataCodec::MakeEntry(3, unfit, "t3"));
    }
    int levelId = 0;
    std::string problem;
    // Called directly rather than through the entry, because the exit code alone would not tell
    // which field made the level unfit.
    EXPECT_FALSE(LevelOfEntryFile(path.string(), levelId, problem));
    EXPECT_NE(problem.find("numStep"), std::string::npos) << problem;
    std::filesystem::remove(path);
}
} // namespace
} // namespace Orvik::Match
