// The game server's own rules are read from the method list, by the method's name.

#include "gameserver/ServerRule.h"

#include <gtest/gtest.h>
#include <string_view>

namespace
{
using Orvik::GameServer::ServerRule;
using Orvik::GameServer::ServerRuleOf;

struct RuleCase
{
    std::string_view method;
    ServerRule rule;
};

TEST(ServerRuleTest, EachMethodFindsItsRule)
{
    const RuleCase cases[] = {
        {.method = "order", .rule = ServerRule::Order},
        {.method = "payFailed", .rule = ServerRule::PayFailed},
        {.method = "mailList", .rule = ServerRule::Mail},
        {.method = "mailDetail", .rule = ServerRule::Mail},
        {.method = "winStreakUsersGet", .rule = ServerRule::Race},
        {.method = "oneHourMatchRank", .rule = ServerRule::OneHour},
        {.method = "islandLeagueEnd", .rule = ServerRule::League},
        {.method = "endlessTreasure", .rule = ServerRule::ChestOrder},
        {.method = "init", .rule = ServerRule::StoredMiniGames},
        {.method = "endLevel", .rule = ServerRule::CountedLevelEnd},
        {.method = "giftCode", .rule = ServerRule::NotSold},
        {.method = "buy", .rule = ServerRule::NoServerRule},
        // Not listed: no rule of the game server's own, whatever it looks like.
        {.method = "winStreak", .rule = ServerRule::NoServerRule},
        {.method = "", .rule = ServerRule::NoServerRule},
        {.method = "Order", .rule = ServerRule::NoServerRule},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(ServerRuleOf(c.method), c.rule) << c.method;
}
} // namespace
