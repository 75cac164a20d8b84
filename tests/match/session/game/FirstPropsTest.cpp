// Pre-level boosters and win-streak specials are placed headless: the booster effect and
// the crab finish on the level scheduler, the period hands over to matching, and a
// recorded level with boosters replays to the same board.

#include "SessionTestLevels.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace Orvik::Match
{
namespace
{
TEST(FirstPropsTest, BoostersAndWinStreakArePlacedAndTheLevelGoesOn)
{
    const auto levels = SessionTesting::ShippedLevels();
    ASSERT_FALSE(levels.empty());
    auto level = std::make_shared<LevelDetailDefinition>(*levels[0]);
    level->numPrePropDelayStep = 0;
    // a board whose placed specials set nothing off before matching (on others they can match
    // into more specials)
    level->seed = 7;
    LevelRunOptions options;
    options.bot = true;
    options.prepareHelper = [](LevelHelperBridge& helper)
    {
        // As the start panel chooses them: the plane booster counts two.
        helper.PropsDic = {{3001, 1}, {3002, 1}, {3009, 2}};
        helper.WinStreak = 2;
        helper.BuffAward = {{2, {3011, 3013}}};
    };
    int specialsAtMatching = -1;
    bool sawFirstProps = false;
    std::string previous;
    options.onFrame = [&](MatchThreeGame& game, int)
    {
        const std::string period = game.CurrentPeriodName();
        if (period == "FirstPropsPeriod") sawFirstProps = true;
        if (previous == "FirstPropsPeriod" && period == "MatchingPeriod")
        {
            specialsAtMatching = 0;
            for (int i = 0; i < 99; ++i)
                if (game.Context().GetItem(i)->HasComponent<Exploder>()) ++specialsAtMatching;
        }
        previous = period;
    };
    const LevelRunResult played = RunLevel(level, 1, options);
    EXPECT_TRUE(sawFirstProps);
    EXPECT_EQ(specialsAtMatching, 6); // four boosters and two win-streak specials
    EXPECT_NE(played.outcome, LevelOutcome::None) << played.ToJson();

    const std::string text = ReplayExecutor::Instance().ToJsonText();
    const auto replayed = RunReplay(text, options);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->outcome, played.outcome);
    EXPECT_EQ(replayed->digest, played.digest);
}
// The booster record lists each chosen booster once and the plane booster twice, so a
// playback hands in what the start panel chose.
TEST(FirstPropsTest, BoosterRecordListsThePlaneBoosterTwice)
{
    ReplayExecutor& replay = ReplayExecutor::Instance();
    LevelHelperBridge helper(replay);
    const struct
    {
        std::map<int, int> chosen;
        std::map<int, int> recorded;
    } cases[] = {
        {{{3009, 2}, {3001, 1}}, {{3001, 1}, {3009, 2}}},
        {{{3002, 1}, {3003, 1}}, {{3002, 1}, {3003, 1}}},
        {{{3009, 1}}, {{3009, 2}}},
        {{}, {}},
    };
    for (const auto& c : cases)
    {
        helper.PropsDic = c.chosen;
        helper.ReplayRecordPreProp();
        EXPECT_EQ(replay.GetPreProp(), c.recorded);
    }
}
TEST(FirstPropsTest, MovesWhileTheBoostersSettleReplayInTheirOwnMatching)
{
    const auto levels = SessionTesting::ShippedLevels();
    // the board the level draws, then two fixed ones
    const std::optional<int32_t> boards[] = {std::nullopt, 77, 3077};
    for (const auto& board : boards)
        for (uint32_t seed = 1; seed <= 6; ++seed)
        {
            SCOPED_TRACE("board " + (board ? std::to_string(*board) : std::string("drawn")) + ", seed " +
                         std::to_string(seed));
            auto level = std::make_shared<LevelDetailDefinition>(*levels[seed % levels.size()]);
            level->numPrePropDelayStep = 2; // boosters after the second move, from the idle period
            if (board) level->seed = *board;
            LevelRunOptions options;
            options.bot = true;
            options.botDuringMatching = true;
            options.botSeed = seed;
            options.prepareHelper = [](LevelHelperBridge& helper) {
                helper.PropsDic = {{3002, 1}, {3003, 1}, {3009, 2}};
            };
            const LevelRunResult played = RunLevel(level, 1, options);
            ASSERT_NE(played.outcome, LevelOutcome::None);
            const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText(), options);
            ASSERT_TRUE(replayed);
            EXPECT_EQ(replayed->outcome, played.outcome);
            EXPECT_EQ(replayed->digest, played.digest);
        }
}
} // namespace
} // namespace Orvik::Match

#include "match/model/events/MatchGameEventArgs.h"

namespace Orvik::Match
{
namespace
{
// Moves bought at the out-of-moves panel (5, then 2 after an advert) are recorded, and a
// playback adds exactly those moves and then ends where the player gave up.
TEST(BoughtMovesTest, PlaybackAddsTheMovesThePlayerBought)
{
    const auto levels = SessionTesting::ShippedLevels();
    auto level = std::make_shared<LevelDetailDefinition>(*levels[4]);
    level->numStep = 2;
    for (auto& t : level->targets)
        t.num = 500; // cannot be won
    LevelRunOptions options;
    options.bot = true;
    options.prepareHelper = [](LevelHelperBridge& helper)
    {
        helper.AnswerNoStepPanel = [&helper](int count)
        {
            (void)helper;
            return count <= 2;
        };
    };
    BoardEventBus* bus = nullptr;
    int bought = 0;
    options.onFrame = [&](MatchThreeGame& game, int)
    {
        bus = game.Context().Events();
        if (game.CurrentPeriodName() == "FailedPeriod" && game.Context().IsStepNotEnough() &&
            game.Context().tryAgainCount > bought && bought < 2)
        {
            ++bought;
            bus->FireNow(nullptr, MatchGameEventArgs::Create(bought == 1 ? 5 : 8, -1, -1));
        }
    };
    const LevelRunResult played = RunLevel(level, 5, options);
    EXPECT_EQ(played.outcome, LevelOutcome::Failed);
    EXPECT_EQ(played.stepsUsed, 2 + 5 + 2);
    LevelRunOptions plain;
    const auto replayed = RunReplay(ReplayExecutor::Instance().ToJsonText(), plain);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->outcome, LevelOutcome::Failed);
    EXPECT_EQ(replayed->stepsUsed, played.stepsUsed);
    EXPECT_EQ(replayed->digest, played.digest);
}
} // namespace
} // namespace Orvik::Match

namespace Orvik::Match
{
namespace
{
// A level won with many moves left hands over no more than its win coins and the bonus cap,
// however many specials its bonus show sets off.
TEST(WonLevelCoinsTest, TheBonusHandedOverStopsAtTheCap)
{
    const auto levels = SessionTesting::ShippedLevels();
    for (const int difficulty : {0, 2})
    {
        SCOPED_TRACE(difficulty);
        auto level = std::make_shared<LevelDetailDefinition>(*levels[0]);
        level->numStep = 60; // the bonus turns the moves left into specials
        level->difficulty = difficulty;
        LevelRunOptions options;
        options.bot = true;
        const LevelRunResult won = RunLevel(level, 1, options);
        ASSERT_EQ(won.outcome, LevelOutcome::Won);
        EXPECT_GT(won.stepsLeft, 20);
        EXPECT_EQ(won.bonusCoins, Constant::WonLevelCoinsMax(difficulty));
    }
}
} // namespace
} // namespace Orvik::Match
