// Walks every row of config/BlockerKinds.h: a kind that lacks a part of its entry fails here
// by name, rather than compiling and silently doing nothing on the board.
#include "match/model/BlockerKindRules.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ItemType;
using Constant::LevelTargetType;

TEST(BlockerKindRulesTest, EveryRowHasItsEntry)
{
    const auto& rows = BlockerKinds::Rows();
    // An empty table would let every loop in these tests pass without checking anything.
    ASSERT_FALSE(rows.empty());
    std::set<int> pieces;
    for (const BlockerKinds::Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Asserted because the next lines read through the pointer.
        ASSERT_NE(row.rules, nullptr);
        EXPECT_NE(row.rules->destroy, CommandKind::Unknown) << "no command takes it off the board";
        // insert reports false for a piece that is already in the set, which exposes a second row
        // for it.
        EXPECT_TRUE(pieces.insert(static_cast<int>(row.piece)).second) << "two rows share a piece";
        // Compares addresses: the lookup must lead back to this very row.
        EXPECT_EQ(BlockerKinds::OfPiece(row.piece), &row);
    }
}

// The first three checks work both ways: a counted kind must have each function, and a kind no
// level counts must have none of them.
TEST(BlockerKindRulesTest, AKindALevelCountsSaysHowItIsNearAndWherePlanesFly)
{
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        SCOPED_TRACE(row.name);
        const bool counted = row.goal != LevelTargetType::None;
        EXPECT_EQ(row.rules->nearMissUnits != nullptr, counted) << "near-miss units";
        EXPECT_EQ(row.rules->nearMissLevel != nullptr, counted) << "near-miss level";
        EXPECT_EQ(row.rules->planeTarget != nullptr, counted) << "where planes fly";
        // otherCell is optional for a counted kind, so its absence is no failure there.
        if (!counted) EXPECT_EQ(row.rules->otherCell, nullptr) << "other cells of a kind no level counts";
        // Rows without a goal stop here, as OfGoal finds nothing for None.
        if (!counted) continue;
        EXPECT_EQ(BlockerKinds::OfGoal(row.goal), &row);
        EXPECT_EQ(Constant::GetTargetType(row.goal), row.piece) << "the goal counts another piece";
    }
}

// Rows with the same destroy command must agree, so that the command kind alone settles whether a
// replace may come.
TEST(BlockerKindRulesTest, KindsSharingADestroyCommandAgreeWhetherAReplaceMayComeDuringIt)
{
    std::map<CommandKind, std::pair<bool, const char*>> seen;
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        // emplace leaves an existing entry alone, so later rows are compared with the first one
        // seen, whose name is kept for the message.
        auto [it, fresh] = seen.emplace(row.rules->destroy, std::make_pair(row.rules->destroyMayBeReplaced, row.name));
        if (!fresh)
            EXPECT_EQ(it->second.first, row.rules->destroyMayBeReplaced)
                << row.name << " and " << it->second.second << " share a destroy command";
    }
}

// Pieces and goals that are not blocker kinds answer null, so callers have to check the result.
// Sand and the red base piece are goals too, but have no row.
TEST(BlockerKindRulesTest, OnlyBlockerPiecesAndGoalsAreFound)
{
    EXPECT_EQ(BlockerKinds::OfPiece(ItemType::Base), nullptr);
    EXPECT_EQ(BlockerKinds::OfGoal(LevelTargetType::None), nullptr);
    EXPECT_EQ(BlockerKinds::OfGoal(LevelTargetType::Sand), nullptr);
    EXPECT_EQ(BlockerKinds::OfGoal(LevelTargetType::BaseRed), nullptr);
}

TEST(BlockerKindRulesTest, AKindBuiltPlainlySaysWhereItsLevelSitsAndHowAPlaneWeighsIt)
{
    using Constant::BlockerBuild;
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        SCOPED_TRACE(row.name);
        const BlockerKindRules& rules = *row.rules;
        // A kind has aiming weights exactly when it has a level to weigh.
        EXPECT_EQ(rules.levelPart == LevelPart::None, rules.aim.empty()) << "aiming weights without a level, or so";
        for (const AimWeight& aim : rules.aim)
            EXPECT_LE(aim.from, aim.to) << "an aiming weight for no level";
        // The way a tile is built decides where its level must sit: in the Blocker or in the Level
        // component.
        switch (Constant::BlockerBuildOfTile(row.tile))
        {
        case BlockerBuild::Level:
        case BlockerBuild::LevelAtTile:
            EXPECT_EQ(rules.levelPart, LevelPart::Blocker) << "a levelled blocker weighs by its Blocker's level";
            break;
        case BlockerBuild::Falling:
            EXPECT_EQ(rules.levelPart, LevelPart::Level) << "a levelled piece weighs by its Level";
            break;
        // Kinds built their own way have no common place for the level, so only the checks above
        // apply to them.
        case BlockerBuild::Own:
            break;
        }
    }
}

// A shared hit needs a level to take from. LosesALevelAtOnce is stricter: the level must sit in
// the Blocker, so a Level component passes the first check but fails the second.
TEST(BlockerKindRulesTest, EveryKindSaysHowItTakesHits)
{
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        SCOPED_TRACE(row.name);
        const BlockerKindRules& rules = *row.rules;
        EXPECT_NE(rules.hit, HitWay::Unsaid) << "nothing says how it takes a hit";
        if (rules.hit == HitWay::LosesALevel || rules.hit == HitWay::LosesALevelAtOnce)
            EXPECT_NE(rules.levelPart, LevelPart::None) << "a shared hit with no level to lose";
        if (rules.hit == HitWay::LosesALevelAtOnce)
            EXPECT_EQ(rules.levelPart, LevelPart::Blocker) << "only a blocker's command plays with the explosion";
    }
}
