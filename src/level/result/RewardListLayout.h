#pragma once
// Where the cells of the purchase reward list stand and when they move. Three rewards stand in
// a row, the first in the middle, their labels on one line; every further three stand a row
// higher. An empty list closes the panel at once, as
// a missing one does: the panel has no button and would otherwise stay over the level.

#include <array>
#include <vector>

namespace Orvik::Level::RewardListLayout
{

struct CellPlan
{
    std::array<float, 3> Position{}; // local position under FlyRoot
    float PopDelay = 0;              // wait before the pop-up, i x 0.1 s
    float RiseAt = 0;                // from the sequence start
    bool ClosesPanel = false;        // the first cell's end closes the panel
};

std::vector<CellPlan> Plan(int rewardCount);
// The height under FlyRoot of the cells' middles in a row, from 0 for the first.
float RowY(int row);
bool ClosesAtOnce(int rewardCount);
// Seconds from the sequences' start until the panel closes (0 when it closes at once).
float CloseTime(int rewardCount);

} // namespace Orvik::Level::RewardListLayout
