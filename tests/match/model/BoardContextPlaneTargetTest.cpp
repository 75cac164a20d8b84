/*
 * Checks which cell a flying plane is sent to. UpdateTargetMap marks the cells worth hitting with
 * a PlaneTarget component, GetTargetItem picks one for a plane, and GetPlaneTargetItemIndex later
 * returns that choice for the same plane. If no marked cell will do, the choice falls back to a
 * plain cell and finally to any enabled one. Ties and fallbacks draw on the level's seed, so equal
 * boards have to give equal choices. The tests also cover how planes and marks are removed again.
 */
#include "BoardFixture.h"
#include "FakeCommand.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ExploderType;
using Constant::LevelTargetType;
using Testing::FakeCommand;

namespace
{
// The seed is always set, because cells of equal worth are chosen at random and a test could not
// be repeated otherwise.
Testing::BoardFixtureOptions Goals(std::vector<LevelTargetDefinition> targets, int seed = 1)
{
    Testing::BoardFixtureOptions options;
    options.targets = std::move(targets);
    options.seed = seed;
    return options;
}
// Each call makes a new command object. Planes are told apart by their command, so two calls stand
// for two planes.
CommandPtr Plane()
{
    return std::make_shared<FakeCommand>(CommandKind::ExplodingPlaneCommand);
}
} // namespace

TEST(BoardContextPlaneTargetTest, LevelsOfPiecesAndFloors)
{
    Testing::BoardFixture f("R+sand2 R+grass1 bag2 R+chain2", Goals({{LevelTargetType::BlockerBox, 1}}));
    BoardContext& board = f.Board();
    // Piece and floor are measured separately. Sand of level 2 gives the floor a 2 and leaves the
    // piece above it at 0.
    EXPECT_EQ(board.GetItemLevel(0), 0);
    EXPECT_EQ(board.GetBoardLevel(0), 2);
    EXPECT_EQ(board.GetItemLevel(1), 0);
    EXPECT_EQ(board.GetBoardLevel(1), 1);
    EXPECT_EQ(board.GetItemLevel(2), 3); // a black bag with a level counts three hits
    EXPECT_EQ(board.GetItemLevel(3), 3); // the chain adds its level
    ItemData& pole = *board.GetItem(0);
    pole.CleanItemData();
    // A pole at level 1 yields 0, so the component's own level must not be used in place of
    // GetItemLevel.
    pole.AddComponent<FishPole>(1, 0, Constant::FishPoleDir::Right);
    EXPECT_EQ(board.GetItemLevel(0), 0);
}

TEST(BoardContextPlaneTargetTest, GoalCellsAreMarkedAndCurtainsNeverCount)
{
    Testing::BoardFixture f("box1 R box1", Goals({{LevelTargetType::BlockerBox, 2}}));
    BoardContext& board = f.Board();
    // The box on cell 2 is the same as the one on cell 0, but the curtain over it keeps it from
    // being marked. Asking about the cell directly gives the same answer.
    board.GetBoard(2)->AddComponent<CurtainBlocker>(1, Constant::BoardColorType::Blue, 1, 2, 1, 1);
    board.UpdateTargetMap();
    EXPECT_TRUE(board.GetItem(0)->HasComponent<PlaneTarget>());
    EXPECT_FALSE(board.GetItem(1)->HasComponent<PlaneTarget>()); // red: no goal, and the curtain wants blue
    EXPECT_FALSE(board.GetItem(2)->HasComponent<PlaneTarget>());
    EXPECT_FALSE(board.CheckIsTargetItem(LevelTargetType::BlockerBox, 2, false));
}

TEST(BoardContextPlaneTargetTest, CurtainColourMarksThePiecesItWants)
{
    Testing::BoardFixture f("R Y R", Goals({{LevelTargetType::BlockerBox, 1}}));
    // Red is not a goal of this level. The red pieces are marked because the curtain on cell 1
    // wants them, while the yellow piece under the curtain is not.
    f.Board().GetBoard(1)->AddComponent<CurtainBlocker>(2, Constant::BoardColorType::Red, 1, 1, 1, 1);
    f.Board().UpdateTargetMap();
    EXPECT_TRUE(f.Board().GetItem(0)->HasComponent<PlaneTarget>());
    EXPECT_FALSE(f.Board().GetItem(1)->HasComponent<PlaneTarget>());
    EXPECT_TRUE(f.Board().GetItem(2)->HasComponent<PlaneTarget>());
}

TEST(BoardContextPlaneTargetTest, ExtraCellsOfBigBlockersCountOnlyWhenAppointed)
{
    Testing::BoardFixture f("R");
    ItemData& corner = *f.Board().GetItem(0);
    corner.CleanItemData();
    // This type stands for a covered cell of a larger blocker, not for its origin. The last
    // argument decides: true accepts such a cell, and false leaves it out so that the blocker is
    // not counted once per cell.
    corner.SetItemType(Constant::ItemType::OtherSurfBoard);
    corner.AddComponent<Blocker>(2);
    EXPECT_TRUE(f.Board().CheckIsTargetItem(LevelTargetType::SurfBoard, 0, true));
    EXPECT_FALSE(f.Board().CheckIsTargetItem(LevelTargetType::SurfBoard, 0, false));
}

TEST(BoardContextPlaneTargetTest, ChainedPieceOfNoGoalIsAPureBlocker)
{
    // Red is no goal here, so hitting cell 0 only breaks the chain and brings no goal closer. That
    // is what makes it a pure blocker.
    Testing::BoardFixture f("R+chain1 N . . . . . . . \n N+chain1", Goals({{LevelTargetType::BlockerBox, 1}}));
    BoardContext& board = f.Board();
    EXPECT_TRUE(board.CheckIsPureBlocker(0));
    std::vector<int> list;
    // A cell that is worth nothing gets no mark, but its index is added to the list, so the caller
    // still knows about it.
    board.AddTargetMap(1, list); // brown, no brown curtain, bag or shovel and no brown goal
    EXPECT_FALSE(board.GetItem(1)->HasComponent<PlaneTarget>());
    EXPECT_EQ(list, (std::vector<int>{1}));
}

TEST(BoardContextPlaneTargetTest, PlaneWithoutTargetTakesASeededPlainCell)
{
    // Only blockers are goals here and every box is already spent: the plane falls back.
    const char* grid = "box0 R Y box0 B G";
    std::vector<int> choices;
    for (int run = 0; run < 2; ++run)
    {
        // A new board per run with the same seed, 11. Reusing one board would carry on its random
        // sequence, and the two choices could differ.
        Testing::BoardFixture f(grid, Goals({{LevelTargetType::BlockerBox, 1}}, 11));
        CommandPtr plane = Plane();
        const int cell = f.Board().GetTargetItem(plane, false, ExploderType::None);
        EXPECT_TRUE(f.Board().GetItem(cell)->HasComponent<Color>());
        // The choice is stored for this plane. Asking again returns the same cell and does not
        // draw a new one.
        EXPECT_EQ(f.Board().GetPlaneTargetItemIndex(plane, false, ExploderType::None), cell);
        choices.push_back(cell);
    }
    EXPECT_EQ(choices[0], choices[1]); // same seed, same choice
}

TEST(BoardContextPlaneTargetTest, FallbackSkipsCurtainsAndEndsOnAnyEnabledCell)
{
    Testing::BoardFixture f("R box1");
    // Cell 0 is the only plain piece, and the curtain takes it out of the first fallback. What
    // remains is any enabled cell, so both cells are candidates and the draw may give either.
    f.Board().GetBoard(0)->AddComponent<CurtainBlocker>(1, Constant::BoardColorType::Red, 1, 0, 1, 1);
    CommandPtr plane = Plane();
    const int cell = f.Board().GetTargetItem(plane, false, ExploderType::None);
    EXPECT_TRUE(cell == 0 || cell == 1);
    EXPECT_EQ(f.Board().TileEnableIdxList, (std::vector<int>{0, 1}));
}

TEST(BoardContextPlaneTargetTest, TiesAmongTargetsAreBrokenByTheSeed)
{
    std::vector<int> first;
    for (int run = 0; run < 2; ++run)
    {
        // Four equal boxes lie on cells 0, 2, 4 and 6, so nothing but the seed decides between
        // them. The second run has to repeat the whole series of four choices, not just the first.
        Testing::BoardFixture f("box1 R box1 Y box1 B box1", Goals({{LevelTargetType::BlockerBox, 4}}, 5));
        std::vector<int> cells;
        for (int p = 0; p < 4; ++p)
            cells.push_back(f.Board().GetTargetItem(Plane(), false, ExploderType::None));
        if (run == 0)
            first = cells;
        else
            EXPECT_EQ(cells, first);
        for (int cell : cells)
            EXPECT_TRUE(cell % 2 == 0); // always a box
    }
}

TEST(BoardContextPlaneTargetTest, TwoPlanesOnAOneHitTargetDropTheMark)
{
    Testing::BoardFixture f("box1 R", Goals({{LevelTargetType::BlockerBox, 1}}));
    BoardContext& board = f.Board();
    board.UpdateTargetMap();
    // The count must be 1 before the first slot is used below; with an empty map that access would
    // be invalid.
    ASSERT_EQ(board.TargetMap.Count(), 1u);
    CommandPtr a = Plane(), b = Plane();
    board.TargetMap.Slots()[0].value.Add(a);
    board.TargetMap.Slots()[0].value.Add(b);
    // The box needs one hit and two planes are already on their way to it. Its entry and its mark
    // are both dropped, so that no further plane is sent there, and plane a no longer has a cell.
    board.RemovePlaneTarget();
    EXPECT_EQ(board.TargetMap.Count(), 0u);
    EXPECT_FALSE(board.GetItem(0)->HasComponent<PlaneTarget>());
    EXPECT_EQ(board.GetPlaneTargetItemIndex(a, false, ExploderType::None), -1);
}

TEST(BoardContextPlaneTargetTest, RemovedPlaneAimsAtNothing)
{
    Testing::BoardFixture f("box2 R", Goals({{LevelTargetType::BlockerBox, 1}}));
    CommandPtr plane = Plane();
    const int cell = f.Board().GetTargetItem(plane, false, ExploderType::None);
    EXPECT_EQ(cell, 0);
    EXPECT_TRUE(f.Board().CheckHasTarget(plane));
    // Removing the command clears the plane's choice. The box itself is still there and could be
    // chosen by another plane.
    f.Board().RemovePlaneCommand(plane);
    EXPECT_EQ(f.Board().GetPlaneTargetItemIndex(plane, false, ExploderType::None), -1);
    EXPECT_FALSE(f.Board().CheckHasTarget(plane));
}

TEST(BoardContextPlaneTargetTest, RowComboWithoutCountableRowFallsBack)
{
    // The only mark is a pure blocker whose row holds nothing a goal counts.
    Testing::BoardFixture f("R+chain1 Y", Goals({{LevelTargetType::BlockerBox, 1}}));
    CommandPtr plane = Plane();
    // A row combo looks for a row that holds something a goal counts, and this one has none. The
    // plane must still get a cell, as -1 would leave it with nowhere to go.
    const int cell = f.Board().GetTargetItem(plane, true, ExploderType::RowPlane);
    EXPECT_NE(cell, -1);
    EXPECT_EQ(f.Board().GetPlaneTargetItemIndex(plane, true, ExploderType::RowPlane), cell);
}

TEST(BoardContextPlaneTargetTest, ElephantAtLevelTwoScoresNothing)
{
    Testing::BoardFixture f("elephant2 elephant1");
    std::vector<int> helped;
    // An elephant is worth a plane only on its last level. Cell 0 at level 2 scores 0 and cell 1
    // at level 1 scores 1, in line with what CheckIsTargetItem says about both.
    EXPECT_EQ(f.Board().CompareTargetItemLevel(0, {0, 1}, helped), 0);
    EXPECT_EQ(f.Board().CompareTargetItemLevel(1, {0, 1}, helped), 1);
    EXPECT_FALSE(f.Board().CheckIsTargetItem(LevelTargetType::BabyElephant, 0, false));
    EXPECT_TRUE(f.Board().CheckIsTargetItem(LevelTargetType::BabyElephant, 1, false));
}

// Whether a plane sent at a goal may take the piece at the cell, for each kind the fixture draws.
TEST(BoardContextPlaneTargetTest, WhichPiecesEachGoalSendsPlanesAt)
{
    // The piece under test is on cell 0. For sand and grass the floor decides and not the piece:
    // R+grass1 is a target for the grass goal, a bare R is not.
    struct Case
    {
        const char* grid;
        LevelTargetType goal;
        bool target;
    };
    const Case cases[] = {
        {.grid = "box1", .goal = LevelTargetType::BlockerBox, .target = true},
        {.grid = "boom1", .goal = LevelTargetType::BlockerBox, .target = false}, // another kind
        {.grid = "boom1", .goal = LevelTargetType::BlockerBoomBox, .target = true},
        {.grid = "effigy2", .goal = LevelTargetType::Effigy, .target = true},
        {.grid = "crab1", .goal = LevelTargetType::Crab, .target = true},
        {.grid = "balloon1", .goal = LevelTargetType::ButterflyBalloon, .target = true},
        {.grid = "coconut1", .goal = LevelTargetType::Coconut, .target = true},
        {.grid = "ore2", .goal = LevelTargetType::Ore, .target = true},
        {.grid = "pony1", .goal = LevelTargetType::Pony, .target = true},
        {.grid = "flower1", .goal = LevelTargetType::Flower, .target = true},
        {.grid = "elephant1", .goal = LevelTargetType::BabyElephant, .target = true},
        {.grid = "elephant2", .goal = LevelTargetType::BabyElephant, .target = false}, // only on its last level
        {.grid = "R", .goal = LevelTargetType::Coconut, .target = false},
        {.grid = "R+sand1", .goal = LevelTargetType::Sand, .target = true},
        {.grid = "R+grass1", .goal = LevelTargetType::Grass, .target = true},
        {.grid = "R", .goal = LevelTargetType::Grass, .target = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        Testing::BoardFixture f(c.grid, Goals({{c.goal, 1}}));
        EXPECT_EQ(f.Board().CheckIsTargetItem(c.goal, 0, false), c.target);
        EXPECT_EQ(f.Board().CheckIsTargetItem(c.goal, 0, true), c.target); // one cell: no other cells
    }
}
