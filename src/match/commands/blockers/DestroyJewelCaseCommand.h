#pragma once
// A hit on a jewel case; its goal drops at the end. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyJewelCaseCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyJewelCaseCommand)
public:
    DestroyJewelCaseCommand(int index, int matchCount, int originLevel, int duration);

    int matchCount = 0;
    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
