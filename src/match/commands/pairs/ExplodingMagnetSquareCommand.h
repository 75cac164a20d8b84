#pragma once
// Magnet swapped with a square: turns the pieces of one colour into squares, one every
// 6 frames, then blasts the 5 by 5 areas of all of them in one frame. Exploding list.

#include "match/commands/pairs/MagnetConvertCommand.h"

namespace Orvik::Match
{

class ExplodingMagnetSquareCommand final : public MagnetConvertCommand
{
    ORVIK_COMMAND(ExplodingMagnetSquareCommand)
public:
    ExplodingMagnetSquareCommand(int itemIndex1, int itemIndex2);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
    Constant::ExploderType ConvertedType(BoardContext&, int) override { return Constant::ExploderType::Square; }
};

} // namespace Orvik::Match
