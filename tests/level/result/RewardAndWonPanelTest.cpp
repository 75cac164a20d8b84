/*
 * Pins the results of the plain rules behind the won screens: where reward cells stand and when
 * they rise, which levels yield a key, how numbers are read from text, and how the coin doubling
 * and the exit behave. The rules are called directly, with no engine or panel set up. Tables hold
 * the input beside the expected result. Only the doubling needs services around it, and here they
 * are lambdas that record what it calls.
 */
#include "level/result/PassLevelRules.h"
#include "level/result/RewardListLayout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

// Four cells fill a row of three and begin a second: cell 0 stands at x 0, cells 1 and 2 at 90 to
// either side, and cell 3 moves 120 along y, from 90 to 210, back at x 0.
TEST(RewardListLayoutTest, RowsOfThreeAndClosing)
{
    const auto four = RewardListLayout::Plan(4);
    ASSERT_EQ(four.size(), 4u);
    const std::array<std::array<float, 3>, 4> positions{{{0, 90, 0}, {-90, 90, 0}, {90, 90, 0}, {0, 210, 0}}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(four[i].Position, positions[i]) << i;
        // Only cell 0 closes the panel; the rise times checked below put it later than the last
        // cell.
        EXPECT_EQ(four[i].ClosesPanel, i == 0) << i;
    }
    const auto two = RewardListLayout::Plan(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Position[0], -two[1].Position[0]) << "a short row stands centred";
    EXPECT_EQ(two[0].Position[1], two[1].Position[1]);
    EXPECT_LT(four[3].RiseAt, four[0].RiseAt); // the last cell rises first
    // Each reward in the list adds 0.2 and each step of the index takes off 0.1, so cell 2 of four
    // rises at 0.5333 + 0.8 - 0.2 = 1.1333.
    EXPECT_NEAR(four[2].RiseAt, 0.5333f + 0.2f * 4 - 0.1f * 2, 1e-4);

    struct Case
    {
        int rewards; // cells in the list
        bool atOnce;
        // Both waiting rows fit 1.0333 plus 0.2 per reward: 1.2333 for one and 1.8333 for four. A
        // count of zero or below gives 0, in step with closing at once.
        float closeAt;
    } cases[] = {{.rewards = 0, .atOnce = true, .closeAt = 0},
                 {.rewards = -1, .atOnce = true, .closeAt = 0},
                 {.rewards = 1, .atOnce = false, .closeAt = 1.2333f},
                 {.rewards = 4, .atOnce = false, .closeAt = 1.0333f + 0.8f}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RewardListLayout::ClosesAtOnce(c.rewards), c.atOnce) << c.rewards;
        EXPECT_NEAR(RewardListLayout::CloseTime(c.rewards), c.closeAt, 1e-4) << c.rewards;
    }
}

// No cell's picture or label reaches another's: a cell is 120 square at the cells' scale 0.7,
// and its neighbours stand clear of it across or above.
TEST(RewardListLayoutTest, NoCellOverlapsAnother)
{
    // This comes to 84, less than the steps in the plan of four: 90 across and 120 along y.
    const float cell = 120.0f * 0.7f;
    for (int n = 1; n <= 9; ++n)
    {
        const auto plan = RewardListLayout::Plan(n);
        for (size_t i = 0; i < plan.size(); ++i)
            for (size_t j = i + 1; j < plan.size(); ++j)
            {
                // Distance on one axis is enough, because cells of one row share their y and cells
                // of one column share their x.
                const float dx = std::fabs(plan[i].Position[0] - plan[j].Position[0]);
                const float dy = std::fabs(plan[i].Position[1] - plan[j].Position[1]);
                EXPECT_TRUE(dx >= cell || dy >= cell) << n << " rewards: cells " << i << " and " << j;
            }
    }
}

// An absent key is turned into an empty string by value_or, so one column of the table covers both
// outcomes.
TEST(PassLevelRulesTest, MilestonesAndVideoMantissa)
{
    struct Case
    {
        int level;
        const char* key; // empty: nothing sent
    } cases[] = {{1, "level_1_complete"},
                 {6, ""},
                 {25, "level_25_complete"},
                 {40, "level_40_complete"},
                 {41, ""},
                 {700, ""},
                 {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PassLevelRules::MilestoneKey(c.level, 300).value_or(""), c.key) << c.level;
    EXPECT_EQ(PassLevelRules::MilestoneKey(200, 300).value_or(""), "level_200_complete");

    // The cases fit a match on the last digit: 30 ends in the listed 0 and 31 does not, 15 ends in
    // the 5 of "1,5", and an empty list allows nothing.
    EXPECT_TRUE(PassLevelRules::MantissaAllows("0", 30));
    EXPECT_FALSE(PassLevelRules::MantissaAllows("0", 31));
    EXPECT_TRUE(PassLevelRules::MantissaAllows("1,5", 15));
    EXPECT_FALSE(PassLevelRules::MantissaAllows("", 30));
}

TEST(PassLevelRulesTest, DressExtraCoinsAndGoldStart)
{
    struct Case
    {
        // A difficulty outside 0 to 2 and a missing one both fall back to the default skin; 0 has
        // a skin of its own but no tip key.
        std::optional<int> difficulty;
        const char* skin;
        const char* basic;
    } cases[] = {{.difficulty = 2, .skin = "2", .basic = "level_start_tips_superhard"},
                 {.difficulty = 1, .skin = "1", .basic = "level_start_tips_hard"},
                 {.difficulty = 0, .skin = "0", .basic = ""},
                 {.difficulty = 3, .skin = "default", .basic = ""},
                 {.difficulty = std::nullopt, .skin = "default", .basic = ""}};
    for (const auto& c : cases)
    {
        const auto dress = PassLevelRules::DressFor(c.difficulty);
        EXPECT_EQ(dress.Skin, c.skin);
        EXPECT_EQ(dress.BasicKey, c.basic);
    }
    struct Extra
    {
        // The coins are the second field between commas, with spaces around it ignored. A field
        // that is missing, empty or not wholly a number, such as "5x", counts as 0.
        const char* value;
        int coins;
    } extras[] = {{"1001,50", 50}, {"1001, 50 ,x", 50}, {"1001", 0},   {"", 0},
                  {"1001,", 0},    {"1001,abc", 0},     {"1001,5x", 0}};
    for (const auto& e : extras)
        EXPECT_EQ(PassLevelRules::ExtraCoins(e.value), e.coins) << e.value;
    // The counter starts at the balance before the grant, 1000 - 40 = 960, and not below zero: 10
    // - 40 shows 0. A negative grant is taken as none, so 500 stays 500.
    struct Start
    {
        int64_t coins;
        int64_t granted;
        int64_t shown;
    } starts[] = {{.coins = 1000, .granted = 40, .shown = 960}, {.coins = 40, .granted = 40, .shown = 0},
                  {.coins = 10, .granted = 40, .shown = 0},     {.coins = 0, .granted = 0, .shown = 0},
                  {.coins = 500, .granted = -5, .shown = 500},  {.coins = -3, .granted = 0, .shown = 0}};
    for (const auto& s : starts)
        EXPECT_EQ(PassLevelRules::GoldStart(s.coins, s.granted), s.shown) << s.coins << " " << s.granted;
}

TEST(PassLevelRulesTest, DoublingCreditsOnlyTheAnswerAndReturnsTheExitOnFailure)
{
    struct Case
    {
        bool succeed;
        int credited;
        int shown;
    } cases[] = {{.succeed = true, .credited = 40, .shown = 80}, {.succeed = false, .credited = 0, .shown = 40}};
    for (const auto& c : cases)
    {
        int credited = 0, shown = 40;
        std::vector<bool> exit;
        PassLevelRules::DoublingServices s;
        // The answer comes inside the claim itself, so Start has already seen success or failure
        // by the time it returns.
        s.Claim = [&](int base, std::function<void(int)> ok, std::function<void()> failed)
        {
            EXPECT_EQ(base, 40);
            EXPECT_EQ(credited, 0); // nothing credited before the answer
            if (c.succeed)
                ok(base);
            else
                failed();
        };
        s.Credit = [&](int coins) { credited += coins; };
        s.ShowNum = [&](int n) { shown = n; };
        s.SetExitInteractable = [&](bool on) { exit.push_back(on); };
        PassLevelRules::CoinDoubling doubling(s);
        EXPECT_TRUE(doubling.Start(40));
        // The second start is refused after a failed claim too, and the checks below show that it
        // neither credits again nor touches the exit.
        EXPECT_FALSE(doubling.Start(40)); // one claim per panel
        EXPECT_EQ(credited, c.credited);
        EXPECT_EQ(shown, c.shown);
        // The exit is locked once when the claim starts and released once by the answer, whichever
        // way it went; without the release a failed claim would leave the player stuck.
        EXPECT_EQ(exit, (std::vector<bool>{false, true}));
        EXPECT_EQ(doubling.Claimed(), c.succeed);
    }
}

TEST(PassLevelRulesTest, ExitRunsOnceAtTheSecondLanding)
{
    PassLevelRules::ExitGuard guard;
    std::vector<bool> starts;
    for (int i = 0; i < 10; ++i) // five stars and five coins
        starts.push_back(guard.Land());
    // Land answers true for the second landing alone, so the eight that follow cannot start the
    // exit again.
    EXPECT_EQ(std::count(starts.begin(), starts.end(), true), 1);
    EXPECT_TRUE(starts[1]);
}

} // namespace
} // namespace Orvik::Level
