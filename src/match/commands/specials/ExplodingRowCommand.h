#pragma once
// The row special: strikes outward from its cell, one step every 3 frames; every
// destroy of the row ends on the same frame. Exploding list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingRowCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingRowCommand)
public:
    explicit ExplodingRowCommand(int itemIndex1);

    // The cells of the row through cell, outward: left (toward column 0) and right.
    static void RowCells(int cell, std::vector<int>& left, std::vector<int>& right);

    int itemIndex1 = -1;
    std::vector<int> rightItemList;
    std::vector<int> leftItemList;
    int maxDelay = 0;
    int time = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
