#pragma once
// A hit on a fishing pole: pulls its line one cell toward the pole and empties the
// last cell of the line; the pole goes with its last level. Destroy list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyFishPoleCommond final : public CommandBase
{
    ORVIK_COMMAND(DestroyFishPoleCommond)
public:
    DestroyFishPoleCommond(int fishPoleIndex, int otherFirstIndex, int otherEndIndex, int level,
                           std::vector<int> fishOtherList);

    int FishPoleIndex = -1;
    int OtherFirstIndex = -1;
    int OtherEndIndex = -1;
    int Level = 0;
    std::vector<int> FishOtherList;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
