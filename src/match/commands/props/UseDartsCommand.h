#pragma once
// The darts prop: its animation, then hands the chosen row to the darts sequence
// (PropRemoveBlockerEventArgs) in its last frame. Using-prop list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class UseDartsCommand final : public CommandBase
{
    ORVIK_COMMAND(UseDartsCommand)
public:
    explicit UseDartsCommand(int itemIndex);

    bool hasPlay = false;
    int aniIndex = -1;
    std::vector<int> removeList;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
