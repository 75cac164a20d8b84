// An in-level prop armed by the screen and aimed with the pointer: the prop period runs
// its command, the board settles, the use is recorded and plays back to the same board.
// A prop aimed at a cell it cannot hit disarms it without a move.

#include "SessionTestLevels.h"
#include "match/commands/SessionEventSource.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"

#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
struct Script
{
    Constant::PropType prop;
    Int2 cell;
};

LevelRunResult PlayWithProp(const Script& script, std::vector<std::string>& periods, std::string* track = nullptr)
{
    LevelHelperBridge* helper = nullptr;
    const auto levels = SessionTesting::ShippedLevels();
    int step = 0;
    LevelRunOptions options;
    options.idleStallFrames = 30;
    options.prepareHelper = [&](LevelHelperBridge& h) { helper = &h; };
    options.onFrame = [&](MatchThreeGame& game, int)
    {
        const std::string period = game.CurrentPeriodName();
        if (track && helper) *track = helper->PropUseTrack[1];
        if (periods.empty() || periods.back() != period) periods.push_back(period);
        if (period != "IdlePeriod" || step > 2) return;
        SessionPointer& p = game.Pointer();
        if (step == 0) game.Context().UsePropId = script.prop;
        if (step == 1) p.down = true;
        if (step == 2) p.up = true;
        p.cell = script.cell;
        ++step;
    };
    return RunLevel(levels[0], 1, options);
}

TEST(PropUseTest, HammerOnAPieceIsUsedRecordedAndReplayed)
{
    std::vector<std::string> periods;
    std::string track;
    const LevelRunResult played = PlayWithProp({Constant::PropType::Hammer, Int2(5, 4)}, periods, &track);
    EXPECT_EQ(track, "4900,"); // the hammer's analytics: cell 49, no move made yet
    const std::vector<std::string> expected = {"InitPeriod",      "MatchingPeriod", "IdlePeriod",
                                               "UsingPropPeriod", "MatchingPeriod", "IdlePeriod"};
    EXPECT_EQ(periods, expected);
    EXPECT_EQ(played.stepsUsed, 0);                          // a prop costs no move
    EXPECT_FALSE(SessionEventSource::Get().usePropComplete); // the level's hooks went with it
    const auto& records = ReplayExecutor::Instance().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].OpType(), ReplayOperationType::UsingPropHammer);
    const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText());
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->digest, played.digest);
}

TEST(PropUseTest, RowPropClearsItsRowAndReplays)
{
    std::vector<std::string> periods;
    const LevelRunResult played = PlayWithProp({Constant::PropType::Row, Int2(6, 2)}, periods);
    ASSERT_GE(periods.size(), 4u);
    EXPECT_EQ(periods[3], "UsingPropPeriod");
    const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText());
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->digest, played.digest);
}

TEST(PropUseTest, AimOffTheBoardDisarmsWithoutAnOperation)
{
    std::vector<std::string> periods;
    PlayWithProp({Constant::PropType::Hammer, Int2(-3, 4)}, periods);
    const std::vector<std::string> expected = {"InitPeriod", "MatchingPeriod", "IdlePeriod"};
    EXPECT_EQ(periods, expected);
    EXPECT_TRUE(ReplayExecutor::Instance().Records().empty());
}
} // namespace
} // namespace Orvik::Match
