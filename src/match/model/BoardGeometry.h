#pragma once
// The board's size and its cell arithmetic, defined once. Cells are numbered row by row
// from the top left, BoardCols to a row: cell = row * BoardCols + col.

namespace Orvik::Match
{

inline constexpr int BoardRows = 11;
inline constexpr int BoardCols = 9;
inline constexpr int BoardCellCount = BoardRows * BoardCols;

constexpr int RowOf(int index)
{
    return index / BoardCols;
}
constexpr int ColOf(int index)
{
    return index % BoardCols;
}
constexpr int IndexOf(int row, int col)
{
    return row * BoardCols + col;
}

} // namespace Orvik::Match
