#pragma once
// A hit on a blocker that falls like a piece (coconut, conch, double conch, ore, pony);
// a finished one lowers the goal it counts for. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyCanFallingBlockerCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyCanFallingBlockerCommand)
public:
    DestroyCanFallingBlockerCommand(int index, int matchCount, int originLevel, Constant::LevelTargetType targetType,
                                    int duration);

    int matchCount = 0;
    int originLevel = 0;
    Constant::LevelTargetType targetType = Constant::LevelTargetType::None;
    int flyOre = 0; // handle of the ore's flying sprite, 0 when none

    // The ore's goal object grows in before it flies.
    static constexpr float OreAppearSeconds = 0.3f;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
