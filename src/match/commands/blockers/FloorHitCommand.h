#pragma once
// What the hits on a floor layer share (grass, sand, louver, metal louver): a one-frame
// countdown, the goal lowered by the hit that clears the last layer, and the top layer's
// hit view. Each kind adds what its Start and End do beyond that. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class FloorHitCommand : public CommandBase
{
public:
    int originLevel = 0;

    // The hit clears the layer's last level.
    bool IsLastLayer() const { return originLevel - 1 < 1; }

protected:
    FloorHitCommand(int index, int originLevel, Constant::LevelTargetType goal);

    void RunningLogic(BoardContext& context) final;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

    // Right after the step to Running / to Destroy was asked for.
    virtual void OnStart(BoardContext& context) { LowerGoal(context); }
    virtual void OnEnd(BoardContext& context) {}
    void LowerGoal(BoardContext& context) const;

private:
    Constant::LevelTargetType m_Goal;
};

} // namespace Orvik::Match
