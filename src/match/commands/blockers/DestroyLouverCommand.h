#pragma once
// A hit on a louver (floor, top layer). Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyLouverCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyLouverCommand)
public:
    DestroyLouverCommand(int index, int originLevel);

    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
