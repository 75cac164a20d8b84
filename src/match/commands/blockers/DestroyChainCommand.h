#pragma once
// A hit on the chain of a floor; no countdown, two frames. A chain that took the hit
// of a magnet keeps the piece under it on the board. Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyChainCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyChainCommand)
public:
    DestroyChainCommand(int index, int matchCount, bool shovelDestroy, CommandPtr explodeCmd);

    int matchCount = 0;
    bool shovelDestroy = false;
    int originLevel = 0;
    CommandPtr explodeCmd;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    bool ByMagnet() const;
};

} // namespace Orvik::Match
