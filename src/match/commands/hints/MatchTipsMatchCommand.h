#pragma once
// Hint of a swap that makes a match: the piece to move nudges toward its destination,
// the pieces of the match glow, and a frame marks the shape of a special-making match.
// 200 frames unless the hints are stopped. Match-other list; no model change.

#include "match/commands/CommandBase.h"
#include "match/model/rules/SwapTipsLogic.h"

#include <vector>

namespace Orvik::Match
{

class MatchTipsMatchCommand final : public CommandBase
{
    ORVIK_COMMAND(MatchTipsMatchCommand)
public:
    MatchTipsMatchCommand(int itemIndex1, int itemIndex2, SwapTipsLogic::TipsPriority priority,
                          SwapTipsLogic::TipsDir dir, std::vector<int> cells);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    std::vector<int> itemIdxList;
    SwapTipsLogic::TipsDir tipsDir = SwapTipsLogic::TipsDir::None;
    SwapTipsLogic::TipsPriority tipsPriority = SwapTipsLogic::TipsPriority::ThreeMatch;
    std::vector<int> particleGoList;
    // itemIndex (inherited): the cell of the piece to move, -1 until Start finds it.
    int realItemIdx = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void PlayAnim();
    void StopAll(BoardContext& context, IBoardView* contextView);
};

} // namespace Orvik::Match
