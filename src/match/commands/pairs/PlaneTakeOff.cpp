/*
 * Hits the cross around the second swapped cell and then explodes the two swapped specials
 * themselves. The collection count is taken from the cross before the strikes can change it.
 */
#include "match/commands/pairs/PlaneTakeOff.h"

#include "match/commands/CommandBase.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/BoardContext.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

void PlaneTakeOff::HitCross(BoardContext& context, int itemIndex1, int itemIndex2, const IBoardCommand* reporter,
                            const char* reporterName)
{
    const int r = RowOf(itemIndex2), c = ColOf(itemIndex2);
    std::vector<int> cross;
    const int cells[5][2] = {{r - 1, c}, {r, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    // A second cell in row 0 gives row -1 here; the range test drops it before IsTileEnable is
    // asked.
    for (const auto& rc : cells)
        if (BoardContext::IsCoordInRange(rc[0], rc[1]) && context.IsTileEnable(rc[0], rc[1]))
            cross.push_back(IndexOf(rc[0], rc[1]));
    if (!cross.empty())
    {
        const int count = context.CheckActivityNeedChessType(cross);
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, count, -1, reporter,
                                                  reporterName ? reporterName : "");
        const CommandPtr bare = std::make_shared<CommandBase>();
        // The swapped cells count for the collection but are not struck here, so a pair lying side
        // by side leaves at most three neighbours.
        for (int cell : cross)
            if (cell != itemIndex1 && cell != itemIndex2)
                ExplodingSystem::TryExplodeItem(context, cell, nullptr, bare, 1, 0, -1);
    }
    // Both are marked before either explodes, so the first explosion already finds the other one
    // marked.
    for (int cell : {itemIndex1, itemIndex2})
        if (ItemData* item = context.GetItem(cell)) item->AddStatus(ItemStatusType::Destroy);
    ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
    ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
}

} // namespace Orvik::Match
