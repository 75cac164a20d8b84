#pragma once
// A hit on a 2x2 oven; a finished one flies a chicken to the oven goal. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class DestroyOvenCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyOvenCommand)
public:
    DestroyOvenCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;
    int delayFrame = 1;
    int obj = 0; // handle of the flying sprite
protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
