#pragma once
// A hit on a 2x2 candle holder lights one candle; the hit that lights the last one
// starts the blast. Exploding list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class DestroyCandleHolderCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyCandleHolderCommand)
public:
    DestroyCandleHolderCommand(int index, int matchCount, int originLevel, Constant::BoardColorType colorType,
                               int duration);

    int matchCount = 0;
    int originLevel = 0;
    Constant::BoardColorType _colorType = Constant::BoardColorType::Random;
    CommandPtr bombCommand;
    bool isEnd = false;
    bool isEndView = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
