#pragma once
// Moves two pieces back after a swap that made nothing; reports Rollback next frame.
// Swapping list.

#include "match/commands/CommandBase.h"
#include "match/model/Int2.h"

namespace Orvik::Match
{

class SwapRollbackCommand final : public CommandBase
{
    ORVIK_COMMAND(SwapRollbackCommand)
public:
    SwapRollbackCommand(const Int2* coord1, const Int2* coord2);

    const Int2* coord1 = nullptr;
    const Int2* coord2 = nullptr;
    float _animTime = 11.0f;
    int _frameCount = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
