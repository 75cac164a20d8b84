#pragma once
// A plate that landed on water: its fall, then its flight to the plate goal; the cell
// is emptied in its last frame. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class DestroyPlateCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyPlateCommand)
public:
    explicit DestroyPlateCommand(int index);

    int front = 0; // handle of the flying plate sprite
    int delay = 3;
    bool m_Collected = false; // the goal and the cell were settled once
protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
