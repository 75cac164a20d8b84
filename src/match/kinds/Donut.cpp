// Donut: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerDonutView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// The piece argument is ignored: having a GroupBlocker with a level above 0 is what makes a cell a
// unit.
void DonutUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (const GroupBlocker* g = ItemAt(context, cell).GetComponent<GroupBlocker>(); g && g->Level > 0)
        units.push_back(cell);
}

int DonutLevel(BoardContext& context, int cell)
{
    const GroupBlocker* g = context.GetItem(cell)->GetComponent<GroupBlocker>();
    return (g && g->Level > 0) ? g->Level : 0;
}

// Stricter than DonutUnit, as the item type must also equal the goal's piece. A donut at level 0
// is neither a unit nor a target.
bool DonutAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    const GroupBlocker* g = item.GetComponent<GroupBlocker>();
    return g && g->Level >= 1 && item.ItemType() == piece;
}
} // namespace

const BlockerKindRules BlockerKinds::Donut{
    .destroy = CK::DestroyDonutCommand,
    .hit = HitWay::Own,
    .nearMissUnits = DonutUnit,
    .nearMissLevel = DonutLevel,
    .planeTarget = DonutAimed,
    .countedByFlight = true,
    .assets = Assets({"donut"}, {"Donut/sway", "Donut/donutHit"}, {}, Fs({"Effect_tiantianquan_panzi"}),
                     {{"Sprites/Atlas/atlas_Donut", Masked("donut_", "Donut/")}})};

// The view needs the same GroupBlocker part that the three functions above read; without it Drawn
// returns null.
const BlockerKindView BlockerKindViews::Donut{Drawn<GroupBlocker, BlockerDonutView>};

} // namespace Orvik::Match
