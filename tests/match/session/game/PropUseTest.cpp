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
// The hammer on level 27's sand castle, a two by two blocker of three levels: a hit on any of
// its four cells takes one level off the castle (it used to be spent with nothing hit).
TEST(PropUseTest, HammerOnAnyCellOfATwoByTwoBlockerHitsIt)
{
    const auto levels = SessionTesting::ShippedLevels();
    ASSERT_GE(levels.size(), 27u);
    const int origin = IndexOf(4, 1);
    for (const Int2 cell : {Int2(4, 1), Int2(4, 2), Int2(5, 1), Int2(5, 2)})
    {
        SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
        int step = 0;
        int before = -1;
        int after = -1;
        LevelRunOptions options;
        options.idleStallFrames = 30;
        options.onFrame = [&](MatchThreeGame& game, int)
        {
            const ItemData* castle = game.Context().GetItem(origin);
            const Blocker* blocker = castle != nullptr ? castle->GetComponent<Blocker>() : nullptr;
            const int level = blocker != nullptr ? blocker->Level : 0;
            if (before < 0 && game.CurrentPeriodName() == "IdlePeriod") before = level;
            after = level;
            if (game.CurrentPeriodName() != "IdlePeriod" || step > 2) return;
            SessionPointer& p = game.Pointer();
            if (step == 0) game.Context().UsePropId = Constant::PropType::Hammer;
            if (step == 1) p.down = true;
            if (step == 2) p.up = true;
            p.cell = cell;
            ++step;
        };
        RunLevel(levels[26], 27, options);
        EXPECT_EQ(before, 3);
        EXPECT_EQ(after, 2);
        ASSERT_EQ(ReplayExecutor::Instance().Records().size(), 1u);
    }
}
} // namespace
} // namespace Orvik::Match
