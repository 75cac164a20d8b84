// DoubleConch: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerDoubleConch.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// Units are found by the DCreateBlocker part alone, without comparing the item type, and each cell
// with a level above 0 is added.
void DoubleConchUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (const DCreateBlocker* d = ItemAt(context, cell).GetComponent<DCreateBlocker>(); d && d->ItemLevel > 0)
        units.push_back(cell);
}

int DoubleConchLevel(BoardContext& context, int cell)
{
    const DCreateBlocker* d = context.GetItem(cell)->GetComponent<DCreateBlocker>();
    return (d && d->ItemLevel >= 1) ? d->ItemLevel : 0;
}
} // namespace

// PieceAimed looks only at the item type, so a piece with no levels left still passes as a plane
// target though DoubleConchUnit leaves it out. The assets include the Conch sprite and its
// breaking effect alongside this kind's own.
const BlockerKindRules BlockerKinds::DoubleConch{
    .destroy = CK::DestroyCanFallingBlockerCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = DoubleConchUnit,
    .nearMissLevel = DoubleConchLevel,
    .planeTarget = PieceAimed,
    .assets = Assets({"doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"}, {"DoubleConch"},
                     {F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui"})};

const BlockerKindView BlockerKindViews::DoubleConch{Drawn<DCreateBlocker, BlockerDoubleConch>};

} // namespace Orvik::Match
