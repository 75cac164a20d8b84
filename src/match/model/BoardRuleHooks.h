#pragma once
// Rule systems the board context calls back into (falling geometry, producers, the
// homing priority table, the chain hit). They are written in match/model/rules, which
// fills this table (see the rules' own header); a missing hook makes the call a no-op
// with a neutral answer, so the context stays usable alone in tests.

#include "match/model/Int2.h"
#include "platform/core/SeamAudit.h"

#include <functional>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

#define BOARD_RULE_HOOKS(X)                                                                                            \
    X(BuildFallingHelpData, void(BoardContext&)) /* FallingSystem.BuildFallingHelpData */                              \
    X(RunFallingSteps,                                                                                                 \
      int(BoardContext&)) /* FallingSystem's step of the board's falling steps: how many were stepped. */              \
    X(GetFallingColumnByPos, bool(BoardContext&, int index, Int2& startCoord,                                          \
                                  int& length)) /* FallingSystem.GetFallingColumnByPos: false when the cell is in no   \
                                                   column; else the column's first cell and its length. */             \
    X(GetMaxPriorityTarget, int(BoardContext&, int targetIndex)) /* TargetItemPriority.GetMaxPriorityTarget */         \
    X(CanFallingItem, bool(BoardContext&, int index, const ItemData& piece))     /* ProducerLogic.CanFallingItem */    \
    X(ProductItem, void(BoardContext&, int row, int col))                        /* ProducerLogic.ProductItem */       \
    X(ClearBlockerChain, void(BoardContext&, int itemIndex, bool shovelDestroy)) /* MatchCoverLogic.ClearBlockerChain  \
                                                                                  */

struct BoardRuleHooks
{
    SEAM_TABLE(BoardRuleHooks, BOARD_RULE_HOOKS)
};

} // namespace Orvik::Match
