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
TEST(TeamFormRulesTest, JoiningNeedsTheLevelAndARoom)
{
    struct Case
    {
        const char* name;
        int32_t top;
        uint32_t minLevel, num, maxNum;
        std::string tip;
    };
    const Case cases[] = {
        {"level too low", 9, 10, 1, 30, "Team.Pop_5"},
        {"the level exactly", 10, 10, 1, 30, ""},
        {"full although the level allows", 50, 10, 30, 30, "Team.Pop_6"},
        {"a huge minimum is no negative one", 50, 3000000000u, 1, 30, "Team.Pop_5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinRefusal(c.top, c.minLevel, c.num, c.maxNum), c.tip) << c.name;
}

TEST(TeamFormRulesTest, TheMemberMenuFollowsTheRoles)
{
    struct Case
    {
        const char* name;
        bool joined;
        int32_t self, member;
        bool isSelf;
        MemberMenu menu;
    };
    const Case cases[] = {
        {"a member manages nobody", true, 2, 2, false, {}},
        {"a co-leader removes members", true, 1, 2, false, {true, false, false, true}},
        {"a co-leader leaves co-leaders alone", true, 1, 1, false, {}},
        {"the leader demotes a co-leader", true, 0, 1, false, {true, false, true, true}},
        {"the leader promotes a member", true, 0, 2, false, {true, true, false, true}},
        {"nobody manages the leader", true, 1, 0, false, {}},
        {"not on one's own cell", true, 0, 0, true, {}},
        {"not outside a team", false, 0, 2, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MemberMenu m = MemberMenuFor(c.joined, c.self, c.member, c.isSelf);
        EXPECT_EQ(m.open, c.menu.open);
        EXPECT_EQ(m.up, c.menu.up);
        EXPECT_EQ(m.down, c.menu.down);
        EXPECT_EQ(m.kick, c.menu.kick);
    }
}
} // namespace
} // namespace Orvik::TeamFormRules
