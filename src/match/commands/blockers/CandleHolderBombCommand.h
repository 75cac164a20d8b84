#pragma once
// The blast of a completed candle holder: after 68 frames every tile of the board is
// struck, one distance ring per frame from the holder. Exploding list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class CandleHolderBombCommand final : public CommandBase
{
    ORVIK_COMMAND(CandleHolderBombCommand)
public:
    explicit CandleHolderBombCommand(int itemIndex1);

    void CheckPlaneTargetItem(BoardContext& board);

    OrderedDictionary<int, std::vector<int>> dic; // distance -> cells
    int count = 0;
    int itemIndex1 = -1;
    bool IsEnd = false;
    bool IsPlay = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
