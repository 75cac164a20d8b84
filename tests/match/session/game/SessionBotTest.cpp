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
// Every level of every main variant and of the league pool is played to an outcome.
TEST(SessionBotTest, BotPlaysShippedLevelsToAnOutcome)
{
    for (const char* file : {"levelConfigA", "levelConfigB", "levelConfigC", "levelConfigMax"})
    {
        const auto levels = SessionTesting::ShippedLevels(file);
        ASSERT_FALSE(levels.empty()) << file;
        for (size_t i = 0; i < levels.size(); ++i)
        {
            SCOPED_TRACE(std::string(file) + " level " + std::to_string(i + 1));
            LevelRunOptions options;
            options.bot = true;
            options.botSeed = static_cast<uint32_t>(i + 1);
            const LevelRunResult result = RunLevel(levels[i], static_cast<int>(i + 1), options);
            EXPECT_NE(result.outcome, LevelOutcome::None) << result.ToJson();
            EXPECT_FALSE(result.stalled) << result.ToJson();
        }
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
