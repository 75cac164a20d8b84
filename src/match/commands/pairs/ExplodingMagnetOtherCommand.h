#pragma once
// Magnet swapped with a row, column or plane: turns the pieces of one colour into such
// specials, one every 6 frames, then sets them off one per frame, the last taken
// first and the partner last. Exploding list.

#include "match/commands/pairs/MagnetConvertCommand.h"

namespace Orvik::Match
{

class ExplodingMagnetOtherCommand final : public MagnetConvertCommand
{
    ORVIK_COMMAND(ExplodingMagnetOtherCommand)
public:
    ExplodingMagnetOtherCommand(int itemIndex1, int itemIndex2, Constant::ExploderType exploderType);

    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int endCounter = 0;
    int sum = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
    Constant::ExploderType ConvertedType(BoardContext& context, int cell) override;
};

} // namespace Orvik::Match
