#pragma once
// The fist prop: strikes the chosen column bottom-up, one cell per frame, then its
// animation. Using-prop list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class UseFistCommand final : public CommandBase
{
    ORVIK_COMMAND(UseFistCommand)
public:
    explicit UseFistCommand(int itemIndex);

    bool hasPlay = false;
    std::vector<ItemData*> colList;
    int aniIndex = -1;
    int offsetIndex = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
