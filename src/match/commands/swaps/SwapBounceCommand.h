#pragma once
// The refusal of a swap that was not allowed: a short bounce toward the neighbour;
// reports BounceComplete next frame. Swapping list.

#include "match/commands/CommandBase.h"
#include "match/model/Int2.h"

namespace Orvik::Match
{

class SwapBounceCommand final : public CommandBase
{
    ORVIK_COMMAND(SwapBounceCommand)
public:
    SwapBounceCommand(const Int2* coord1, const Int2* coord2);

    const Int2* coord1 = nullptr;
    const Int2* coord2 = nullptr;
    float animTime = 12.0f / 60.0f;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
