// The board's kept match snapshot reads only changed cells: after every kind of write a
// pass can meet, it must equal a snapshot read whole.
#include "RulesTestSupport.h"
#include "match/model/rules/MatchSystem.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;

namespace
{
constexpr const char* Grid = R"(
    R Y B G R Y B G R
    Y B G R Y B G R Y
    B G R Y+chain1 B G R Y B
    G R Y B G+louver1 R Y B G
    R Y B G R Y B G R
)";

void ExpectSameAsWhole(BoardContext& board)
{
    const MatchSnapshot& kept = MatchSystem::KeptSnapshot(board);
    MatchSnapshot whole;
    MatchSystem::TakeSnapshot(board, whole);
    for (int i = 0; i < BoardCellCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept.enabled[i], whole.enabled[i]);
        EXPECT_EQ(kept.matchable[i], whole.matchable[i]);
        EXPECT_EQ(kept.color[i], whole.color[i]);
    }
    EXPECT_EQ(kept.colorCells, whole.colorCells);
}

struct WriteCase
{
    const char* name;
    std::function<void(BoardContext&)> write;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeptSnapshotTest : public ::testing::TestWithParam<WriteCase>
{
};
} // namespace

TEST_P(KeptSnapshotTest, EqualsAWholeReadAfterTheWrite)
{
    RuleBoard b(Grid);
    BoardContext& board = b.Board();
    ExpectSameAsWhole(board); // kept from here on
    GetParam().write(board);
    ExpectSameAsWhole(board);
    GetParam().write(board); // and again, from a snapshot that was brought up to date
    ExpectSameAsWhole(board);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, KeptSnapshotTest,
    ::testing::Values(
        WriteCase{.name = "StatusOfAPiece",
                  .write = [](BoardContext& b) { b.GetItem(1, 1)->AddStatus(ItemStatusType::Falling); }},
        WriteCase{.name = "ColourWrittenInPlace",
                  .write = [](BoardContext& b)
                  { b.GetItem(0, 0)->GetComponent<Color>()->Value = BoardColorType::Purple; }},
        // A copied piece shares its colour object: writing it through one cell changes both.
        WriteCase{.name = "SharedColourWrittenThroughTheOtherCell",
                  .write =
                      [](BoardContext& b)
                  {
                      b.GetItem(4, 8)->CopyItemData(*b.GetItem(4, 0));
                      b.GetItem(4, 0)->GetComponent<Color>()->Value = BoardColorType::Green;
                  }},
        WriteCase{.name = "ColourComponentReplaced",
                  .write = [](BoardContext& b) { b.GetItem(1, 2)->AddComponent<Color>(BoardColorType::Red); }},
        WriteCase{.name = "ColourComponentRemoved",
                  .write = [](BoardContext& b) { b.GetItem(1, 3)->RemoveComponent<Color>(); }},
        WriteCase{.name = "PieceCleaned", .write = [](BoardContext& b) { b.GetItem(0, 4)->CleanItemData(); }},
        WriteCase{.name = "PieceTakenFromAbove",
                  .write = [](BoardContext& b) { b.GetItem(4, 4)->TakeItemData(*b.GetItem(3, 4)); }},
        WriteCase{.name = "PiecesExchanged",
                  .write = [](BoardContext& b) { b.GetItem(0, 1)->ExchangeItemData(*b.GetItem(1, 1)); }},
        // A cover decides by its own state, which it changes without telling the cell.
        WriteCase{.name = "ChainLevelLowered",
                  .write = [](BoardContext& b) { b.GetBoard(2, 3)->GetComponent<Chain>()->SetLevel(0); }},
        WriteCase{.name = "ChainLaidOnATile",
                  .write = [](BoardContext& b) { b.GetBoard(0, 7)->AddComponent<Chain>(1); }},
        WriteCase{.name = "LouverTakenOff",
                  .write = [](BoardContext& b) { b.GetBoard(3, 4)->RemoveComponent<Louver>(); }},
        // Laid on the first write, lowered in place on the second: the pass between has to have
        // taken the tile's cover from the tile's own notice.
        WriteCase{.name = "ChainLaidThenLoweredInPlace",
                  .write =
                      [](BoardContext& b)
                  {
                      BoardData& tile = *b.GetBoard(0, 7);
                      if (Chain* chain = tile.GetComponent<Chain>())
                          chain->SetLevel(0);
                      else
                          tile.AddComponent<Chain>(1);
                  }},
        WriteCase{.name = "TilesDisabled",
                  .write =
                      [](BoardContext& b) {
                          b.SetDisableTiles({2, 40});
                      }}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(KeptSnapshotCycleTest, EqualsAWholeReadEveryFrameOfACascade)
{
    // A line of three at the bottom resolves, the columns fall and refill; every frame's
    // snapshot is compared.
    RuleBoard b(R"(
        R Y B G R Y B G R
        Y B G R Y B G R Y
        B G R Y B G R Y B
        G R Y B G R Y B G
        R R R G B Y G B Y
    )");
    BoardContext& board = b.Board();
    for (int col = 0; col < 9; ++col)
        board.GetBoard(0, col)->AddComponent<Producer>();
    FallingSystem::BuildFallingHelpData(board);
    for (int col = 0; col < 3; ++col)
        board.AddMatchCheckPoint(4 * 9 + col);
    for (int frame = 0; frame < 200; ++frame)
    {
        SCOPED_TRACE(frame);
        ExpectSameAsWhole(board);
        if (MatchSystem::Update(board))
            for (int i = 0; i < BoardCellCount; ++i)
                if (board.GetItem(i)->GetStatus() == ItemStatusType::BeMatch) board.GetItem(i)->CleanItemData();
        board.MatchCheckPoints.clear();
        StepFalling(board);
        if (HasFailure()) return;
    }
}

namespace
{
// The bottom row's R R Y: no line until its third cell turns red or comes to rest.
constexpr const char* AlmostALine = R"(
    R Y B G R Y B G R
    Y B G R Y B G R Y
    B G R Y B G R Y B
    G R Y B G R Y B G
    R R Y G B Y G B Y
)";

struct GainCase
{
    const char* name;
    std::function<void(BoardContext&)> before; // the board of the pass that finds nothing
    std::function<void(BoardContext&)> write;
    int matched; // the cell the next pass takes, or -1 for none
};

void PrintTo(const GainCase& c, std::ostream* os)
{
    *os << c.name;
}

class RepeatedPassTest : public ::testing::TestWithParam<GainCase>
{
};

void Rest(BoardContext& b, int row, int col)
{
    b.GetItem(row, col)->AddStatus(ItemStatusType::Falling);
    b.GetItem(row, col)->AddStatus(ItemStatusType::TempStable);
}
} // namespace

// A pass that found nothing is not worked again while nothing was gained, but any cell that
// became able to match, or a new check point, is seen by the next one.
TEST_P(RepeatedPassTest, FindsWhatTheBoardHoldsAfterAPassThatFoundNothing)
{
    RuleBoard b(AlmostALine);
    BoardContext& board = b.Board();
    for (int col = 0; col < 3; ++col)
        board.AddMatchCheckPoint(4 * 9 + col);
    const GainCase& c = GetParam();
    if (c.before) c.before(board);
    ASSERT_FALSE(MatchSystem::Update(board));
    ASSERT_FALSE(MatchSystem::Update(board)); // the same board again
    c.write(board);
    EXPECT_EQ(MatchSystem::Update(board), c.matched >= 0);
    if (c.matched >= 0) EXPECT_EQ(board.GetItem(c.matched)->GetStatus(), ItemStatusType::BeMatch);
}

INSTANTIATE_TEST_SUITE_P(
    Gains, RepeatedPassTest,
    ::testing::Values(
        GainCase{.name = "ColourWrittenInPlace",
                 .before = nullptr,
                 .write = [](BoardContext& b) { b.GetItem(4, 2)->GetComponent<Color>()->Value = BoardColorType::Red; },
                 .matched = 36},
        GainCase{.name = "ColourComponentReplaced",
                 .before = nullptr,
                 .write = [](BoardContext& b) { b.GetItem(4, 2)->AddComponent<Color>(BoardColorType::Red); },
                 .matched = 36},
        GainCase{.name = "PieceComesToRest",
                 .before =
                     [](BoardContext& b)
                 {
                     b.GetItem(4, 2)->AddComponent<Color>(BoardColorType::Red);
                     Rest(b, 4, 2);
                 },
                 .write = [](BoardContext& b) { b.GetItem(4, 2)->AddStatus(ItemStatusType::None); },
                 .matched = 36},
        GainCase{.name = "CheckPointAdded",
                 .before =
                     [](BoardContext& b)
                 {
                     b.ClearMatchCheckPoints();
                     b.AddMatchCheckPoint(4 * 9 + 2);
                     b.GetItem(4, 7)->AddComponent<Color>(BoardColorType::Red);
                     b.GetItem(4, 8)->AddComponent<Color>(BoardColorType::Red);
                     b.GetItem(4, 6)->AddComponent<Color>(BoardColorType::Red);
                 },
                 .write = [](BoardContext& b) { b.AddMatchCheckPoint(4 * 9 + 6); },
                 .matched = 42},
        GainCase{.name = "PieceStartsFalling",
                 .before = nullptr,
                 .write = [](BoardContext& b) { b.GetItem(4, 1)->AddStatus(ItemStatusType::Falling); },
                 .matched = -1},
        GainCase{.name = "PieceTakenAway",
                 .before = nullptr,
                 .write = [](BoardContext& b) { b.GetItem(4, 1)->CleanItemData(); },
                 .matched = -1}),
    [](const ::testing::TestParamInfo<GainCase>& info) { return std::string(info.param.name); });
