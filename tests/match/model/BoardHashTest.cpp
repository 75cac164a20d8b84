/*
 * Checks that the board hash is equal for equal boards, changes with logic state, and is
 * reproducible from a seed. Boards are built from the same grid, altered or played through the
 * same calls, and compared by hash.
 */
#include "match/model/BoardHash.h"

#include "BoardFixture.h"
#include "FakeCommand.h"

#include <gtest/gtest.h>

using namespace Orvik::Match;

// Board a stays untouched as the reference, and each change is made on a fresh board, so every
// inequality has a single cause.
TEST(BoardHashTest, EqualBoardsHashEqualAndAnyLogicStateChangesIt)
{
    const char* grid = "R Y box2\nB+sand1 G N";
    Testing::BoardFixture a(grid), b(grid);
    EXPECT_EQ(BoardHash(a.Board()), BoardHash(b.Board()));
    // Index 9 is the first cell of the second row, the blue piece with sand.
    b.Board().GetBoard(9)->GetComponent<Sand>()->Level = 0;
    EXPECT_NE(BoardHash(a.Board()), BoardHash(b.Board()));
    Testing::BoardFixture c(grid);
    c.Board().GetItem(0)->AddStatus(ItemStatusType::BeMatch);
    EXPECT_NE(BoardHash(a.Board()), BoardHash(c.Board()));
    Testing::BoardFixture d(grid);
    d.Board().CostStep();
    EXPECT_NE(BoardHash(a.Board()), BoardHash(d.Board()));
}

TEST(BoardHashTest, SameSeedAndSameCallsGiveTheSameBoard)
{
    // Alternates ordinary and row-plane target searches, then recolours random cells, so both
    // target choice and the random stream feed the result.
    auto play = [](int seed)
    {
        Testing::BoardFixtureOptions options;
        options.seed = seed;
        options.targets = {{Orvik::Constant::LevelTargetType::BlockerBox, 3}};
        Testing::BoardFixture f("R Y box1 B G\nbox1 R Y B box1\nG G R Y B", options);
        std::vector<int> cells;
        for (int i = 0; i < 5; ++i)
        {
            auto plane = std::make_shared<Testing::FakeCommand>(CommandKind::ExplodingPlaneCommand);
            cells.push_back(f.Board().GetTargetItem(plane, i % 2 == 1,
                                                    i % 2 ? Orvik::Constant::ExploderType::RowPlane
                                                          : Orvik::Constant::ExploderType::None));
        }
        for (int i = 0; i < 8; ++i)
            f.Board().ChangeItemColor(f.Board().Random(15), f.Board().RandomColor());
        return std::make_pair(cells, BoardHash(f.Board()));
    };
    // Comparing the pair also checks the chosen cells, which a final hash alone might not tell
    // apart.
    EXPECT_EQ(play(9), play(9));
    EXPECT_NE(play(9).second, play(10).second);
}
