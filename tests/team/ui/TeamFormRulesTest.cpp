// The team forms' rules: required-level steps, the create tests in their order, the price
// text and the search length.

#include "team/ui/TeamFormRules.h"

#include <gtest/gtest.h>

namespace Orvik::TeamFormRules
{
namespace
{
TEST(TeamFormRulesTest, RequiredLevelStepsByFiftyUpToTheTopLevel)
{
    EXPECT_EQ(LevelDown(0), 0u);
    EXPECT_EQ(LevelDown(30), 0u);
    EXPECT_EQ(LevelDown(120), 70u);
    struct Step
    {
        uint32_t level;
        bool tip;
    };
    const Step ups[] = {{50, false}, {100, false}, {120, true}, {120, true}};
    uint32_t level = 0;
    for (const Step& s : ups)
    {
        const LevelUpResult r = LevelUp(level, 120);
        EXPECT_EQ(r.level, s.level);
        EXPECT_EQ(r.reachedTop, s.tip);
        level = r.level;
    }
    EXPECT_EQ(LevelUp(0, -5).level, 0u) << "a damaged top level counts as 0";
    EXPECT_EQ(ShownLevel(2147483648u), 0);
    EXPECT_EQ(ShownLevel(35), 35);
}

TEST(TeamFormRulesTest, CreateTestsRunInTheirOrder)
{
    const auto blocked = [](const std::string& t) { return t.find("bad") != std::string::npos; };
    struct Case
    {
        const char* name;
        int64_t balance;
        std::string input, record, desc;
        CreateCheck expected;
    };
    const Case cases[] = {
        {"too few coins", 499, "Crew", "Crew", "", CreateCheck::OpenShop},
        {"coins exactly the price", 500, "Crew", "Crew", "", CreateCheck::Ok},
        {"two letters", 500, "Cr", "Cr", "", CreateCheck::Pop10},
        {"an underscore", 500, "Cr_w", "Cr_w", "", CreateCheck::Pop8},
        {"letters with spaces", 500, "A B C", "A B C", "", CreateCheck::Ok},
        {"markup in the name", 500, "<b>x", "<b>x", "", CreateCheck::Pop8},
        {"name before description", 500, "bad crew", "bad crew", "bad", CreateCheck::Pop11},
        {"description", 500, "good", "good", "so bad", CreateCheck::Pop12},
        {"length from the input, characters from the record", 500, "Crew", "Cr_w", "", CreateCheck::Pop8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckCreate(c.balance, 500, c.input, c.record, c.desc, 3, blocked), c.expected);
    }
}

TEST(TeamFormRulesTest, PriceTextAndSearchLength)
{
    const std::optional<Price> price = ParsePrice("1001,500");
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->itemId, 1001);
    EXPECT_EQ(price->amount, 500);
    for (const char* bad : {"", "1001", "1001,", "a,5", "1001,-5", "1001,5x", "1001;500"})
        EXPECT_FALSE(ParsePrice(bad).has_value()) << bad;
    EXPECT_FALSE(SearchAllowed("ab", 3));
    EXPECT_TRUE(SearchAllowed("\xE4\xB8\xAD", 3)) << "one character of three UTF-8 bytes";
    EXPECT_FALSE(SearchAllowed("", 0));
}
} // namespace
} // namespace Orvik::TeamFormRules
