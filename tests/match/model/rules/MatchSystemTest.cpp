/*
 * Tests match finding in layers, from the bare shape search up to full passes that change the
 * board. Detect runs the search alone and returns groups for exact comparison, while the pass and
 * resolution tests call MatchSystem::Update, which needs check points added beforehand and leaves
 * statuses, DestroyInfo components and recorded commands to inspect. The quick checks and the
 * colour maps are compared with slower, plainer ways of getting the same answer. Tests of repeated
 * passes keep one board across several Update calls, because what one pass remembers is part of
 * what they check.
 */
#include "match/model/rules/MatchSystem.h"

#include "RulesTestSupport.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/rules/FallingTypes.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::ExploderType;

namespace
{
// One group, found or expected. Cells are compared as a vector, so their order counts as well as
// their membership.
struct Group
{
    ExploderType type;
    std::vector<int> cells;
};

// Detection only, seeded from check points as a pass is.
std::vector<Group> Detect(BoardContext& board, const std::vector<int>& checkPoints)
{
    // Holds one map per examined colour. A colour with no entry here is not searched, whatever
    // lines the board holds.
    ColorEqualMaps maps;
    for (int point : checkPoints)
    {
        // A falling or chained piece at a check point must not bring its colour into the search.
        if (!board.CanBeMatch(point)) continue;
        const Color* color = board.GetItem(point)->GetComponent<Color>();
        // The map covers the colour over the whole board, so a check point selects a colour, not a
        // place. Building it once per colour is enough, however many points share it.
        if (color && !maps.Has(color->Value))
            maps.Set(color->Value) = MatchSystem::GetColorEqualMap(board, color->Value);
    }
    MatchGroupMap groupMap;
    MatchGroupType groupType;
    int groupId = 0;
    // The search advances groupId by reference, so afterwards it holds the number of groups found;
    // ids run from 1 up to it.
    MatchSystem::CalcExploderMatch(board, maps, groupMap, groupType, groupId);
    std::vector<Group> groups(static_cast<size_t>(groupId));
    // Ids start at 1 and the vector at 0, so group g is stored at index g - 1.
    for (int g = 1; g <= groupId; ++g)
        groups[static_cast<size_t>(g - 1)].type = groupType.Get(g);
    // Cells are appended in the order the map yields them, which is the order the shape cases
    // spell out.
    for (const auto& entry : groupMap)
        groups[static_cast<size_t>(entry.group - 1)].cells.push_back(entry.cell);
    return groups;
}

// Index on a board nine columns wide, whatever the width of the test grid: I(1, 2) is 11 even when
// the grid shows three columns.
int I(int row, int col)
{
    return row * 9 + col;
}
} // namespace

// A grid, the cells that seed the search and the groups it must give, in order. An empty expected
// list means that no group may be found.
struct ShapeCase
{
    const char* name;
    const char* grid;
    std::vector<int> checkPoints;
    std::vector<Group> expected;
};

class MatchShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(MatchShapeTest, FindsGroupsInShapeOrder)
{
    const ShapeCase& c = GetParam();
    RuleBoard b(c.grid);
    const std::vector<Group> groups = Detect(b.Board(), c.checkPoints);
    // Sizes are asserted, not just expected, because the loop below indexes both vectors with the
    // same i.
    ASSERT_EQ(groups.size(), c.expected.size());
    for (size_t i = 0; i < groups.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(groups[i].type, c.expected[i].type);
        EXPECT_EQ(groups[i].cells, c.expected[i].cells);
    }
}

// The exploder runs across the line that made it: four in a row give a Column, four in a column a
// Row. Check points pick colours and not starting cells, so seeding at (0,3) still lists the line
// from (0,0), and the two-colour case returns the upper group first although its check point is
// listed second. A chained middle piece leaves two separate reds, hence no group.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MatchShapeTest,
    ::testing::Values(
        ShapeCase{.name = "FiveInARowIsMagnetWithCrossingLine",
                  .grid = R"(
                  Y Y R Y Y
                  R R R R R
                  Y B R B Y
                  )",
                  .checkPoints = {I(1, 0)},
                  // visited cell, its row run (left then right, nearest first), then the longest
                  // crossing column run (cell (1,2): up then down).
                  .expected = {{.type = ExploderType::Magnet,
                                .cells = {I(1, 0), I(1, 1), I(1, 2), I(1, 3), I(1, 4), I(0, 2), I(2, 2)}}}},
        ShapeCase{.name = "CornerOfTwoLinesIsSquare",
                  .grid = R"(
                  R R R
                  R Y B
                  R B Y
                  )",
                  .checkPoints = {I(0, 0)},
                  .expected = {{.type = ExploderType::Square, .cells = {I(0, 0), I(0, 1), I(0, 2), I(1, 0), I(2, 0)}}}},
        ShapeCase{.name = "HorizontalFourIsColumn",
                  .grid = R"(
                  R R R R Y
                  )",
                  .checkPoints = {I(0, 3)},
                  .expected = {{.type = ExploderType::Column, .cells = {I(0, 0), I(0, 1), I(0, 2), I(0, 3)}}}},
        ShapeCase{.name = "VerticalFourIsRow",
                  .grid = R"(
                  R Y
                  R Y
                  R B
                  R B
                  )",
                  .checkPoints = {I(0, 0)},
                  .expected = {{.type = ExploderType::Row, .cells = {I(0, 0), I(1, 0), I(2, 0), I(3, 0)}}}},
        ShapeCase{.name = "TwoByTwoIsPlane",
                  .grid = R"(
                  R R Y
                  R R B
                  )",
                  .checkPoints = {I(0, 0)},
                  .expected = {{.type = ExploderType::Plane, .cells = {I(0, 0), I(1, 1), I(0, 1), I(1, 0)}}}},
        ShapeCase{.name = "PlaneTakesTheLineThroughItsDiagonalCell",
                  .grid = R"(
                  R R Y B
                  R R R B
                  Y B Y Y
                  )",
                  .checkPoints = {I(0, 0)},
                  // (1,1) is the diagonal of the block at (0,0): its row run joins the plane.
                  .expected = {{.type = ExploderType::Plane, .cells = {I(0, 0), I(1, 1), I(0, 1), I(1, 0), I(1, 2)}}}},
        ShapeCase{.name = "LineOfThreeIsPlain",
                  .grid = R"(
                  Y R R R Y
                  )",
                  .checkPoints = {I(0, 2)},
                  .expected = {{.type = ExploderType::None, .cells = {I(0, 1), I(0, 2), I(0, 3)}}}},
        ShapeCase{.name = "TwoColoursTwoGroupsInCellOrder",
                  .grid = R"(
                  B B B Y
                  R R R Y
                  )",
                  .checkPoints = {I(1, 0), I(0, 0)},
                  .expected = {{.type = ExploderType::None, .cells = {I(0, 0), I(0, 1), I(0, 2)}},
                               {.type = ExploderType::None, .cells = {I(1, 0), I(1, 1), I(1, 2)}}}},
        ShapeCase{.name = "ColourNotAtACheckPointIsNotExamined",
                  .grid = R"(
                  B B B Y
                  R R R Y
                  )",
                  .checkPoints = {I(1, 0)},
                  .expected = {{.type = ExploderType::None, .cells = {I(1, 0), I(1, 1), I(1, 2)}}}},
        ShapeCase{.name = "ChainedMiddleBreaksTheLine",
                  .grid = R"(
                  R R+chain1 R Y
                  )",
                  .checkPoints = {I(0, 0)},
                  .expected = {}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The falling piece keeps its colour but drops out of the red map, which leaves (0,0) and (0,2)
// with a gap between them.
TEST(MatchSystemTest, FallingMiddlePieceIsNoMatch)
{
    RuleBoard b("R R R Y");
    b.Board().GetItem(0, 1)->AddStatus(ItemStatusType::Falling);
    EXPECT_TRUE(Detect(b.Board(), {I(0, 0)}).empty());
}

// The board does hold a line of three reds. With no check point no colour is examined, so the pass
// returns false and the pieces keep status None.
TEST(MatchSystemTest, UpdateWithoutCheckPointFindsNothing)
{
    RecordingRuleFactory factory;
    RuleBoard b("R R R Y");
    EXPECT_FALSE(MatchSystem::Update(b.Board()));
    EXPECT_EQ(b.Board().GetItem(0, 0)->GetStatus(), ItemStatusType::None);
}

// Passes one after another on one board: a pass that found nothing is remembered, and what
// changes after it (a cell given back, a colour first looked at, another colour's gain) is
// found by the next pass.
struct PassStep
{
    // Names the step in a failure trace, since one case runs several passes.
    const char* what;
    // Runs before the pass; null means the pass meets the same board as the one before.
    std::function<void(BoardContext&)> change;
    // What Update must return for this step. In the cases below it is true in the last step alone,
    // so every earlier pass leaves the pieces unresolved for the next one.
    bool finds;
};

// Steps build on each other: each one starts from the board the previous change and pass left
// behind.
struct PassesCase
{
    const char* name;
    const char* grid;
    std::vector<int> checkPoints;
    std::vector<PassStep> steps;
};

class RepeatedPassesTest : public ::testing::TestWithParam<PassesCase>
{
};

// Check points are added once, before the first step, and a step may add more. Board and factory
// live through all the steps, so whatever a pass remembers is carried into the next, which is the
// behaviour under test.
TEST_P(RepeatedPassesTest, FindWhatTheChangesSinceTheLastPassMade)
{
    const PassesCase& c = GetParam();
    RecordingRuleFactory factory;
    RuleBoard b(c.grid);
    BoardContext& board = b.Board();
    for (int point : c.checkPoints)
        board.AddMatchCheckPoint(point);
    for (const PassStep& step : c.steps)
    {
        SCOPED_TRACE(step.what);
        if (step.change) step.change(board);
        EXPECT_EQ(MatchSystem::Update(board), step.finds);
    }
}

// Takes the cell out of its colour's map while the piece itself stays on the board.
void Uncolour(BoardContext& board, int cell)
{
    board.GetItem(cell)->RemoveComponent<Color>();
}

// Gives the cell a new Color component instead of writing the value in place. It is also used on
// cells that Uncolour has already stripped, so the removal has to cope with a piece that has no
// colour.
void Colour(BoardContext& board, int cell, BoardColorType color)
{
    board.GetItem(cell)->RemoveComponent<Color>();
    board.GetItem(cell)->AddComponent<Color>(color);
}

// Each case targets a way a remembered empty pass could hide a new line. Reds are taken in two
// steps and returned together; blue is first examined after red alone had been; red loses a piece
// while blue gains its third at (1,3). In the last case a red at (1,3) makes no line and must not
// use up the later gain at (0,2), which joins the top row into four.
INSTANTIATE_TEST_SUITE_P(
    Passes, RepeatedPassesTest,
    ::testing::Values(
        PassesCase{
            .name = "ACellGivenBack",
            .grid = "R R R Y",
            .checkPoints = {I(0, 0)},
            .steps =
                {{.what = "a cell taken", .change = [](BoardContext& b) { Uncolour(b, I(0, 1)); }, .finds = false},
                 {.what = "nothing changed", .change = nullptr, .finds = false},
                 {.what = "another red taken", .change = [](BoardContext& b) { Uncolour(b, I(0, 2)); }, .finds = false},
                 {.what = "both given back",
                  .change =
                      [](BoardContext& b)
                  {
                      Colour(b, I(0, 1), BoardColorType::Red);
                      Colour(b, I(0, 2), BoardColorType::Red);
                  },
                  .finds = true}}},
        PassesCase{.name = "AColourFirstLookedAt",
                   .grid = "R R Y Y\nB B B Y",
                   .checkPoints = {I(0, 0)},
                   .steps = {{.what = "only red looked at", .change = nullptr, .finds = false},
                             {.what = "a blue check point",
                              .change = [](BoardContext& b) { b.AddMatchCheckPoint(I(1, 1)); },
                              .finds = true}}},
        PassesCase{
            .name = "AnotherColourGains",
            .grid = "R R G R\nY B B Y",
            .checkPoints = {I(0, 0), I(1, 1)},
            .steps = {{.what = "red and blue without a line", .change = nullptr, .finds = false},
                      {.what = "a red leaves", .change = [](BoardContext& b) { Uncolour(b, I(0, 3)); }, .finds = false},
                      {.what = "blue gains its third",
                       .change = [](BoardContext& b) { Colour(b, I(1, 3), BoardColorType::Blue); },
                       .finds = true}}},
        PassesCase{.name = "AColourGainsElsewhereThenWhereItCounts",
                   .grid = "R R G R\nY B G Y",
                   .checkPoints = {I(0, 0)},
                   .steps = {{.what = "red without a line", .change = nullptr, .finds = false},
                             {.what = "a red far away",
                              .change = [](BoardContext& b) { Colour(b, I(1, 3), BoardColorType::Red); },
                              .finds = false},
                             {.what = "the red between",
                              .change = [](BoardContext& b) { Colour(b, I(0, 2), BoardColorType::Red); },
                              .finds = true}}}),
    [](const ::testing::TestParamInfo<PassesCase>& info) { return std::string(info.param.name); });

// The check asks whether a colour would match if it stood on the cell, so the cell's own content
// does not count: (0,0) is empty and (1,1) holds yellow. At the corner the patterns reaching up or
// left fall off the board. Red is found by the two cells to the right, yellow by the two below,
// and blue at (1,1) by the three cells to its right, below and diagonal.
TEST(MatchSystemTest, CheckMatchQuickAtCornerUsesOnlyBoardPatterns)
{
    RuleBoard b(R"(
        . R R
        Y Y B
        Y B B
    )");
    EXPECT_TRUE(MatchSystem::CheckMatchQuick(b.Board(), 0, 0, BoardColorType::Red));    // pattern 6
    EXPECT_TRUE(MatchSystem::CheckMatchQuick(b.Board(), 0, 0, BoardColorType::Yellow)); // pattern 3
    EXPECT_FALSE(MatchSystem::CheckMatchQuick(b.Board(), 0, 0, BoardColorType::Blue));
    EXPECT_TRUE(MatchSystem::CheckMatchQuick(b.Board(), 1, 1, BoardColorType::Blue)); // 2x2 pattern 10
}

// Both checks look at the same two chained reds. The plain one rejects them because a chained
// piece cannot match, while the board-block one looks at the colour alone and accepts them.
TEST(MatchSystemTest, BoardBlockQuickCheckIgnoresFloors)
{
    RuleBoard b("R+chain1 R+chain1 .");
    EXPECT_FALSE(MatchSystem::CheckMatchQuick(b.Board(), 0, 2, BoardColorType::Red));
    EXPECT_TRUE(MatchSystem::CheckBoardBlockMatchQuick(b.Board(), 0, 2, BoardColorType::Red));
}

// The quick check asks each neighbour once; on mixed boards (holes, chains, blockers,
// pieces on the move) it must answer as the ten patterns asked one by one do.
TEST(MatchSystemTest, QuickChecksAgreeWithThePatternsAskedOneByOne)
{
    // Red and yellow are listed twice, plain, and once more with a chain, so lines and near-lines
    // of them come up often. The other tokens break them up with holes, empty cells and blockers.
    static const char* const Tokens[] = {"R", "R", "Y", "Y", "B", "G", "R+chain1", "Y+chain1", "#", ".", "box2", "row"};
    // A fixed start makes the same forty boards on every run, so a reported round can be
    // reproduced.
    uint32_t state = 12345;
    // A linear congruential step in which uint32_t overflow serves as the modulus. The low bits of
    // such a sequence repeat quickly, which is why callers shift by 8 before taking a remainder.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int agreed = 0;
    for (int round = 0; round < 40; ++round)
    {
        std::string grid;
        // Fills the full board, 11 rows of 9 tokens, so that the edges and corners are covered
        // too.
        for (int row = 0; row < 11; ++row, grid += '\n')
            for (int col = 0; col < 9; ++col)
                grid += std::string(Tokens[(next() >> 8) % std::size(Tokens)]) + ' ';
        RuleBoard b(grid);
        BoardContext& board = b.Board();
        // About one cell in seven is marked falling, whatever it holds, so the checks also have to
        // reject pieces of the right colour that are on the move.
        for (int i = 0; i < 99; ++i)
            if ((next() >> 8) % 7 == 0) board.GetItem(i)->AddStatus(ItemStatusType::Falling);
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 9; ++col)
                for (BoardColorType color : {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue})
                {
                    // The ten patterns around the cell: six lines of two neighbours, then four
                    // corners of three that complete a 2x2 block. For the lines the third entry is
                    // unused filler. Near an edge some coordinates lie outside the board, for
                    // example row -2 at row 0, and they are passed on as they are.
                    const Int2 p[10][3] = {
                        {{row - 2, col}, {row - 1, col}, {}},
                        {{row - 1, col}, {row + 1, col}, {}},
                        {{row + 1, col}, {row + 2, col}, {}},
                        {{row, col - 2}, {row, col - 1}, {}},
                        {{row, col - 1}, {row, col + 1}, {}},
                        {{row, col + 1}, {row, col + 2}, {}},
                        {{row - 1, col - 1}, {row - 1, col}, {row, col - 1}},
                        {{row - 1, col + 1}, {row - 1, col}, {row, col + 1}},
                        {{row + 1, col - 1}, {row + 1, col}, {row, col - 1}},
                        {{row + 1, col + 1}, {row + 1, col}, {row, col + 1}},
                    };
                    bool floor = false, block = false;
                    for (int k = 0; k < 10; ++k)
                    {
                        // The count of 2 for the first six patterns keeps the filler entry, which
                        // reads as cell (0,0), out of the comparison.
                        floor |= MatchSystem::IsColorEqual(board, color, p[k], k < 6 ? 2 : 3);
                        block |= MatchSystem::BoardBlockIsColorEqual(board, color, p[k], k < 6 ? 2 : 3);
                    }
                    // Stops at the first mismatch and prints the board, as the grid is generated
                    // and cannot be looked up in the source.
                    ASSERT_EQ(MatchSystem::CheckMatchQuick(board, row, col, color), floor)
                        << "round " << round << " cell " << row << "," << col << "\n"
                        << b.Describe();
                    ASSERT_EQ(MatchSystem::CheckBoardBlockMatchQuick(board, row, col, color), block)
                        << "round " << round << " cell " << row << "," << col << "\n"
                        << b.Describe();
                    // Counts the positive answers, because two checks that both said false
                    // everywhere would also agree.
                    agreed += floor ? 1 : 0;
                }
    }
    EXPECT_GT(agreed, 100); // the boards do hold matches
}

// ---------------------------------------------------------------- resolution

namespace
{
// Null when the pass left no DestroyInfo on the piece, so tests that are not sure of it assert
// before reading.
const DestroyInfo* Info(BoardContext& board, int cell)
{
    return board.GetItem(cell)->GetComponent<DestroyInfo>();
}
} // namespace

// The three matched cells are (0,1) to (0,3), and the delay grows by 4 frames along the line: 0,
// 4, 8. All carry group 1, the first id of the pass.
TEST(MatchResolutionTest, PlainLineGetsFlightDelaysInOrder)
{
    RecordingRuleFactory factory;
    RuleBoard b("Y R R R Y");
    b.Board().AddMatchCheckPoint(I(0, 1));
    ASSERT_TRUE(MatchSystem::Update(b.Board()));
    for (int i = 0; i < 3; ++i)
    {
        const DestroyInfo* info = Info(b.Board(), I(0, 1 + i));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Type, DestroyInfo::DestroyType::Normal);
        EXPECT_EQ(info->FlyDelayFrame, 4 * i);
        EXPECT_EQ(info->Group, 1);
        EXPECT_EQ(b.Board().GetItem(0, 1 + i)->GetStatus(), ItemStatusType::BeMatch);
    }
}

// Without a swap the exploder would need another rule to choose its cell; here the swapped cell
// inside the group, (0,2), decides. That piece becomes BeMerge while the others point to it
// through MergeIndex, and the single merge command covers all four cells.
TEST(MatchResolutionTest, SwapOfLineOfFourFormsOnTheSwappedCell)
{
    RecordingRuleFactory factory;
    RuleBoard b("R R R R Y");
    BoardContext& board = b.Board();
    // Both ends of the swap are registered: (0,4) holds the yellow outside the line and (0,2) lies
    // in it. The difference shows at the end, where one coordinate is left.
    board.SetSwapSuccessCoord(board.ConvertIndexToCoord(I(0, 4)), board.ConvertIndexToCoord(I(0, 2)));
    board.AddMatchCheckPoint(I(0, 2));
    ASSERT_TRUE(MatchSystem::Update(board));
    EXPECT_EQ(board.GetItem(0, 2)->GetStatus(), ItemStatusType::BeMerge);
    const auto* merge = factory.First(CommandKind::MergeExploderCommand);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->args.cell, I(0, 2));
    EXPECT_EQ(merge->args.exploderType, ExploderType::Column);
    EXPECT_EQ(merge->args.count, 4);
    EXPECT_EQ(Info(board, I(0, 0))->MergeIndex, I(0, 2));
    // The coordinate inside the group is released; the one outside stays.
    EXPECT_EQ(board.GetSwapCoord().Count(), 1u);
    EXPECT_TRUE(board.GetSwapCoord().Contains(board.ConvertIndexToCoord(I(0, 4))));
}

TEST(MatchResolutionTest, CascadeFormsOnTheSingleLandedCell)
{
    RecordingRuleFactory factory;
    RuleBoard b("R R R R Y");
    // Names (0,3) as the piece that has just landed. The check point is (0,0), so a merge at (0,3)
    // shows that the landed cell chose the place and not the check point. The pass also empties
    // this list.
    b.Board().FallingItemIndex = {I(0, 3)};
    b.Board().AddMatchCheckPoint(I(0, 0));
    ASSERT_TRUE(MatchSystem::Update(b.Board()));
    EXPECT_EQ(factory.First(CommandKind::MergeExploderCommand)->args.cell, I(0, 3));
    EXPECT_TRUE(b.Board().FallingItemIndex.empty());
}

// With neither a swap nor a landed piece, the place follows from the line's direction: a row of
// five merges at its middle, column 2, and a column of five at its top cell, not at its middle in
// row 2.
TEST(MatchResolutionTest, MagnetOfCascadeFormsInTheMiddleOrAtTheTop)
{
    {
        // Each half has its own scope, so the first factory and board are gone before the second
        // pair is created, and First cannot return a command of the other half.
        RecordingRuleFactory factory;
        RuleBoard b("R R R R R");
        b.Board().AddMatchCheckPoint(0);
        ASSERT_TRUE(MatchSystem::Update(b.Board()));
        EXPECT_EQ(factory.First(CommandKind::MergeExploderCommand)->args.cell, I(0, 2));
    }
    {
        RecordingRuleFactory factory;
        RuleBoard b("R\nR\nR\nR\nR");
        b.Board().AddMatchCheckPoint(0);
        ASSERT_TRUE(MatchSystem::Update(b.Board()));
        EXPECT_EQ(factory.First(CommandKind::MergeExploderCommand)->args.cell, I(0, 0));
    }
}

// The swapped cell (0,2) is the end of one arm, yet the Square forms at (0,0), where the arms
// meet. For this shape the corner outranks the swap.
TEST(MatchResolutionTest, SwappedLShapeFormsTheBombAtTheCorner)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        R R R
        R Y B
        R B Y
    )");
    BoardContext& board = b.Board();
    // The second coordinate is null, so the swap has a single end to consider.
    board.SetSwapSuccessCoord(board.ConvertIndexToCoord(I(0, 2)), nullptr);
    board.AddMatchCheckPoint(I(0, 2));
    ASSERT_TRUE(MatchSystem::Update(board));
    const auto* merge = factory.First(CommandKind::MergeExploderCommand);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->args.exploderType, ExploderType::Square);
    EXPECT_EQ(merge->args.cell, I(0, 0));
}

// One pass sets off both reactions: the box at (0,0) touches the line through (1,0) alone, and the
// sand lies under that same matched cell. Each loses exactly one level and makes exactly one
// command.
TEST(MatchResolutionTest, NeighbourAndFloorReactions)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        box2 . . .
        R+sand2 R R Y
    )");
    BoardContext& board = b.Board();
    board.AddMatchCheckPoint(I(1, 0));
    ASSERT_TRUE(MatchSystem::Update(board));
    // The box beside one matched piece loses one level; the matched sand loses one.
    EXPECT_EQ(board.GetItem(0, 0)->GetComponent<Blocker>()->Level, 1);
    EXPECT_EQ(board.GetBoard(I(1, 0))->GetComponent<Sand>()->Level, 1);
    EXPECT_EQ(factory.Count(CommandKind::DestroyBlockerBoxCommand), 1);
    EXPECT_EQ(factory.Count(CommandKind::DestroySandCommand), 1);
}

// The line covers (0,1) to (0,3), so its second cell would be (0,2). The swap's second coordinate
// lies inside the line as well and takes precedence, which puts the event at (0,3).
TEST(MatchResolutionTest, CollectEventAtSecondCellOrSecondSwapCell)
{
    RecordingRuleFactory factory;
    RuleBoard b("Y R R R Y");
    BoardContext& board = b.Board();
    std::vector<int> at;
    b.fixture.Events().Subscribe(ActivityCollectEventArgs::EventId, &at, 0,
                                 [&](const void*, const BoardEventArgs& e)
                                 { at.push_back(static_cast<const ActivityCollectEventArgs&>(e).itemIndex); });
    OperationResult op;
    op.swapCoord2 = board.ConvertIndexToCoord(I(0, 3));
    board.operationResult = op;
    board.AddMatchCheckPoint(I(0, 1));
    ASSERT_TRUE(MatchSystem::Update(board));
    // The pass only queues its events, so they have to be dispatched before the list is read.
    b.fixture.Events().DispatchQueued();
    // Compares the whole list, so a second event for the same group would fail the test too.
    EXPECT_EQ(at, std::vector<int>{I(0, 3)});
}

// The reds fill the top row and the left column, so the ore in the middle has two matched
// neighbours. It goes from 3 to 1 in one pass, and a single command reports both hits.
TEST(MatchResolutionTest, NeighbourOfTwoCellsOfOneGroupGetsTwoPairs)
{
    RecordingRuleFactory factory;
    RuleBoard b(R"(
        R R    R
        R ore3 Y
        R B    Y
    )");
    BoardContext& board = b.Board();
    board.AddMatchCheckPoint(0);
    ASSERT_TRUE(MatchSystem::Update(board));
    // The ore lies beside (0,1) and (1,0) of the square group: one level per matched piece.
    EXPECT_EQ(board.GetItem(1, 1)->GetComponent<Level>()->ItemLevel, 1);
    const auto* hit = factory.First(CommandKind::DestroyCanFallingBlockerCommand);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->args.matchCount, 2);
}

// The colours a pass examines are those of the matchable pieces at its check points, however
// long the list and wherever in it a colour first shows.
struct CheckPointCase
{
    // Check points are given as a raw list that may hold repeats and cells off the board; examined
    // lists the colours that must come out of it, in any order.
    const char* name;
    std::vector<int> checkPoints;
    std::vector<BoardColorType> examined;
};

class ColorEqualMapsTest : public ::testing::TestWithParam<CheckPointCase>
{
};

// Builds the maps in two ways from one snapshot and compares them with the map read straight from
// the board. Both ways must agree on which colours are examined and on every cell of each map.
TEST_P(ColorEqualMapsTest, ExaminesTheColoursAtTheCheckPoints)
{
    const CheckPointCase& c = GetParam();
    RuleBoard b(R"(
        R Y B G
        R Y B P
    )");
    b.Board().GetItem(1, 3)->AddStatus(ItemStatusType::Falling); // the only purple cannot match
    MatchSnapshot snap;
    MatchSystem::TakeSnapshot(b.Board(), snap);
    // The list walked, and the same list's cells given as bits (as the board keeps them).
    uint64_t cells[2] = {0, 0};
    // Cell n is bit n & 63 of word n >> 6, so cell 70 is bit 6 of word 1. The range test keeps
    // entries such as -1 or 500 from shifting by nonsense or writing past the two words.
    for (int point : c.checkPoints)
        if (point >= 0 && point < BoardCellCount) cells[point >> 6] |= uint64_t{1} << (point & 63);
    // A null pointer makes the call walk the list; otherwise it can use the bits. The list is
    // passed both times.
    for (const uint64_t* pointCells : {static_cast<const uint64_t*>(nullptr), static_cast<const uint64_t*>(cells)})
    {
        SCOPED_TRACE(pointCells ? "cells known" : "list walked");
        ColorEqualMaps maps;
        // The return value tells whether any colour is to be examined, so it must be false for an
        // empty list and for a list whose points are all unusable.
        EXPECT_EQ(MatchSystem::BuildColorEqualMaps(snap, c.checkPoints, maps, pointCells), !c.examined.empty());
        // Goes through all seven colour values, so a map built for a colour nobody asked for is
        // caught as well as a missing one.
        for (int color = 0; color < 7; ++color)
        {
            const auto value = static_cast<BoardColorType>(color);
            const bool wanted = std::find(c.examined.begin(), c.examined.end(), value) != c.examined.end();
            SCOPED_TRACE(color);
            EXPECT_EQ(maps.Has(value), wanted);
            // Find is dereferenced below, so cells are compared just for colours that must have a
            // map.
            if (wanted)
            {
                std::vector<int> got, expected;
                for (int cell = 0; cell < BoardCellCount; ++cell)
                {
                    if (maps.Find(value)->Contains(cell)) got.push_back(cell);
                    // This side reads the board itself and not the snapshot, so an error in the
                    // snapshot cannot cancel itself out.
                    if (MatchSystem::GetColorEqualMap(b.Board(), value).Contains(cell)) expected.push_back(cell);
                }
                EXPECT_EQ(got, expected);
            }
        }
    }
}

// Makes long lists in which the interesting point can be put at the very end: three cells repeated
// 400 times plus a tail of one give 1201 entries.
std::vector<int> Repeated(std::vector<int> cells, int times, std::vector<int> tail = {})
{
    std::vector<int> list;
    for (int t = 0; t < times; ++t)
        list.insert(list.end(), cells.begin(), cells.end());
    list.insert(list.end(), tail.begin(), tail.end());
    return list;
}

// The lists aim at the points where a scan could stop too early or read too far. I(5, 5) is on the
// board but below the two rows of the grid, so it offers no colour. Blue shows up at the last of
// 1201 entries and must still be found. The falling purple at (1,3) is repeated hundreds of times
// and must still be left out, also when all the other colours have been seen early.
INSTANTIATE_TEST_SUITE_P(
    CheckPoints, ColorEqualMapsTest,
    ::testing::Values(CheckPointCase{.name = "Empty", .checkPoints = {}, .examined = {}},
                      CheckPointCase{.name = "OutOfRangeAndUnmatchableOnly",
                                     .checkPoints = {-1, 99, 500, I(1, 3), I(5, 5)},
                                     .examined = {}},
                      CheckPointCase{.name = "ColourOnlyAtTheLastOfALongList",
                                     .checkPoints = Repeated({I(0, 0), I(1, 0), -4}, 400, {I(1, 2)}),
                                     .examined = {BoardColorType::Red, BoardColorType::Blue}},
                      CheckPointCase{.name = "EveryColourEarlyThenRepeats",
                                     .checkPoints = Repeated({I(0, 0), I(0, 1), I(0, 2), I(0, 3), I(1, 3)}, 250),
                                     .examined = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue,
                                                  BoardColorType::Green}},
                      CheckPointCase{.name = "UnmatchablePurpleNeverExamined",
                                     .checkPoints = Repeated({I(1, 3), I(0, 1)}, 300),
                                     .examined = {BoardColorType::Yellow}}),
    [](const ::testing::TestParamInfo<CheckPointCase>& info) { return std::string(info.param.name); });
