#include "level/result/GiftPackChooser.h"

#include <gtest/gtest.h>
#include <map>

namespace Orvik::Level
{
namespace
{
using GiftPackChooser::CheckIceGiftOrBattlePass;

constexpr int64_t Now = 1'800'000'000'000; // Unix milliseconds

struct World
{
    std::map<int, GiftPackProduct> products;
    std::map<std::string, std::string> stored;
    std::map<std::string, bool> abtests;
    std::vector<int> bought;

    GiftPackInputs Inputs(int tryAgainCount = 1, bool vip = true, int topLevel = 30)
    {
        GiftPackInputs in;
        in.TryAgainCount = tryAgainCount;
        in.InGame = true;
        in.IsActVip = vip;
        in.TopLevel = topLevel;
        in.NowMs = Now;
        in.AbtestOn = [this](const std::string& key) -> std::optional<bool>
        {
            auto it = abtests.find(key);
            return it == abtests.end() ? std::nullopt : std::optional<bool>(it->second);
        };
        in.Product = [this](int id) -> std::optional<GiftPackProduct>
        {
            auto it = products.find(id);
            return it == products.end() ? std::nullopt : std::optional<GiftPackProduct>(it->second);
        };
        in.IsBought = [this](int id) { return std::find(bought.begin(), bought.end(), id) != bought.end(); };
        in.StoredText = [this](const std::string& key) { return stored.count(key) ? stored[key] : std::string(); };
        return in;
    }
};

World Base()
{
    World w;
    w.products[11] = {11, 1, 20, 3600};
    w.products[13] = {13, 1, 5, 600};
    w.stored["PassLevelTime_20"] = std::to_string(Now - 100'000);    // 3500 s left
    w.stored["BuyMatchPassVipTime"] = std::to_string(Now - 300'500); // 299.5 s left
    return w;
}

TEST(GiftPackChooserTest, ChoiceTable)
{
    struct Case
    {
        const char* name;
        std::vector<GiftBoxRow> rows;
        std::function<void(World&)> tweak;
        bool vip;
        int topLevel;
        std::optional<int> shop;
        int64_t seconds;
    } cases[] = {
        {"level pack", {{1, 11, 1, "", 1}}, nullptr, true, 30, 11, 3500},
        {"lower order first", {{1, 11, 2, "", 1}, {2, 13, 1, "", 3}}, nullptr, true, 30, 13, 299},
        {"bought level pack is skipped",
         {{1, 11, 1, "", 1}, {2, 13, 2, "", 3}},
         [](World& w) {
             w.bought = {11, 13};
         },
         true,
         30,
         13,
         299}, // type 3 has no bought check
        {"battle pass row without vip ends the search",
         {{1, 0, 1, "", 2}, {2, 11, 2, "", 1}},
         nullptr,
         false,
         30,
         {},
         0},
        {"battle pass row with vip is skipped", {{1, 0, 1, "", 2}, {2, 11, 2, "", 1}}, nullptr, true, 30, 11, 3500},
        {"active level equal to the top level", {{1, 11, 1, "", 1}}, nullptr, true, 20, {}, 0},
        {"switched off product", {{1, 11, 1, "", 1}}, [](World& w) { w.products[11].shopSwitch = 0; }, true, 30, {}, 0},
        {"unknown product", {{1, 99, 1, "", 1}, {2, 11, 2, "", 1}}, nullptr, true, 30, 11, 3500},
        {"window ends exactly now",
         {{1, 11, 1, "", 1}},
         [](World& w) { w.stored["PassLevelTime_20"] = std::to_string(Now - 3'600'000); },
         true,
         30,
         {},
         0},
        {"no start time stored", {{1, 11, 1, "", 1}}, [](World& w) { w.stored.clear(); }, true, 30, {}, 0},
        {"malformed start time",
         {{1, 11, 1, "", 1}},
         [](World& w) { w.stored["PassLevelTime_20"] = "soon"; },
         true,
         30,
         {},
         0},
        {"start time beyond any window",
         {{1, 11, 1, "", 1}},
         [](World& w) { w.stored["PassLevelTime_20"] = "9223372036852775807"; },
         true,
         30,
         {},
         0},
        {"start time far in the past",
         {{1, 11, 1, "", 1}},
         [](World& w) { w.stored["PassLevelTime_20"] = "-9223372036854775807"; },
         true,
         30,
         {},
         0},
        {"other condition type never has a start", {{1, 11, 1, "", 4}}, nullptr, true, 30, {}, 0},
        {"ab test off", {{1, 11, 1, "pack_ab", 1}}, [](World& w) { w.abtests["pack_ab"] = false; }, true, 30, {}, 0},
        {"ab test missing", {{1, 11, 1, "pack_ab", 1}}, nullptr, true, 30, {}, 0},
        {"ab test on", {{1, 11, 1, "pack_ab", 1}}, [](World& w) { w.abtests["pack_ab"] = true; }, true, 30, 11, 3500},
    };
    for (const auto& c : cases)
    {
        World w = Base();
        if (c.tweak) c.tweak(w);
        const auto choice = CheckIceGiftOrBattlePass(c.rows, w.Inputs(1, c.vip, c.topLevel));
        ASSERT_EQ(choice.has_value(), c.shop.has_value()) << c.name;
        if (choice)
        {
            EXPECT_EQ(choice->_shopId, *c.shop) << c.name;
            EXPECT_EQ(choice->IceCountDownTime, c.seconds) << c.name;
        }
    }
}

TEST(GiftPackChooserTest, NoPackAfterTheFirstTimeOrOutsideTheGame)
{
    World w = Base();
    const std::vector<GiftBoxRow> rows{{1, 11, 1, "", 1}};
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, w.Inputs(2)));
    auto test = w.Inputs();
    test.InGame = false;
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, test));
    auto review = w.Inputs();
    review.InReview = true;
    EXPECT_FALSE(CheckIceGiftOrBattlePass(rows, review));
}

TEST(GiftPackChooserTest, CountdownTextAndOwnPurchase)
{
    struct Case
    {
        double seconds;
        const char* text;
    } cases[] = {{3600, "01:00:00"}, {3599, "59:59"}, {59.9, "00:59"},
                 {0, "00:00"},       {-3, "00:00"},   {90061, "25:01:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(GiftPackChooser::CountdownText(c.seconds), c.text) << c.seconds;

    EXPECT_TRUE(GiftPackChooser::IsOwnPurchase(true, 11, 11));
    EXPECT_FALSE(GiftPackChooser::IsOwnPurchase(true, 11, 12));  // another panel's purchase
    EXPECT_FALSE(GiftPackChooser::IsOwnPurchase(false, 11, 11)); // a result after this one
}

} // namespace
} // namespace Orvik::Level
