#pragma once
// The board-shaped darkening of the aiming overlay: one outline piece per grid corner that
// touches a level cell, chosen by the corner code of its four neighbouring cells.

#include <set>
#include <string>
#include <vector>

namespace Orvik::Level
{

struct TilePart
{
    int FrameIndex = 0;
    int Rotation = 0;
};

struct OutlinePiece
{
    int row = 0;      // corner row 0..11
    int column = 0;   // corner column 0..9
    std::string name; // "Tile/<folder>/<frame>"
    int rotation = 0;
    float x = 0, y = 0; // local position before the board offsets are added
};

// Up-left, up-right, down-left, down-right, "1" for a level cell. Unknown codes: false.
bool FindTilePart(const std::string& code, TilePart& part);
// Cells are indices row * 9 + column of the 11 x 9 board; difficulty picks the folder
// ("easy", "normal", "hard"; out of range reads as 0).
std::vector<OutlinePiece> BuildMaskOutline(const std::set<int>& cells, int difficulty, float offsetX = 0,
                                           float offsetY = 0);

// A dark rectangle in board units (centre and size).
struct DarkRect
{
    float x = 0, y = 0, w = 0, h = 0;
};
// The darkness that leaves the lit cells (indices as above) bright: every other cell of the
// board, and four sheets around the board out to a sheet of sheetWidth x sheetHeight.
std::vector<DarkRect> DarknessAroundCells(const std::set<int>& lit, float offsetX, float offsetY, float sheetWidth,
                                          float sheetHeight);

} // namespace Orvik::Level
