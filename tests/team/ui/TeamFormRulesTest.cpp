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
    // LevelDown takes 50 off and stops at 0. The level is unsigned, so a plain subtraction from 30
    // would wrap to a huge number. From 120 it gives 70: it does not snap to a multiple of 50.
    EXPECT_EQ(LevelDown(0), 0u);
    EXPECT_EQ(LevelDown(30), 0u);
    EXPECT_EQ(LevelDown(120), 70u);
    struct Step
    {
        uint32_t level;
        bool reachedTop;
    };
    // Each row starts from the level the row before ended on: 0 gives 50, then 100, then 150 is
    // cut to the top of 120. The last row steps up again at 120, which must stay put and still
    // report the top.
    const Step ups[] = {{.level = 50, .reachedTop = false},
                        {.level = 100, .reachedTop = false},
                        {.level = 120, .reachedTop = true},
                        {.level = 120, .reachedTop = true}};
    uint32_t level = 0;
    for (const Step& s : ups)
    {
        const LevelUpResult r = LevelUp(level, 120);
        EXPECT_EQ(r.level, s.level);
        EXPECT_EQ(r.reachedTop, s.reachedTop);
        level = r.level;
    }
    // Read as unsigned, -5 would be 4294967291 and would let the step to 50 through.
    EXPECT_EQ(LevelUp(0, -5).level, 0u) << "a damaged top level counts as 0";
    // This is one more than a signed 32-bit number can hold; it shows as 0 instead of turning
    // negative.
    EXPECT_EQ(ShownLevel(2147483648u), 0);
    EXPECT_EQ(ShownLevel(35), 35);
}

TEST(TeamFormRulesTest, CreateTestsRunInTheirOrder)
{
    // CheckCreate takes the blocked-word test as a function, so the rules run here without a word
    // list: any text containing "bad" is refused.
    const auto blocked = [](const std::string& t) { return t.find("bad") != std::string::npos; };
    struct Case
    {
        const char* name;
        int64_t balance;
        // The two names are equal in every row but the last. There only recordName has the
        // underscore and the answer is still Pop8, so the characters are read from the record.
        std::string nameInput, recordName, description;
        CreateCheck expected;
    };
    // The price is 500 and the shortest name 3 for every row, so "Cr" is one letter short and
    // gives Pop10. "bad crew" with the description "bad" breaks two rules and must give the name's
    // Pop11, not the description's Pop12.
    const Case cases[] = {
        {.name = "too few coins",
         .balance = 499,
         .nameInput = "Crew",
         .recordName = "Crew",
         .description = "",
         .expected = CreateCheck::OpenShop},
        {.name = "coins exactly the price",
         .balance = 500,
         .nameInput = "Crew",
         .recordName = "Crew",
         .description = "",
         .expected = CreateCheck::Ok},
        {.name = "two letters",
         .balance = 500,
         .nameInput = "Cr",
         .recordName = "Cr",
         .description = "",
         .expected = CreateCheck::Pop10},
        {.name = "an underscore",
         .balance = 500,
         .nameInput = "Cr_w",
         .recordName = "Cr_w",
         .description = "",
         .expected = CreateCheck::Pop8},
        {.name = "letters with spaces",
         .balance = 500,
         .nameInput = "A B C",
         .recordName = "A B C",
         .description = "",
         .expected = CreateCheck::Ok},
        {.name = "markup in the name",
         .balance = 500,
         .nameInput = "<b>x",
         .recordName = "<b>x",
         .description = "",
         .expected = CreateCheck::Pop8},
        {.name = "name before description",
         .balance = 500,
         .nameInput = "bad crew",
         .recordName = "bad crew",
         .description = "bad",
         .expected = CreateCheck::Pop11},
        {.name = "description",
         .balance = 500,
         .nameInput = "good",
         .recordName = "good",
         .description = "so bad",
         .expected = CreateCheck::Pop12},
        {.name = "length from the input, characters from the record",
         .balance = 500,
         .nameInput = "Crew",
         .recordName = "Cr_w",
         .description = "",
         .expected = CreateCheck::Pop8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckCreate(c.balance, 500, c.nameInput, c.recordName, c.description, 3, blocked), c.expected);
    }
}

TEST(TeamFormRulesTest, PriceTextAndSearchLength)
{
    const std::optional<Price> price = ParsePrice("1001,500");
    // Reading through an empty optional is undefined, so the test has to stop here if parsing
    // failed.
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->itemId, 1001);
    EXPECT_EQ(price->amount, 500);
    // Both numbers must be there, split by a comma, with nothing left over: "1001,5x" is refused
    // although a 5 could be read from it.
    for (const char* bad : {"", "1001", "1001,", "a,5", "1001,-5", "1001,5x", "1001;500"})
        EXPECT_FALSE(ParsePrice(bad).has_value()) << bad;
    EXPECT_FALSE(SearchAllowed("ab", 3));
    EXPECT_TRUE(SearchAllowed("\xE4\xB8\xAD", 3)) << "one character of three UTF-8 bytes";
    // Empty text is refused even where the minimum is 0, so comparing lengths alone (0 against 0)
    // is not enough.
    EXPECT_FALSE(SearchAllowed("", 0));
}
TEST(TeamFormRulesTest, JoiningNeedsTheLevelAndARoom)
{
    struct Case
    {
        const char* name;
        int32_t topLevel;
        uint32_t minLevel, members, maxMembers;
        // Empty means the player may join.
        std::string refusal;
    };
    // Level 9 is refused at a minimum of 10, level 10 passes, and 30 members of 30 are full. Cast
    // to a signed number, 3000000000 would become -1294967296 and level 50 would pass it, so the
    // comparison must not narrow the minimum.
    const Case cases[] = {
        {.name = "level too low",
         .topLevel = 9,
         .minLevel = 10,
         .members = 1,
         .maxMembers = 30,
         .refusal = "Team.Pop_5"},
        {.name = "the level exactly", .topLevel = 10, .minLevel = 10, .members = 1, .maxMembers = 30, .refusal = ""},
        {.name = "full although the level allows",
         .topLevel = 50,
         .minLevel = 10,
         .members = 30,
         .maxMembers = 30,
         .refusal = "Team.Pop_6"},
        {.name = "a huge minimum is no negative one",
         .topLevel = 50,
         .minLevel = 3000000000u,
         .members = 1,
         .maxMembers = 30,
         .refusal = "Team.Pop_5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinRefusal(c.topLevel, c.minLevel, c.members, c.maxMembers), c.refusal) << c.name;
}

TEST(TeamFormRulesTest, TheMemberMenuFollowsTheRoles)
{
    struct Case
    {
        const char* name;
        bool joined;
        // 0 is the leader, 1 a co-leader and 2 a member, so the smaller number ranks higher.
        int32_t selfRole, memberRole;
        bool isSelf;
        MemberMenu menu;
    };
    // The menu opens only for a joined player on someone of lower rank, and then kick is offered.
    // Up and down are the leader's alone: up for a member (2), down for a co-leader (1).
    const Case cases[] = {
        {.name = "a member manages nobody",
         .joined = true,
         .selfRole = 2,
         .memberRole = 2,
         .isSelf = false,
         .menu = {}},
        {.name = "a co-leader removes members",
         .joined = true,
         .selfRole = 1,
         .memberRole = 2,
         .isSelf = false,
         .menu = {.open = true, .up = false, .down = false, .kick = true}},
        {.name = "a co-leader leaves co-leaders alone",
         .joined = true,
         .selfRole = 1,
         .memberRole = 1,
         .isSelf = false,
         .menu = {}},
        {.name = "the leader demotes a co-leader",
         .joined = true,
         .selfRole = 0,
         .memberRole = 1,
         .isSelf = false,
         .menu = {.open = true, .up = false, .down = true, .kick = true}},
        {.name = "the leader promotes a member",
         .joined = true,
         .selfRole = 0,
         .memberRole = 2,
         .isSelf = false,
         .menu = {.open = true, .up = true, .down = false, .kick = true}},
        {.name = "nobody manages the leader",
         .joined = true,
         .selfRole = 1,
         .memberRole = 0,
         .isSelf = false,
         .menu = {}},
        {.name = "not on one's own cell", .joined = true, .selfRole = 0, .memberRole = 0, .isSelf = true, .menu = {}},
        {.name = "not outside a team", .joined = false, .selfRole = 0, .memberRole = 2, .isSelf = false, .menu = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MemberMenu m = MemberMenuFor(c.joined, c.selfRole, c.memberRole, c.isSelf);
        EXPECT_EQ(m.open, c.menu.open);
        EXPECT_EQ(m.up, c.menu.up);
        EXPECT_EQ(m.down, c.menu.down);
        EXPECT_EQ(m.kick, c.menu.kick);
    }
}
} // namespace
} // namespace Orvik::TeamFormRules
