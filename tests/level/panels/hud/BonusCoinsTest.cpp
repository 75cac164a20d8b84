/*
 * Checks the coins of the win celebration: the base amount and banner skin of a difficulty, the
 * fan the coins fly out in, and the counter that adds them up. A BonusCoinCounter is driven by
 * Start, then Launch, then one CountCoin for each landing, and Skip cuts that short. Shown and
 * BonusRewardCoinNum are read side by side, because the number on screen has to end up equal to
 * the number paid.
 */
#include "level/panels/hud/BonusCoins.h"

#include "config/Constant.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

TEST(BonusCoins, BaseAndSkinByDifficulty)
{
    // Difficulty 3 lies past the known ones and gets no coins and an empty skin.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 10, "easy"}, {1, 100, "hard"}, {2, 150, "veryhard"}, {3, 0, ""}};
    for (const auto& [difficulty, coins, skin] : cases)
    {
        EXPECT_EQ(BaseBonusCoins(difficulty), coins);
        EXPECT_EQ(PassBannerSkin(difficulty), skin);
    }
}

TEST(BonusCoins, FanAnglesBySide)
{
    struct Case
    {
        int column;
        std::vector<float> angles;
    };
    // With five coins the left fan starts at 0 and steps by 18 degrees, the middle one starts at
    // -60 and steps by 24, and the right one starts at -90 and steps by 18.
    const Case cases[] = {
        {0, {0, -18, -36, -54, -72}},
        {2, {0, -18, -36, -54, -72}}, // c and |4 - c| tie: left
        {4, {-60, -84, -108, -132, -156}},
        {8, {-90, -108, -126, -144, -162}},
    };
    for (const Case& c : cases)
    {
        const auto angles = CoinFanAngles(c.column, 5);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.angles[i], 1e-4) << c.column;
    }
    EXPECT_TRUE(CoinFanAngles(3, 0).empty());
    float x = 0, y = 0;
    // At -90 degrees the point is straight below the start: x stays 1 and y drops by 2.5, from 1
    // to -1.5.
    CoinFanPoint(1, 1, -90, x, y);
    EXPECT_NEAR(x, 1.0f, 0.01f);
    EXPECT_NEAR(y, -1.5f, 0.001f);
    // The leg from (0, 0) to (30, 40) is 50 long and takes 2.5 seconds, which is 20 units a
    // second.
    EXPECT_FLOAT_EQ(CoinLegSeconds(0, 0, 30, 40), 2.5f);
}

TEST(BonusCoins, TotalIsTheBasePlusTheCoinsCounted)
{
    BonusCoinCounter counter;
    counter.Start(0);
    EXPECT_EQ(counter.BonusRewardCoinNum(), 10);
    counter.Launch(5);
    for (int i = 0; i < 5; ++i)
        counter.CountCoin();
    EXPECT_EQ(counter.Shown(), 15);
    EXPECT_EQ(counter.BonusRewardCoinNum(), 15);
}

// The counter stops at what the win pays: the base and the bonus cap; later coins land unseen.
TEST(BonusCoins, TheCounterStopsAtTheWinsMost)
{
    for (const int difficulty : {0, 1, 2})
    {
        SCOPED_TRACE(difficulty);
        BonusCoinCounter counter;
        counter.Start(difficulty);
        // The launch has to exceed the bonus cap of each difficulty, or the stop would not be
        // reached.
        counter.Launch(500);
        for (int i = 0; i < 500; ++i)
            counter.CountCoin();
        EXPECT_EQ(counter.BonusRewardCoinNum(), Constant::WonLevelCoinsMax(difficulty));
        EXPECT_EQ(counter.Shown(), counter.BonusRewardCoinNum());
        EXPECT_EQ(counter.InFlight(), 0);
    }
}

TEST(BonusCoins, SkipDropsCoinsInTheAirAndShowsTheTotal)
{
    BonusCoinCounter counter;
    counter.Start(1);
    counter.Launch(3);
    counter.CountCoin();
    counter.Skip();
    counter.CountCoin(); // a late arrival after the skip
    // The base of 100 plus the one coin that landed; the two still in the air are not paid, and
    // neither a late landing nor a second Skip changes the sum.
    EXPECT_EQ(counter.Shown(), 101);
    EXPECT_EQ(counter.BonusRewardCoinNum(), 101);
    counter.Skip();
    EXPECT_EQ(counter.Shown(), 101);
}

} // namespace
} // namespace Orvik::Level
