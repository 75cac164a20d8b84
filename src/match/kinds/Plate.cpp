// Plate: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerPlateView.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
void PlateUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == ItemType::Plate && item.HasComponent<EmptyLevelBlocker>()) units.push_back(cell);
}

// a plate is as near as the plain pieces under it in its falling column
int PlateLevel(BoardContext& context, int cell)
{
    Int2 start;
    int length = 0;
    if (!SEAM(context.Rules(), GetFallingColumnByPos).Ready() ||
        !context.Rules().GetFallingColumnByPos(context, cell, start, length))
        return 0; // a plate outside every falling column is not near
    const int plateRow = RowOf(cell);
    const int col = ColOf(cell);
    const int lastRow = start.x + length - 1;
    for (int row = plateRow + 1; row <= lastRow; ++row)
    {
        const ItemData* below = context.GetItem(row, col);
        if (below == nullptr || below->ItemType() != ItemType::Base || !below->HasComponent<Color>()) return 0;
    }
    return std::max(0, lastRow - plateRow);
}
} // namespace

const BlockerKindRules BlockerKinds::Plate{.destroy = CK::DestroyPlateCommand,
                                           .hit = HitWay::Own,
                                           .nearMissUnits = PlateUnit,
                                           .nearMissLevel = PlateLevel,
                                           .planeTarget = PieceAimed,
                                           .countedByFlight = true,
                                           .assets = Assets({"plateChess"}, {}, {"Plate"}, {})};

const BlockerKindView BlockerKindViews::Plate{Always<BlockerPlateView>};

} // namespace Orvik::Match
