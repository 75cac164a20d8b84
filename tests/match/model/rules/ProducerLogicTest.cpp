/*
 * Checks what a producer drops and when it drops nothing. Some tests call
 * ProducerLogic::ProductItem and read the pieces it leaves in queue 0; others draw through
 * BoardContext::RandomProduceItem, which hands back the piece itself. Apart from the plain
 * producer's test, a custom producer with a single preset is set up on cell 0 first. The queue
 * keeps its pieces between calls, so tests that draw repeatedly empty it after each ProductItem.
 */
#include "match/model/rules/ProducerLogic.h"

#include "RulesTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::ProducerItemType;

namespace
{
ProducerPresetItemDefintion Item(ProducerItemType type, int weight, int level = 0)
{
    ProducerPresetItemDefintion item;
    item.ItemType = type;
    item.Weight = weight;
    item.Level = level;
    return item;
}

// A custom producer at cell 0 with one unlimited preset of one slot.
ProduceCustomDef& AddProducer(BoardContext& board, std::vector<ProducerPresetItemDefintion> slot)
{
    auto* producer = board.GetBoard(0)->AddComponent<ProducerCustom>();
    ProduceCustomDef def;
    def.IsEffective = true;
    def.isFallingNum = true;
    def.ProducerItem.emplace_back(0, slot);
    for (const auto& item : slot)
        def.ItemMinMaxDic.emplace_back(item.ItemType, std::vector<int32_t>{0, 0});
    // One entry, at zero, serves the single preset. MissingMoveCounterIsNeverDue points
    // ProducerIdx past it and gets no drop.
    board.StepCountList[0] = {0};
    producer->ProduceCustomDefs.push_back(def);
    // The def was copied into the producer, so tests must edit it through this reference and not
    // through the local. Adding another def to the same producer could leave the reference
    // dangling.
    return producer->ProduceCustomDefs.back();
}

// Copies the queue before clearing it: the shared pointers keep the pieces alive for the caller,
// and the next ProductItem starts from an empty queue.
std::vector<std::shared_ptr<ItemData>> TakeQueue(BoardContext& board)
{
    auto queue = board.ProducerFallingItemList[0];
    board.ProducerFallingItemList[0].clear();
    return queue;
}
} // namespace

TEST(ProducerLogicTest, EqualWeightsShareTheDraws)
{
    RuleBoard b(".+producer\n.\n.");
    BoardContext& board = b.Board();
    // The grid token puts a plain Producer on the cell. It goes before the ProducerCustom is
    // added, so the two do not compete.
    board.GetBoard(0)->RemoveComponent<Producer>();
    AddProducer(board, {Item(ProducerItemType::ExploderRow, 1), Item(ProducerItemType::BaseRed, 1)});
    int specials = 0;
    int reds = 0;
    for (int i = 0; i < 100; ++i)
    {
        ProducerLogic::ProductItem(board, 0, 0);
        for (const auto& piece : TakeQueue(board))
        {
            if (piece->ItemType() == ItemType::Exploder) ++specials;
            if (const Color* c = piece->GetComponent<Color>(); c && c->Value == BoardColorType::Red) ++reds;
        }
    }
    // One piece per call, and of one of the two kinds: a call that queued nothing would pull the
    // sum below 100.
    EXPECT_EQ(specials + reds, 100);
    // Equal weights give about 50 each. A bound of 25 tolerates an uneven draw but still fails if
    // one kind is starved.
    EXPECT_GT(specials, 25);
    EXPECT_GT(reds, 25);
}

TEST(ProducerLogicTest, ZeroWeightIsPickedOnlyWhenAllAreZero)
{
    RuleBoard b(".");
    BoardContext& board = b.Board();
    // With weights 0 and 5 the whole total belongs to the square special, so all twenty draws must
    // give it.
    AddProducer(board, {Item(ProducerItemType::ExploderRow, 0), Item(ProducerItemType::ExploderSquare, 5)});
    for (int i = 0; i < 20; ++i)
    {
        ProducerLogic::ProductItem(board, 0, 0);
        for (const auto& piece : TakeQueue(board))
            EXPECT_EQ(piece->GetComponent<Exploder>()->Value, Constant::ExploderType::Square);
    }
    // With a total weight of 0 there is nothing to draw by; the first item of the slot is
    // expected, not an empty queue.
    RuleBoard z(".");
    AddProducer(z.Board(), {Item(ProducerItemType::ExploderRow, 0), Item(ProducerItemType::ExploderSquare, 0)});
    ProducerLogic::ProductItem(z.Board(), 0, 0);
    const auto queue = TakeQueue(z.Board());
    // An assertion that ends the test, because the next line indexes the queue.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->GetComponent<Exploder>()->Value, Constant::ExploderType::Row);
}

TEST(ProducerLogicTest, MetGoalKindIsNotProduced)
{
    BoardFixtureOptions options;
    options.targets = {{Constant::LevelTargetType::ExploderRow, 1}};
    RuleBoard b(". row", options);
    BoardContext& board = b.Board();
    // One row special is on the board and one is wanted: the board covers the goal.
    AddProducer(board, {Item(ProducerItemType::ExploderRow, 1)});
    ProducerLogic::ProductItem(board, 0, 0);
    EXPECT_TRUE(TakeQueue(board).empty());
}

TEST(ProducerLogicTest, ElephantOnTheLastMoveIsLevelOne)
{
    RuleBoard b(".");
    BoardContext& board = b.Board();
    board.NumStep = 1;
    // Asked for at level 2, but with one move left the piece must come out at level 1.
    ProduceCustomDef& def = AddProducer(board, {Item(ProducerItemType::BabyElephant2, 1, 2)});
    // The kind is read back from the produced level, so the level-one kind needs its limits too.
    def.ItemMinMaxDic.emplace_back(ProducerItemType::BabyElephant1, std::vector<int32_t>{0, 0});
    ProducerLogic::ProductItem(board, 0, 0);
    const auto queue = TakeQueue(board);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->ItemType(), ItemType::BabyElephant);
    EXPECT_EQ(queue[0]->GetComponent<Level>()->ItemLevel, 1);
    EXPECT_TRUE(queue[0]->HasComponent<BlockerFall>());
}

TEST(ProducerLogicTest, PlainProducerDropsRandomBasePiecesAndKeepsNoQueue)
{
    RuleBoard b(".+producer");
    BoardContext& board = b.Board();
    for (int i = 0; i < 50; ++i)
    {
        std::shared_ptr<ItemData> piece = board.RandomProduceItem(0, 0);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->ItemType(), ItemType::Base);
    }
    EXPECT_TRUE(board.ProducerFallingItemList[0].empty());
}

TEST(ProducerLogicTest, BonusStateTouchesNoQueue)
{
    RuleBoard b(".");
    BoardContext& board = b.Board();
    AddProducer(board, {Item(ProducerItemType::ExploderRow, 1)});
    // The preset could only give a row special, so a Base piece shows that it was not asked.
    board.IsBonusState = true;
    std::shared_ptr<ItemData> piece = board.RandomProduceItem(0, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->ItemType(), ItemType::Base);
    EXPECT_TRUE(board.ProducerFallingItemList[0].empty());
}

TEST(ProducerLogicTest, MissingMoveCounterIsNeverDue)
{
    RuleBoard b(".");
    BoardContext& board = b.Board();
    ProduceCustomDef& def = AddProducer(board, {Item(ProducerItemType::ExploderRow, 1)});
    def.ProducerIdx = 3; // the level named a preset it does not have
    ProducerLogic::ProductItem(board, 0, 0);
    EXPECT_TRUE(TakeQueue(board).empty());
}

// A producer whose every drop is one colour would refill its column forever: past its
// run it drops plain pieces without asking its presets, past twice that nothing, and a
// move gives it a new run.
TEST(ProducerLogicTest, EndlessRunFallsBackToPlainPiecesThenStops)
{
    Testing::LogCapture log;
    RuleBoard b(".");
    BoardContext& board = b.Board();
    AddProducer(board, {Item(ProducerItemType::BaseBlue, 1)});
    // Reads the piece and its colour unchecked, so call it only while the run still yields
    // coloured pieces.
    auto colourOf = [&board]()
    {
        std::shared_ptr<ItemData> piece = board.RandomProduceItem(0, 0);
        return piece->GetComponent<Color>()->Value;
    };
    const int run = BoardContext::ProducerRunLimit;
    for (int i = 0; i < run; ++i)
        ASSERT_EQ(colourOf(), BoardColorType::Blue) << i;
    std::set<BoardColorType> plain;
    for (int i = 0; i < run; ++i)
    {
        // Asked before each draw, since the last draw of this loop uses up the second run. With a
        // limit of 10, drops 1 to 10 are blue, 11 to 20 are plain, and the stop shows only after
        // the twentieth.
        EXPECT_FALSE(board.IsProducerRunStopped(0)) << i;
        plain.insert(colourOf());
    }
    // The preset knows only blue, so a second colour proves that these pieces came from elsewhere.
    EXPECT_GT(plain.size(), 1u);
    EXPECT_TRUE(board.ProducerFallingItemList[0].empty());
    EXPECT_TRUE(board.IsProducerRunStopped(0));
    EXPECT_TRUE(board.IsProducerRunStopped(0));
    // Counts the errors captured since the start of the test, over both runs and both queries
    // above.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);

    board.CostStep();
    EXPECT_FALSE(board.IsProducerRunStopped(0));
    EXPECT_EQ(colourOf(), BoardColorType::Blue);
}
