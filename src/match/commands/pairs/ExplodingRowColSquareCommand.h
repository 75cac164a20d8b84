#pragma once
// Row or column swapped with a square: three rows and three columns centred on the
// second cell, at the single specials' pace. Exploding list.

#include "match/commands/specials/ColumnWaveCommand.h"
#include "match/model/Int2.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingRowColSquareCommand final : public ColumnWaveCommand
{
    ORVIK_COMMAND(ExplodingRowColSquareCommand)
public:
    ExplodingRowColSquareCommand(int itemIndex1, int itemIndex2);

    static void PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1, const Int2& coord2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    std::vector<std::vector<int>> targetItems; // by step, cells in the order added
    std::vector<std::vector<int>> topList;
    std::vector<std::vector<int>> botList;
    int maxDelay = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
