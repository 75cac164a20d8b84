#pragma once
// A hit on sand (floor, bottom layer). Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroySandCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroySandCommand)
public:
    DestroySandCommand(int index, int originLevel);

    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
