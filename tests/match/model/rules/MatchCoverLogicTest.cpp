/*
 * Drives the cover rules one call at a time and checks what a match beside a cell, an explosion, a
 * magnet, a shovel or a hammer does to that cell. Each test parses a small token grid into a
 * board, calls MatchCoverLogic on a cell index, then reads back the level left on the piece or
 * tile and, where it matters, the commands gathered by a RecordingRuleFactory. Calls in one test
 * share the board, so a later expectation depends on the levels and statuses left by the earlier
 * calls.
 */
#include "match/model/rules/MatchCoverLogic.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::ItemType;

namespace
{
int I(int row, int col)
{
    return row * 9 + col;
}

// Each pair is one matched piece beside the cell. Equal pairs are kept, which the conch case
// relies on: two identical pairs count as two hits.
GroupInfo Pairs(std::initializer_list<GroupColor> pairs)
{
    return GroupInfo(pairs);
}

// A magnet explosion reduced to its kind and name. Run does nothing, so any level that changes was
// changed by the cover logic that received the command.
class MagnetCommand final : public IBoardCommand
{
public:
    void Run(BoardContext&) override {}
    CommandKind Kind() const override { return CommandKind::ExplodingMagnetCommand; }
    const char* Name() const override { return "ExplodingMagnetCommand"; }
};

// Reads the level of pieces that keep it in Blocker, such as box, bag and balloon. The component
// is dereferenced unchecked, so the cell must still carry it.
int BlockerLevel(BoardContext& board, int cell)
{
    return board.GetItem(cell)->GetComponent<Blocker>()->Level;
}
// The counterpart for pieces that keep their level in the Level component, such as coconut, ore,
// flower and elephant. The same precondition holds.
int ItemLevel(BoardContext& board, int cell)
{
    return board.GetItem(cell)->GetComponent<Level>()->ItemLevel;
}
} // namespace

// Separates covers that lose one level however many pieces match beside them from the conch, which
// loses one per pair. The flower gets three pairs and still goes from 3 to 2.
TEST(MatchCoverLogicTest, MatchBesideLowersByKind)
{
    struct Case
    {
        const char* token;
        int pairs;
        int expected;
    };
    // Box, coconut, flower take one level per pass; conch one per matched piece beside.
    const Case cases[] = {{.token = "box3", .pairs = 2, .expected = 2},
                          {.token = "coconut3", .pairs = 2, .expected = 2},
                          {.token = "flower3", .pairs = 3, .expected = 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.token);
        // Factory and board are rebuilt for each case, so no level or command carries over from
        // the previous token.
        RecordingRuleFactory factory;
        RuleBoard b(c.token);
        GroupInfo info;
        for (int i = 0; i < c.pairs; ++i)
            info.push_back({1, BoardColorType::Red});
        MatchCoverLogic::MatchBlockerAt(b.Board(), 0, info);
        const ItemData* item = b.Board().GetItem(0);
        // The three kinds do not share a level component, so the reader is picked by whether the
        // piece has a Blocker.
        const int level = item->HasComponent<Blocker>() ? BlockerLevel(b.Board(), 0) : ItemLevel(b.Board(), 0);
        EXPECT_EQ(level, c.expected);
    }
    RecordingRuleFactory factory;
    RuleBoard b("R");
    ItemData* conch = b.Board().GetItem(0);
    // Cleaning has to come first; done later it would wipe the type and level set on the next
    // lines.
    conch->CleanItemData();
    conch->SetItemType(ItemType::Conch);
    conch->AddComponent<Level>(3);
    // Two pairs take two levels in one call, 3 - 2 = 1, and one command reports both the count of
    // 2 and the starting level 3.
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Red}, {1, BoardColorType::Red}}));
    EXPECT_EQ(ItemLevel(b.Board(), 0), 1);
    const auto* cmd = factory.First(CommandKind::DestroyCanFallingBlockerCommand);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->args.matchCount, 2);
    EXPECT_EQ(cmd->args.originLevel, 3);
    EXPECT_EQ(cmd->args.targetType, Constant::LevelTargetType::Conch);
}

// The louver absorbs the whole hit: it leaves the tile at level 1 while the box under it stays at
// 2.
TEST(MatchCoverLogicTest, LouverTakesTheHitForTheCell)
{
    RecordingRuleFactory factory;
    RuleBoard b("box2+louver1");
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Red}}));
    EXPECT_FALSE(b.Board().GetBoard(0)->HasComponent<Louver>());
    EXPECT_EQ(BlockerLevel(b.Board(), 0), 2);
    EXPECT_EQ(factory.Count(CommandKind::DestroyLouverCommand), 1);
}

// Two different reasons block a match: a chain on the tile protects the box, and the Falling
// status protects the coconut. The status stops matches but not explosions, so the same coconut
// then drops from 2 to 1.
TEST(MatchCoverLogicTest, ShieldsAndStatusesStopAMatchBeside)
{
    RecordingRuleFactory factory;
    RuleBoard b("box2+chain1 coconut2");
    b.Board().GetBoard(0)->GetComponent<Chain>()->SetLevel(0); // a used-up chain still shields
    b.Board().GetItem(1)->AddStatus(ItemStatusType::Falling);
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Red}}));
    MatchCoverLogic::MatchBlockerAt(b.Board(), 1, Pairs({{1, BoardColorType::Red}}));
    EXPECT_EQ(BlockerLevel(b.Board(), 0), 2);
    EXPECT_EQ(ItemLevel(b.Board(), 1), 2);
    // An explosion reaches the falling coconut.
    MatchCoverLogic::ExplodeBlockerAt(b.Board(), 1, nullptr, 1, -1);
    EXPECT_EQ(ItemLevel(b.Board(), 1), 1);
}

// A hit moves the bag from 3 back round to 1 instead of down to 2. It is therefore not destroyed,
// and the command has to carry both the old and the new level.
TEST(MatchCoverLogicTest, BlackBagCyclesAndReportsItsOriginLevel)
{
    RecordingRuleFactory factory;
    RuleBoard b("bag3");
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Red}}));
    EXPECT_EQ(BlockerLevel(b.Board(), 0), 1);
    const auto* cmd = factory.First(CommandKind::DestroyBlockerBlackBagCommand);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->args.originLevel, 3);
    EXPECT_EQ(cmd->args.newLevel, 1);
    EXPECT_NE(b.Board().GetItem(0)->GetStatus(), ItemStatusType::Destroy);
}

// Follows one ore down: a match at 2 changes nothing, an explosion takes it to 1, and from there a
// match finishes it at 0 with status Destroy.
TEST(MatchCoverLogicTest, OreAtTwoNeedsAnExplosion)
{
    RecordingRuleFactory factory;
    RuleBoard b("ore2");
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Red}}));
    EXPECT_EQ(ItemLevel(b.Board(), 0), 2);
    auto explosion = std::make_shared<FakeCommand>(CommandKind::ExplodingRowCommand);
    MatchCoverLogic::ExplodeBlockerAt(b.Board(), 0, explosion, 1, -1);
    EXPECT_EQ(ItemLevel(b.Board(), 0), 1);
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{2, BoardColorType::Red}}));
    EXPECT_EQ(ItemLevel(b.Board(), 0), 0);
    EXPECT_EQ(b.Board().GetItem(0)->GetStatus(), ItemStatusType::Destroy);
}

// The return value says the piece was handled, not that it lost a level: the call answers true
// while the level stays 2 and no command is made.
TEST(MatchCoverLogicTest, ElephantAtTwoAnswersWithoutAHit)
{
    RecordingRuleFactory factory;
    RuleBoard b("elephant2");
    EXPECT_TRUE(MatchCoverLogic::MatchAndExplodeBabyElephantAt(*b.Board().GetItem(0), b.Board(), 0, 1, nullptr, -1));
    EXPECT_EQ(ItemLevel(b.Board(), 0), 2);
    EXPECT_EQ(factory.made.size(), 0u);
}

// The level is forced to 0 before the call, so there is nothing left to subtract. The balloon must
// still be marked Destroy and report origin level 0, not a negative one.
TEST(MatchCoverLogicTest, BalloonAtZeroIsFinishedWithOriginZero)
{
    RecordingRuleFactory factory;
    RuleBoard b("balloon1");
    b.Board().GetItem(0)->GetComponent<Blocker>()->Level = 0;
    EXPECT_TRUE(
        MatchCoverLogic::MatchAndExplodeButterflyBalloonAt(*b.Board().GetItem(0), b.Board(), 0, 1, nullptr, -1));
    EXPECT_EQ(b.Board().GetItem(0)->GetStatus(), ItemStatusType::Destroy);
    EXPECT_EQ(factory.First(CommandKind::DestroyButterflyCommand)->args.originLevel, 0);
}

TEST(MatchCoverLogicTest, ColourBoxAnswersOnlyToItsColour)
{
    RecordingRuleFactory factory;
    RuleBoard b("R");
    ItemData* item = b.Board().GetItem(0);
    item->CleanItemData();
    item->SetItemType(ItemType::ColorBox);
    item->AddComponent<ColorBox>(3, BoardColorType::Purple);
    item->AddComponent<Blocker>(3);
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Purple}}));
    EXPECT_EQ(item->GetComponent<ColorBox>()->Level, 3);
    // Two pairs in one call still cost the colour box a single level, 3 to 2.
    MatchCoverLogic::MatchBlockerAt(b.Board(), 0, Pairs({{1, BoardColorType::Brown}, {1, BoardColorType::Brown}}));
    EXPECT_EQ(item->GetComponent<ColorBox>()->Level, 2);
}

// One shared command goes round three times, as when a magnet clears several pieces near the same
// cover. The box accepts it once, 3 to 2, while the flower takes every hit, 3 to 0.
TEST(MatchCoverLogicTest, MagnetHitsAGuardedBlockerOnce)
{
    RecordingRuleFactory factory;
    RuleBoard b("box3 flower3");
    auto magnet = std::make_shared<MagnetCommand>();
    for (int i = 0; i < 3; ++i)
    {
        MatchCoverLogic::ExploderAroundBlockerAt(b.Board(), 0, BoardColorType::Red, magnet);
        MatchCoverLogic::ExploderAroundBlockerAt(b.Board(), 1, BoardColorType::Red, magnet);
    }
    EXPECT_EQ(BlockerLevel(b.Board(), 0), 2);
    EXPECT_EQ(ItemLevel(b.Board(), 1), 0);
}

// An explosion stops at the first layer that takes it, so sand is reached on the empty cell but
// stays at 1 under the box.
TEST(MatchCoverLogicTest, ExplosionLayers)
{
    RecordingRuleFactory factory;
    RuleBoard b(".+sand1 box1+sand1 R+chain2");
    BoardContext& board = b.Board();
    board.GetBoard(3)->AddComponent<CurtainBlocker>();
    MatchCoverLogic::ExplodeBlockerAt(board, 0, nullptr, 1, -1); // empty cell: the sand
    MatchCoverLogic::ExplodeBlockerAt(board, 1, nullptr, 1, -1); // the box, not the sand
    MatchCoverLogic::ExplodeBlockerAt(board, 2, nullptr, 1, -1); // the chain alone
    EXPECT_EQ(board.GetBoard(0)->GetComponent<Sand>()->Level, 0);
    EXPECT_EQ(board.GetBoard(1)->GetComponent<Sand>()->Level, 1);
    EXPECT_EQ(BlockerLevel(board, 1), 0);
    EXPECT_EQ(factory.Count(CommandKind::DestroyChainCommand), 1);
    EXPECT_EQ(factory.First(CommandKind::DestroyChainCommand)->args.matchCount, 1);
}

// A single shovel call repeats hits until the cover is gone, so the box at 3 yields three
// commands. The elephant's first command already starts from level 1, since level 2 gives no hit.
TEST(MatchCoverLogicTest, ShovelClearsEveryLevel)
{
    RecordingRuleFactory factory;
    RuleBoard b("box3 bag1 elephant2 .+sand2+grass1");
    BoardContext& board = b.Board();
    for (int cell = 0; cell < 4; ++cell)
        MatchCoverLogic::ShovelDestroyBlockerAt(board, cell, nullptr, 10);
    EXPECT_EQ(factory.Count(CommandKind::DestroyBlockerBoxCommand), 3);
    EXPECT_EQ(BlockerLevel(board, 0), 0);
    EXPECT_EQ(factory.Count(CommandKind::DestroyBlockerBlackBagCommand), 3); // 1 -> 2 -> 3 -> 1
    EXPECT_EQ(factory.First(CommandKind::DestroyBabyElephantCommand)->args.originLevel, 1);
    // On the floor the sand is cleared through both levels, and the grass on the same tile is left
    // for another call.
    EXPECT_EQ(board.GetBoard(3)->GetComponent<Sand>()->Level, 0);
    EXPECT_EQ(board.GetBoard(3)->GetComponent<Grass>()->Level, 1);
}

// The hammer needs something to hit: a bare cell is refused, while sand, a plain piece and a box
// are accepted. A curtain laid on the box's tile then turns that same cell into a refusal.
TEST(MatchCoverLogicTest, HammerTargets)
{
    RuleBoard b(". .+sand1 R box1");
    BoardContext& board = b.Board();
    EXPECT_FALSE(MatchCoverLogic::CanDestroyByHammer(board, 0, 0));
    EXPECT_TRUE(MatchCoverLogic::CanDestroyByHammer(board, 0, 1));
    EXPECT_TRUE(MatchCoverLogic::CanDestroyByHammer(board, 0, 2));
    EXPECT_TRUE(MatchCoverLogic::CanDestroyByHammer(board, 0, 3));
    board.GetBoard(3)->AddComponent<CurtainBlocker>();
    EXPECT_FALSE(MatchCoverLogic::CanDestroyByHammer(board, 0, 3));
}
