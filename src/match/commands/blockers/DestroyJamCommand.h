#pragma once
// A hit on one jar of a 2x2 jam; the hit that empties the last jar clears the jam.
// Every hit lowers the jam goal by one. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyJamCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyJamCommand)
public:
    // random: the jar the hit emptied; level: jars still full after the hit.
    DestroyJamCommand(int index, int random, int level, int duration);

    int random = 0;
    int level = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
