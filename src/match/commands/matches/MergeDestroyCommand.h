#pragma once
// Removes one piece of a special-forming match by flying it into the merge cell.
// Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class MergeDestroyCommand final : public CommandBase
{
    ORVIK_COMMAND(MergeDestroyCommand)
public:
    MergeDestroyCommand(int index, int targetIndex);

    int exploderIndex = -1;
    float animTime = GetAnimationTime(10);
    int count = 0;
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
