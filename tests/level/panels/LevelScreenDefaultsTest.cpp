// The store and advert slots' answers while the shop and the adverts are not there.

#include "level/panels/LevelScreenDefaults.h"

#include "../LevelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik;
using Level::LevelScreenServices;

// The slots in s work on the fakes beside them, not on copies: a test can change goods or the
// server's answer after construction and the next call sees it. A Parts must therefore stay where
// it was built, since a copy's slots would still use the first one's fakes.
struct Parts
{
    Testing::FakeServer server;
    Testing::FakePlayer player;
    Testing::FakeTables tables;
    Testing::FixedClock clock;
    LevelScreenServices s;
    Parts()
    {
        // Goods 11001 costs 900 and grants one of item 1005. Tests that need other goods replace
        // the table afterwards.
        tables.goods = {{11001, 900, {{1005, 1}}}};
        Level::FillLevelScreenDefaults(s, {&server, &player, &tables, &clock});
    }
};

TEST(LevelScreenDefaultsTest, AdvertsAnswerNoAdvertAndTheDoublingFails)
{
    Parts p;
    EXPECT_FALSE(p.s.checkAdvertisementOpen());
    EXPECT_FALSE(p.s.wonVideoOpen());
    EXPECT_FALSE(p.s.hasRewardVideoAd());
    // Collects both answers. Each callback has to run once, and before the call returns; one that
    // was dropped would leave the list short and a waiting screen stuck.
    std::vector<bool> watched;
    p.s.showRewardVideo([&](bool w) { watched.push_back(w); });
    p.s.requestAdvertReward(7, [&](bool ok) { watched.push_back(ok); });
    EXPECT_EQ(watched, (std::vector<bool>{false, false}));
    int failed = 0, granted = 0;
    // Of the two callbacks only the failure runs, and the 50 is not credited: the wallet stays at
    // its starting 1000.
    p.s.claimDoubling(
        50, [&](int) { ++granted; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(p.player.coin, 1000);
    // No store: no bag, no pack, and a pay is refused.
    EXPECT_FALSE(p.s.teamLivesSwitch().has_value());
    EXPECT_EQ(p.s.lifeBagCount(), 0);
    EXPECT_TRUE(p.s.lifePackRows().empty());
    EXPECT_FALSE(p.s.lifePackShop(1).has_value());
    EXPECT_FALSE(p.s.sendBuyRequestById(1, 2));
}

TEST(LevelScreenDefaultsTest, CreditCoinsAddsToTheWallet)
{
    Parts p;
    // 1000 + 40 gives 1040, and the negative amount is ignored instead of bringing it to 1035.
    p.s.creditCoins(40);
    p.s.creditCoins(-5); // never takes coins away
    EXPECT_EQ(p.player.coin, 1040);
}

// One purchase attempt: the goods on offer and the server's answer go in, and the expected price,
// requests, callbacks and wallet come out.
struct RefillCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<Level::LevelGoodsRow> goods;
    std::optional<int> answer; // the server's answer: 0 success, a code, none pending
    int expectPrice;
    size_t expectRequests;
    int expectSuccess;
    // A list and not a count, so that both the code passed on and the number of calls are checked.
    std::vector<int> expectFailures;
    int expectCoin;
};

// Empty on purpose: it only gives TEST_P a fixture that carries the parameter.
class LifeRefillTest : public testing::TestWithParam<RefillCase>
{
};

TEST_P(LifeRefillTest, BuysTheRefillOnceAndChargesOnlyOnSuccess)
{
    const RefillCase& c = GetParam();
    Parts p;
    // Replaces the row that Parts put in; the slots read the table when they are called, so this
    // takes effect although they are already filled.
    p.tables.goods = c.goods;
    p.server.answer = c.answer;
    EXPECT_EQ(p.s.refillPrice(), c.expectPrice);
    int success = 0;
    std::vector<int> failures;
    p.s.buyLifeRefill([&] { ++success; }, [&](int code) { failures.push_back(code); });
    // The assert guards the index 0 below, and a second request for one purchase would fail here.
    ASSERT_EQ(p.server.buys.size(), c.expectRequests);
    if (c.expectRequests == 1)
    {
        EXPECT_EQ(p.server.buys[0].GoodsId, 11001);
        EXPECT_EQ(p.server.buys[0].Num, 1);
        EXPECT_EQ(p.server.buys[0].Type, 0);
    }
    // With the answer still pending, neither callback has run and no coins are gone.
    EXPECT_EQ(success, c.expectSuccess);
    EXPECT_EQ(failures, c.expectFailures);
    EXPECT_EQ(p.player.coin, c.expectCoin);
}

// Bought takes 900 from 1000 and leaves 100. Refused passes the code 20112 on and charges nothing.
// With no goods row, or a price of -1, the price reads 0 and the purchase fails with -1 before a
// request is sent, even though the server would have answered 0.
INSTANTIATE_TEST_SUITE_P(LevelScreenDefaults, LifeRefillTest,
                         testing::Values(RefillCase{.name = "Bought",
                                                    .goods = {{11001, 900, {{1005, 1}}}},
                                                    .answer = 0,
                                                    .expectPrice = 900,
                                                    .expectRequests = 1,
                                                    .expectSuccess = 1,
                                                    .expectFailures = {},
                                                    .expectCoin = 100},
                                         RefillCase{.name = "Refused",
                                                    .goods = {{11001, 900, {{1005, 1}}}},
                                                    .answer = 20112,
                                                    .expectPrice = 900,
                                                    .expectRequests = 1,
                                                    .expectSuccess = 0,
                                                    .expectFailures = {20112},
                                                    .expectCoin = 1000},
                                         RefillCase{.name = "Pending",
                                                    .goods = {{11001, 900, {{1005, 1}}}},
                                                    .answer = std::nullopt,
                                                    .expectPrice = 900,
                                                    .expectRequests = 1,
                                                    .expectSuccess = 0,
                                                    .expectFailures = {},
                                                    .expectCoin = 1000},
                                         RefillCase{.name = "NoGoodsRow",
                                                    .goods = {},
                                                    .answer = 0,
                                                    .expectPrice = 0,
                                                    .expectRequests = 0,
                                                    .expectSuccess = 0,
                                                    .expectFailures = {-1},
                                                    .expectCoin = 1000},
                                         RefillCase{.name = "NoPrice",
                                                    .goods = {{11001, -1, {}}},
                                                    .answer = 0,
                                                    .expectPrice = 0,
                                                    .expectRequests = 0,
                                                    .expectSuccess = 0,
                                                    .expectFailures = {-1},
                                                    .expectCoin = 1000}),
                         [](const testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST(LevelScreenDefaultsTest, KeepsSlotsAlreadyWired)
{
    LevelScreenServices s;
    s.wonVideoOpen = [] { return true; };
    s.refillPrice = [] { return 7; };
    Testing::FakeTables tables;
    // Filling must leave the two slots set above alone, even though tables are given from which a
    // price could be read. Null services are allowed: a slot that needs one stays empty, so its
    // caller has to test it before calling.
    Level::FillLevelScreenDefaults(s, {nullptr, nullptr, &tables, nullptr});
    EXPECT_TRUE(s.wonVideoOpen());
    EXPECT_EQ(s.refillPrice(), 7);
    // Tests whether the slot is filled and doesn't call it; calling an empty std::function would
    // throw.
    EXPECT_FALSE(s.creditCoins);   // no player to credit
    EXPECT_FALSE(s.buyLifeRefill); // no server to ask
}
} // namespace
