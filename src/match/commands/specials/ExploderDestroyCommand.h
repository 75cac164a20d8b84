#pragma once
// Removes a special piece that is going off; counts it toward its goal at the end.
// Destroy list (queued through ExplodingSystem::TryExplodeExploder).

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class ExploderDestroyCommand final : public CommandBase
{
    ORVIK_COMMAND(ExploderDestroyCommand)
public:
    ExploderDestroyCommand(int index, int itemDuration, int delay, bool isShake);

    float animTime = 0.0f;
    int delayTime = 0;
    bool hasDestroyed = false;
    int itemDelay = -1;
    bool isShake = false;
    // False when the special has already left its cell and another piece has fallen in:
    // the end then leaves that piece (and its picture) alone.
    bool ownsCell = true;
    bool startedAsSpecial = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
