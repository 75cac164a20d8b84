#include "level/result/RewardListLayout.h"

#include <algorithm>

namespace Orvik::Level::RewardListLayout
{
namespace
{
constexpr float PopTime = 0.2333f + 3 * 0.1f; // scale to 1.2, then 0.9, 1.05 and rest
constexpr float RiseTime = 0.5f;
// A row's cells stand further apart than a cell is wide (120 at the cells' scale 0.7), so no
// picture or label of one reaches the next; rows stand further apart than a cell is tall.
constexpr float Column = 90.0f;
constexpr float RowPitch = 120.0f;
constexpr float FirstRow = 90.0f;
} // namespace

float RowY(int row)
{
    return FirstRow + RowPitch * static_cast<float>(row);
}

std::vector<CellPlan> Plan(int rewardCount)
{
    std::vector<CellPlan> cells;
    for (int i = 0; i < rewardCount; ++i)
    {
        CellPlan cell;
        const int c = i % 3, row = i / 3;
        const int inRow = std::min(3, rewardCount - row * 3);
        // A full row: the first in the middle, then left, then right; a shorter row centred.
        constexpr float FullRow[3] = {0.0f, -Column, Column};
        const float x = inRow == 3 ? FullRow[c] : (static_cast<float>(c) - static_cast<float>(inRow - 1) / 2) * Column;
        cell.Position = {x, RowY(row), 0};
        cell.PopDelay = i * 0.1f;
        cell.RiseAt = cell.PopDelay + PopTime + (rewardCount - i) * 0.2f;
        cell.ClosesPanel = i == 0;
        cells.push_back(cell);
    }
    return cells;
}

bool ClosesAtOnce(int rewardCount)
{
    return rewardCount <= 0;
}

float CloseTime(int rewardCount)
{
    if (ClosesAtOnce(rewardCount)) return 0;
    return Plan(rewardCount).front().RiseAt + RiseTime;
}

} // namespace Orvik::Level::RewardListLayout
