// A bot plays shipped levels to an outcome, and a recorded level replays to the same
// outcome and board.

#include "SessionTestLevels.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
// Folds one level's result into a file's chain: a changed outcome, step count, frame
// count or board digest of any level changes the chain.
uint64_t Chain(uint64_t chain, const LevelRunResult& result)
{
    for (uint64_t v : {result.digest, static_cast<uint64_t>(result.outcome), static_cast<uint64_t>(result.stepsUsed),
                       static_cast<uint64_t>(result.frames)})
        for (int b = 0; b < 8; ++b)
            chain = (chain ^ ((v >> (8 * b)) & 0xFF)) * 0x100000001b3ull;
    return chain;
}

// Every level of every main variant and of the league pool is played to an outcome, and
// the same seeds play the same games: the chained results are those recorded here (a level
// that fixes no seed plays the run's first draw for it).
TEST(SessionBotTest, BotPlaysShippedLevelsToAnOutcome)
{
    struct File
    {
        const char* name;
        uint64_t chain;
    };
    static constexpr File Files[] = {
        {.name = "levelConfigA", .chain = 0xd7ba3ea6136e35d5ull},
        {.name = "levelConfigB", .chain = 0x548bc1e668a14693ull},
        {.name = "levelConfigC", .chain = 0x4104b88fc9a30b3eull},
        {.name = "levelConfigMax", .chain = 0x59fa5db3e8d4b6deull},
    };
    for (const File& file : Files)
    {
        const auto levels = SessionTesting::ShippedLevels(file.name);
        ASSERT_FALSE(levels.empty()) << file.name;
        uint64_t chain = 0xcbf29ce484222325ull;
        for (size_t i = 0; i < levels.size(); ++i)
        {
            SCOPED_TRACE(std::string(file.name) + " level " + std::to_string(i + 1));
            LevelRunOptions options;
            options.bot = true;
            options.botSeed = static_cast<uint32_t>(i + 1);
            const LevelRunResult result = RunLevel(levels[i], static_cast<int>(i + 1), options);
            EXPECT_NE(result.outcome, LevelOutcome::None) << result.ToJson();
            EXPECT_FALSE(result.stalled) << result.ToJson();
            chain = Chain(chain, result);
        }
        EXPECT_EQ(chain, file.chain) << file.name << std::hex << " 0x" << chain << "ull";
    }
}
// A three-colour board cascades through its bonus show until the runner taps it away;
// the playback taps at the same frame and ends on the same board.
TEST(SessionBotTest, EndlessBonusIsSkippedAlikeInRecordAndReplay)
{
    const auto levels = SessionTesting::ShippedLevels("levelConfigC");
    ASSERT_GE(levels.size(), 11u);
    LevelRunOptions options;
    options.bot = true;
    options.botSeed = 11;
    const LevelRunResult played = RunLevel(levels[10], 11, options);
    ASSERT_EQ(played.outcome, LevelOutcome::Won) << played.ToJson();
    EXPECT_FALSE(played.stalled);
    const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText());
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->ToJson(), played.ToJson());
}
} // namespace
} // namespace Orvik::Match
