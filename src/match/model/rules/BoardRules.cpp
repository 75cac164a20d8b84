/*
 * Fills one table of callbacks through which the board context reaches the falling, target,
 * producer and cover rules; each entry only forwards the board it is given, so the table keeps no
 * board state and any number of boards can use it.
 */
#include "match/model/rules/BoardRules.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/FallingCommands.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/model/rules/ProducerLogic.h"
#include "match/model/rules/TargetItemPriority.h"

namespace Orvik::Match::Rules
{

const BoardRuleHooks& BoardHooks()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const BoardRuleHooks hooks = []
    {
        BoardRuleHooks h;
        h.BuildFallingHelpData = [](BoardContext& context) { FallingSystem::BuildFallingHelpData(context); };
        // The count returned includes the steps that ended during this run, since it is taken
        // before they are erased.
        h.RunFallingSteps = [](BoardContext& context) { return FallingSteps::Run(context); };
        h.GetFallingColumnByPos = [](BoardContext& context, int index, Int2& startCoord, int& length)
        {
            const FallingColumn* fc = FallingSystem::GetFallingColumnByPos(context, index);
            // Leaves startCoord and length unwritten, so they mean something only after a true
            // result.
            if (fc == nullptr) return false;
            startCoord.Set(fc->StartRow(), fc->Col());
            length = fc->Length();
            return true;
        };
        h.GetMaxPriorityTarget = [](BoardContext& context, int targetIndex)
        { return TargetItemPriority::GetMaxPriorityTarget(context, targetIndex); };
        h.CanFallingItem = [](BoardContext& context, int index, const ItemData& piece)
        { return ProducerLogic::CanFallingItem(context, index, piece); };
        h.ProductItem = [](BoardContext& context, int row, int col) { ProducerLogic::ProductItem(context, row, col); };
        h.ClearBlockerChain = [](BoardContext& context, int itemIndex, bool shovelDestroy)
        { MatchCoverLogic::ClearBlockerChain(context, itemIndex, shovelDestroy); };
        return h;
    }();
    return hooks;
}

} // namespace Orvik::Match::Rules
