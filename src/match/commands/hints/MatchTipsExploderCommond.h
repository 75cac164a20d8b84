#pragma once
// Hint of a swap of two special pieces: both nudge toward each other inside a frame.
// 200 frames unless the hints are stopped. Match-other list; no model change.

#include "match/commands/CommandBase.h"
#include "match/model/rules/SwapTipsLogic.h"

#include <vector>

namespace Orvik::Match
{

class MatchTipsExploderCommond final : public CommandBase
{
    ORVIK_COMMAND(MatchTipsExploderCommond)
public:
    MatchTipsExploderCommond(int itemIndex1, int itemIndex2, SwapTipsLogic::TipsDir dir);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    SwapTipsLogic::TipsDir tipsDir1 = SwapTipsLogic::TipsDir::None;
    SwapTipsLogic::TipsDir tipsDir2 = SwapTipsLogic::TipsDir::None;
    std::vector<int> particleGoList;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void StopAll(IBoardView* contextView);
};

} // namespace Orvik::Match
