#pragma once
// Rule systems the board context calls back into (falling geometry, producers, the
// homing priority table, the chain hit). They are written in match/model/rules, which
// fills this table (see the rules' own header); a missing hook makes the call a no-op
// with a neutral answer, so the context stays usable alone in tests.

#include "match/model/Int2.h"

#include <functional>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

struct BoardRuleHooks
{
    // FallingSystem.BuildFallingHelpData
    std::function<void(BoardContext&)> BuildFallingHelpData;
    // FallingSystem's step of the board's falling steps: how many were stepped.
    std::function<int(BoardContext&)> RunFallingSteps;
    // FallingSystem.GetFallingColumnByPos: false when the cell is in no column; else the
    // column's first cell and its length.
    std::function<bool(BoardContext&, int index, Int2& startCoord, int& length)> GetFallingColumnByPos;
    // TargetItemPriority.GetMaxPriorityTarget
    std::function<int(BoardContext&, int targetIndex)> GetMaxPriorityTarget;
    // ProducerLogic.CanFallingItem
    std::function<bool(BoardContext&, int index, const ItemData& piece)> CanFallingItem;
    // ProducerLogic.ProductItem
    std::function<void(BoardContext&, int row, int col)> ProductItem;
    // MatchCoverLogic.ClearBlockerChain
    std::function<void(BoardContext&, int itemIndex, bool shovelDestroy)> ClearBlockerChain;
};

} // namespace Orvik::Match
