#pragma once
// The square special: the 5 by 5 area around its cell, all at once in its third frame.
// Exploding list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class ExplodingSquareCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingSquareCommand)
public:
    explicit ExplodingSquareCommand(int itemIndex1);

    int itemIndex1 = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
