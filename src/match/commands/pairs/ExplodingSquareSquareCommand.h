#pragma once
// Square swapped with square: the 9 by 9 area around the second cell, all at once in
// its second frame. No countdown. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/model/Int2.h"

namespace Orvik::Match
{

class ExplodingSquareSquareCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingSquareSquareCommand)
public:
    ExplodingSquareSquareCommand(int itemIndex1, int itemIndex2);

    static void PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1, const Int2& coord2);

    int itemIndex1 = -1;
    int itemIndex2 = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
