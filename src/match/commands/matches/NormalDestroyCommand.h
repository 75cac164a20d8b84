#pragma once
// Removes a matched or hit piece with its destroy animation; empties the cell in its
// End step. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class NormalDestroyCommand final : public CommandBase
{
    ORVIK_COMMAND(NormalDestroyCommand)
public:
    // itemDuration -1: 10 frames; delay -1: the animation starts at once.
    NormalDestroyCommand(int index, int itemDuration, int delay, bool chessChangeScale);

    float animTime = GetAnimationTime(10);
    int delayTime = 0;
    bool hasDestroyed = false;
    int itemDelay = -1;
    bool isAlreadyReduce = false;
    bool chessChangeScale = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
