// Walks every row of config/BlockerKinds.h whose kind takes hits the shared way: on a board of
// one cell, its piece at level 1 is one near unit of its goal, a hit queues its destroy
// command, and the command takes the piece and counts one towards its goal. A plain kind
// whose command counts another goal, or whose near-miss report misses it, fails here by name.
#include "CommandsFixture.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::LevelTargetType;

TEST(BlockerKindRulesTest, ASharedHitIsNearItsGoalAndCountsTowardsIt)
{
    int walked = 0;
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        const BlockerKindRules& rules = *row.rules;
        if (rules.hit != HitWay::LosesALevel && rules.hit != HitWay::LosesALevelAtOnce) continue;
        if (row.goal == LevelTargetType::None) continue;
        SCOPED_TRACE(row.name);
        ++walked;
        BoardFixtureOptions options;
        options.targets = {{row.goal, 5}};
        CommandsFixture f(".", options);
        ItemData& item = f.Item(0, 0);
        item.SetItemType(row.piece);
        if (rules.levelPart == LevelPart::Blocker)
            item.AddComponent<Blocker>(1)->tileType = row.tile;
        else
        {
            item.AddComponent<Match::Level>(1);
            item.AddComponent<BlockerFall>();
        }
        const std::vector<int> units = f.Board().CheckItemNumByFuuu(row.goal);
        EXPECT_NE(std::find(units.begin(), units.end(), 0), units.end()) << "the near-miss report misses it";
        EXPECT_EQ(f.Board().CheckItemLevelByFuuu(row.goal, 0), rules.nearMissOneHitLevel)
            << "the near-miss report reads another level";

        ASSERT_TRUE(MatchCoverLogic::HitSharedAt(item, f.Board(), nullptr, -1, rules.levelPart)) << "no hit";
        for (int frame = 0; frame < 300 && !(f.Board().destroyCommands.empty() && f.Board().explodingCommands.empty());
             ++frame)
        {
            f.Board().RunDestroyCommand();
            f.Board().RunExplodingCommand();
        }
        EXPECT_EQ(f.Board().GetTargetsCount(row.goal), 4) << "its last hit does not count towards its goal";
        EXPECT_NE(f.Item(0, 0).ItemType(), row.piece) << "its last hit leaves it on the board";
    }
    EXPECT_GT(walked, 0);
}
