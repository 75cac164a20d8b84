#pragma once
// A hit on a butterfly balloon; a finished one blows up the balloons joined to it by
// lines (each through its own hit, so the chain goes on). Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyButterflyCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyButterflyCommand)
public:
    DestroyButterflyCommand(int index, int matchCount, int originLevel);

    int matchCount = 0;
    int originLevel = 0;

    bool HaveDestroyGroupItem(BoardContext& board) const;
    void DestroyGroup(BoardContext& board);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
