/*
 * Turns a set of level cells into the pieces of the aiming overlay's board shape. BuildMaskOutline
 * visits the grid's corners, turns the four cells around each into a code and looks up the frame
 * and turn for it. DarknessAroundCells covers what is not lit with rectangles. Both place cells
 * alike: column 4, row 5 sits at the given offset, x grows with the column and y falls with the
 * row.
 */
#include "level/panels/hud/PropMaskOutline.h"

#include <array>
#include <map>

namespace Orvik::Level
{
namespace
{
constexpr int kRows = 11;
constexpr int kColumns = 9;

const std::map<std::string, TilePart>& TilePartShapeConfig()
{
    // Built on the first call and shared afterwards. The keys are the fifteen codes with at least
    // one "1"; "0000" has no entry, as a corner without cells draws nothing.
    static const std::map<std::string, TilePart> config = {
        {"1000", {4, 180}}, {"0100", {4, 90}},  {"0010", {4, -90}}, {"0001", {4, 0}},  {"1100", {3, -90}},
        {"1010", {3, 0}},   {"0101", {3, 180}}, {"0011", {3, 90}},  {"1001", {2, 0}},  {"0110", {2, 90}},
        {"1110", {1, -90}}, {"1011", {1, 0}},   {"1101", {1, 180}}, {"0111", {1, 90}}, {"1111", {0, 0}},
    };
    return config;
}

const std::array<const char*, 5> kTileBgFrameArray = {"qipan0001", "qipan0002", "qipan0003", "qipan0004", "qipan0005"};
const std::array<const char*, 3> kDifficultyDir = {"easy", "normal", "hard"};

bool IsLevelCell(const std::set<int>& cells, int row, int column)
{
    // The columns need their own test: row 1, column -1 would otherwise give index 8, the last
    // cell of row 0.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return false;
    return cells.count(row * kColumns + column) != 0;
}
} // namespace

bool FindTilePart(const std::string& code, TilePart& part)
{
    // On an unknown code the caller's part keeps its old contents.
    auto it = TilePartShapeConfig().find(code);
    if (it == TilePartShapeConfig().end()) return false;
    part = it->second;
    return true;
}

std::vector<OutlinePiece> BuildMaskOutline(const std::set<int>& cells, int difficulty, float offsetX, float offsetY)
{
    const char* folder = kDifficultyDir[difficulty >= 0 && difficulty < 3 ? difficulty : 0];
    std::vector<OutlinePiece> pieces;
    // Both bounds are inclusive because corners outnumber cells by one each way. A lone cell 0
    // yields four pieces, at corners (0,0), (0,1), (1,0) and (1,1), with codes 0001, 0010, 0100
    // and 1000.
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column <= kColumns; ++column)
        {
            // This order is the digit order of the code, so it must match the table's keys.
            const bool near[4] = {IsLevelCell(cells, row - 1, column - 1), IsLevelCell(cells, row - 1, column),
                                  IsLevelCell(cells, row, column - 1), IsLevelCell(cells, row, column)};
            if (!near[0] && !near[1] && !near[2] && !near[3]) continue;
            std::string code;
            for (bool n : near)
                code += n ? '1' : '0';
            TilePart part;
            if (!FindTilePart(code, part)) continue;
            OutlinePiece piece;
            piece.row = row;
            piece.column = column;
            piece.name = std::string("Tile/") + folder + "/" + kTileBgFrameArray[part.FrameIndex];
            piece.rotation = part.Rotation;
            // A corner lies half a unit up and left of the cell with its indices: without offsets,
            // corner (0,0) is at (-4.5, 5.5) and corner (11,9) at (4.5, -5.5).
            piece.x = offsetX - 4 + column - 0.5f;
            piece.y = offsetY + 5 - row + 0.5f;
            pieces.push_back(piece);
        }
    return pieces;
}

std::vector<DarkRect> DarknessAroundCells(const std::set<int>& lit, float offsetX, float offsetY, float sheetWidth,
                                          float sheetHeight)
{
    std::vector<DarkRect> dark;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if (lit.count(row * kColumns + col) == 0)
                dark.push_back(
                    {offsetX - 4.0f + static_cast<float>(col), offsetY + 5.0f - static_cast<float>(row), 1.0f, 1.0f});
    // The sheets above and below take the full width, those at the sides just the board's height,
    // so translucent sheets don't overlap and darken twice. With a 40 x 60 sheet and no offset,
    // the upper one is 24.5 high, centred at y 17.75, and the left one 15.5 wide, centred at x
    // -12.25. The sheet must reach past the board's edges, or sizes turn negative.
    const float left = offsetX - 4.5f, right = offsetX + 4.5f, top = offsetY + 5.5f, bottom = offsetY - 5.5f;
    const float half = sheetHeight / 2.0f;
    dark.push_back({offsetX, (top + half) / 2.0f, sheetWidth, half - top});                                 // above
    dark.push_back({offsetX, (bottom - half) / 2.0f, sheetWidth, half + bottom});                           // below
    dark.push_back({(left - sheetWidth / 2.0f) / 2.0f, offsetY, left + sheetWidth / 2.0f, top - bottom});   // left
    dark.push_back({(right + sheetWidth / 2.0f) / 2.0f, offsetY, sheetWidth / 2.0f - right, top - bottom}); // right
    return dark;
}

} // namespace Orvik::Level
