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
        {"order", ServerRule::Order},
        {"payFailed", ServerRule::PayFailed},
        {"mailList", ServerRule::Mail},
        {"mailDetail", ServerRule::Mail},
        {"winStreakUsersGet", ServerRule::Race},
        {"oneHourMatchRank", ServerRule::OneHour},
        {"islandLeagueEnd", ServerRule::League},
        {"endlessTreasure", ServerRule::ChestOrder},
        {"init", ServerRule::StoredMiniGames},
        {"endLevel", ServerRule::CountedLevelEnd},
        {"giftCode", ServerRule::NotSold},
        {"buy", ServerRule::NoServerRule},
        // Not listed: no rule of the game server's own, whatever it looks like.
        {"winStreak", ServerRule::NoServerRule},
        {"", ServerRule::NoServerRule},
        {"Order", ServerRule::NoServerRule},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(ServerRuleOf(c.method), c.rule) << c.method;
}
} // namespace
