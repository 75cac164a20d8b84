#include "BoardFixture.h"
#include "match/model/BoardHash.h"

#include <gtest/gtest.h>

using namespace Orvik::Match;

TEST(BoardHashTest, EqualBoardsHashEqualAndAnyLogicStateChangesIt)
{
    const char* grid = "R Y box2\nB+sand1 G N";
    Testing::BoardFixture a(grid), b(grid);
    EXPECT_EQ(BoardHash(a.Board()), BoardHash(b.Board()));
    b.Board().GetBoard(9)->GetComponent<Sand>()->Level = 0;
    EXPECT_NE(BoardHash(a.Board()), BoardHash(b.Board()));
    Testing::BoardFixture c(grid);
    c.Board().GetItem(0)->AddStatus(ItemStatusType::BeMatch);
    EXPECT_NE(BoardHash(a.Board()), BoardHash(c.Board()));
    Testing::BoardFixture d(grid);
    d.Board().CostStep();
    EXPECT_NE(BoardHash(a.Board()), BoardHash(d.Board()));
}
