#pragma once
// Where the cells of the purchase reward list stand and when they move. Three rewards make a
// triangle; every further three stand 120 higher. An empty list closes the panel at once, as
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
bool ClosesAtOnce(int rewardCount);
// Seconds from the sequences' start until the panel closes (0 when it closes at once).
float CloseTime(int rewardCount);

} // namespace Orvik::Level::RewardListLayout
