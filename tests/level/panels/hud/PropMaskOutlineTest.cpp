/*
 * Builds outlines around sets of board cells and checks each corner piece's sprite name, rotation
 * and position. Cells are numbered row by row, nine to a row, so 10 is row 1, column 1. A piece
 * sits on a corner between cells, and its four digits tell whether the cells above left, above
 * right, below left and below right are in the set.
 */
#include "level/panels/hud/PropMaskOutline.h"

#include <gtest/gtest.h>
#include <map>

namespace Orvik::Level
{
namespace
{

// A later piece at the same corner replaces an earlier one, so the map's size counts distinct
// corners.
std::map<std::pair<int, int>, OutlinePiece> ByCorner(const std::vector<OutlinePiece>& pieces)
{
    std::map<std::pair<int, int>, OutlinePiece> map;
    for (const auto& p : pieces)
        map[{p.row, p.column}] = p;
    return map;
}

TEST(PropMaskOutline, FullBoardHasSquaresInsideAndEdgesOnTheRim)
{
    std::set<int> cells;
    for (int i = 0; i < 99; ++i)
        cells.insert(i);
    const auto pieces = ByCorner(BuildMaskOutline(cells, 1));
    EXPECT_EQ(pieces.size(), 12u * 10u);
    struct Case
    {
        int row, column;
        const char* name;
        int rotation;
    };
    const Case cases[] = {
        {.row = 5, .column = 4, .name = "Tile/normal/qipan0001", .rotation = 0},   // "1111"
        {.row = 0, .column = 0, .name = "Tile/normal/qipan0005", .rotation = 0},   // "0001"
        {.row = 0, .column = 9, .name = "Tile/normal/qipan0005", .rotation = -90}, // "0010"
        {.row = 11, .column = 0, .name = "Tile/normal/qipan0005", .rotation = 90}, // "0100"
        {.row = 11, .column = 9, .name = "Tile/normal/qipan0005", .rotation = 180},
        {.row = 0, .column = 4, .name = "Tile/normal/qipan0004", .rotation = 90},  // "0011"
        {.row = 6, .column = 0, .name = "Tile/normal/qipan0004", .rotation = 180}, // "0101"
    };
    for (const Case& c : cases)
    {
        const OutlinePiece& p = pieces.at({c.row, c.column});
        EXPECT_EQ(p.name, c.name) << c.row << "," << c.column;
        EXPECT_EQ(p.rotation, c.rotation) << c.row << "," << c.column;
    }
    // Positions are measured from the board's centre: corner (0,0) lies half of nine columns to
    // the left and half of eleven rows up.
    EXPECT_FLOAT_EQ(pieces.at({0, 0}).x, -4.5f);
    EXPECT_FLOAT_EQ(pieces.at({0, 0}).y, 5.5f);
}

TEST(PropMaskOutline, DiagonalCellsMeetInTheTwoDiagonalPieces)
{
    // Cells (0,0) and (1,1): their shared corner (1,1) is "1001"; (0,1) and (1,0) give "0110".
    const auto first = ByCorner(BuildMaskOutline({0, 10}, 0));
    EXPECT_EQ(first.at({1, 1}).name, "Tile/easy/qipan0003");
    EXPECT_EQ(first.at({1, 1}).rotation, 0);
    const auto second = ByCorner(BuildMaskOutline({1, 9}, 2));
    EXPECT_EQ(second.at({1, 1}).name, "Tile/hard/qipan0003");
    EXPECT_EQ(second.at({1, 1}).rotation, 90);
}

TEST(PropMaskOutline, CellsOffTheBoardAndUnknownDifficultyAreHarmless)
{
    // Valid indices run from 0 to 98, so 99 is the first one past the end.
    const auto pieces = BuildMaskOutline({-5, 99, 500}, 7);
    EXPECT_TRUE(pieces.empty());
    TilePart part;
    EXPECT_FALSE(FindTilePart("0000", part));
    // A lone cell sets one digit at each of its four corners, so the name is the same whichever
    // corner comes first.
    EXPECT_EQ(BuildMaskOutline({0}, 9).front().name, "Tile/easy/qipan0005");
}

} // namespace
} // namespace Orvik::Level
