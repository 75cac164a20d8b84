// Recording a level and playing the record back gives the same outcome and board; a
// broken replay text is refused with a reason and never played.

#include "SessionTestLevels.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvik::Match
{
namespace
{
// Plays shipped levels with a bot, takes the record as JSON from the shared ReplayExecutor and
// hands it to RunReplay, then compares the two results. A second test lets the bot also move while
// matches are running. The last one damages a good record in one way per case and expects a
// refusal. The executor holds the record of the latest run, so its text has to be read after
// RunLevel and before the next run.
TEST(ReplayRoundTripTest, RecordedLevelsReplayToTheSameResult)
{
    const auto levels = SessionTesting::ShippedLevels();
    // ShippedLevels returns an empty list when its file cannot be decoded, so the size is checked
    // before levels[i] is read.
    ASSERT_GE(levels.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        LevelRunOptions options;
        options.bot = true;
        // Each level gets its own fixed seed, 3, 10, 17, 24 and 31 for i from 0 to 4, so a failing
        // game can be played again.
        options.botSeed = static_cast<uint32_t>(7 * i + 3);
        const LevelRunResult played = RunLevel(levels[i], static_cast<int>(i + 1), options);
        // Two runs that both ended without an outcome would compare equal, so the recorded one
        // must have reached a real end first.
        ASSERT_NE(played.outcome, LevelOutcome::None);
        const std::string text = ReplayExecutor::Instance().ToJsonText();
        std::string error;
        const auto replayed = RunReplay(text, {}, &error);
        ASSERT_TRUE(replayed) << error;
        EXPECT_EQ(replayed->outcome, played.outcome);
        EXPECT_EQ(replayed->digest, played.digest);
        EXPECT_EQ(replayed->stepsUsed, played.stepsUsed);
        EXPECT_EQ(replayed->stepsLeft, played.stepsLeft);
        EXPECT_EQ(replayed->goalsLeft, played.goalsLeft);
        // RunReplay is given no level number, so this one can only have come from the text.
        EXPECT_EQ(replayed->levelId, static_cast<int>(i + 1));
    }
}

TEST(ReplayRoundTripTest, MovesDuringMatchingReplayAtTheirFrame)
{
    const auto levels = SessionTesting::ShippedLevels();
    ASSERT_GE(levels.size(), 4u);
    // Summed over all four levels, so a level where the bot made no move during matching does not
    // fail the test on its own.
    int matchingRecords = 0;
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        LevelRunOptions options;
        options.bot = true;
        options.botDuringMatching = true;
        options.botSeed = static_cast<uint32_t>(11 * i + 5);
        const LevelRunResult played = RunLevel(levels[i], static_cast<int>(i + 1), options);
        ASSERT_NE(played.outcome, LevelOutcome::None);
        // Counted before RunReplay, while the executor still holds the record of the played level.
        for (const auto& r : ReplayExecutor::Instance().Records())
            matchingRecords += static_cast<int>(r.MatchingOpRecords().size());
        const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText());
        ASSERT_TRUE(replayed);
        EXPECT_EQ(replayed->outcome, played.outcome);
        EXPECT_EQ(replayed->digest, played.digest);
        EXPECT_EQ(replayed->stepsUsed, played.stepsUsed);
    }
    EXPECT_GT(matchingRecords, 0); // the case under test happened
}

TEST(ReplayRoundTripTest, BrokenTextsAreRefused)
{
    const auto levels = SessionTesting::ShippedLevels();
    ASSERT_FALSE(levels.empty());
    LevelRunOptions options;
    options.bot = true;
    RunLevel(levels[0], 1, options);
    const auto good = nlohmann::json::parse(ReplayExecutor::Instance().ToJsonText());
    // Several cases below change the first operation in place, so the record needs at least one.
    ASSERT_TRUE(good["o"].is_array() && !good["o"].empty());

    struct Case
    {
        const char* name;
        std::function<void(nlohmann::json&)> change;
    };
    const std::vector<Case> cases = {
        {.name = "not json", .change = nullptr},
        {.name = "no level", .change = [](nlohmann::json& j) { j.erase("l"); }},
        {.name = "level not base64", .change = [](nlohmann::json& j) { j["l"] = "@@@"; }},
        {.name = "seed text", .change = [](nlohmann::json& j) { j["s"] = "7"; }},
        {.name = "ops not array", .change = [](nlohmann::json& j) { j["o"] = 3; }},
        {.name = "unknown type", .change = [](nlohmann::json& j) { j["o"][0]["t"] = 99; }},
        {.name = "cell out of board", .change = [](nlohmann::json& j) { j["o"][0]["r1"] = 11; }},
        {.name = "negative column", .change = [](nlohmann::json& j) { j["o"][0]["c1"] = -1; }},
        {.name = "swap without second cell",
         .change =
             [](nlohmann::json& j) {
                 // The whole operation is replaced, so no second cell from the recorded move is
                 // left behind.
                 j["o"][0] = {{"t", 1}, {"r1", 1}, {"c1", 1}};
             }},
        {.name = "matching delay zero",
         .change =
             [](nlohmann::json& j)
         {
             // Both cells are given, so the delay of 0 is what stands out. json::array states that
             // "m" is a list; with bare braces the library guesses between list and object.
             j["o"][0]["m"] = nlohmann::json::array({{{"t", 1}, {"r1", 1}, {"c1", 1}, {"r2", 1}, {"c2", 2}, {"d", 0}}});
         }},
        {.name = "prop map key text",
         .change =
             [](nlohmann::json& j) {
                 j["p"] = {{"abc", 1}};
             }},
        {.name = "buff kind unknown",
         .change =
             [](nlohmann::json& j) {
                 j["bp"] = {{"9", 1}};
             }},
        {.name = "gift not base64",
         .change =
             [](nlohmann::json& j) {
                 j["as"] = {{"1", "%%"}};
             }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A case without a change keeps this cut-off text, which does not parse as JSON.
        std::string text = "{\"l\":";
        if (c.change)
        {
            // Every case starts from a fresh copy; changing the good record itself would pile up
            // the damage, and later cases would be refused for an earlier reason.
            nlohmann::json j = good;
            c.change(j);
            text = j.dump();
        }
        ::Testing::LogCapture log;
        std::string error;
        EXPECT_FALSE(RunReplay(text, {}, &error));
        EXPECT_FALSE(error.empty());
        // The executor is shared, so replay mode left on by a refused text would carry over into
        // the next case.
        EXPECT_FALSE(ReplayExecutor::Instance().IsReplayMode());
    }
}
} // namespace
} // namespace Orvik::Match
