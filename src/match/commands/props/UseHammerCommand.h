#pragma once
// The hammer prop: its animation, then one strike on the chosen cell in its last frame.
// Using-prop list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class UseHammerCommand final : public CommandBase
{
    ORVIK_COMMAND(UseHammerCommand)
public:
    explicit UseHammerCommand(int itemIndex);

    bool hasPlay = false;
    bool hasSwap = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
