#pragma once
// A hit on a 2x2 plate maker; its last level throws 3 plates onto cells chosen by
// priority group and seeded draw, and plates that cannot be placed count at once.
// Destroy list.

#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

#include <vector>

namespace Orvik::Match
{

class DestroyPlateMakerCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyPlateMakerCommand)
public:
    DestroyPlateMakerCommand(int index, int matchCount, int originLevel, int duration);

    int CalculateDuration(BoardContext& context, int cell) const;

    int matchCount = 0;
    int originLevel = 0;
    int delayFrame = 2;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    bool Finished() const { return originLevel - matchCount < 1; }
    Vector3 LaunchPoint() const;
    std::vector<int> InitRandomBlockerMouth(BoardContext& context);
    int CreatRandomBlocker(BoardContext& context, const std::vector<int>& cells);
    void Throw(BoardContext& context);
    bool m_Thrown = false;
};

} // namespace Orvik::Match
