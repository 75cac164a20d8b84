#pragma once
// A hit on a 3x3 butterfly light box (head cell top left); every hit lowers its goal.
// Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyLightBoxCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyLightBoxCommand)
public:
    DestroyLightBoxCommand(int index, int matchCount, int originLevel, int duration, CommandPtr explodeCommand);

    int matchCount = 0;
    int originLevel = 0;
    CommandPtr explodeCommand;

    void CleanOtherItemData(BoardContext& board);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
