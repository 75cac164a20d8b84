#include "level/result/RewardListLayout.h"

namespace Orvik::Level::RewardListLayout
{
namespace
{
constexpr float PopTime = 0.2333f + 3 * 0.1f; // scale to 1.2, then 0.9, 1.05 and rest
constexpr float RiseTime = 0.5f;
} // namespace

std::vector<CellPlan> Plan(int rewardCount)
{
    std::vector<CellPlan> cells;
    for (int i = 0; i < rewardCount; ++i)
    {
        CellPlan cell;
        const int c = i % 3;
        const float r = static_cast<float>(i / 3 + 1);
        // Column 1 stands at z 0 like the others; a z offset only changes the draw depth.
        if (c == 0)
            cell.Position = {0, 120 * r - 60, 0};
        else if (c == 1)
            cell.Position = {-60, 120 * r, 0};
        else
            cell.Position = {60, 120 * r, 0};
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
