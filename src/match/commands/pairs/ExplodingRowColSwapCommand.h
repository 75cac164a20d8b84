#pragma once
// Row or column swapped with row or column: the full row and column through the second
// cell, at the single specials' pace. Exploding list.

#include "match/commands/specials/ColumnWaveCommand.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingRowColSwapCommand final : public ColumnWaveCommand
{
    ORVIK_COMMAND(ExplodingRowColSwapCommand)
public:
    ExplodingRowColSwapCommand(int itemIndex1, int itemIndex2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    std::vector<int> rowLeftList;
    std::vector<int> rowRightList;
    std::vector<int> colUpList;
    std::vector<int> colDownList;
    int maxDelay = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
