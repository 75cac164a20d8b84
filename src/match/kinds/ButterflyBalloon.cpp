// ButterflyBalloon: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerButterflyView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// balloons joined by lines count once per group, by its first cell
void ButterflyBalloonUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    // Both the type and the Blocker part are tested before the group search, so another piece on a
    // listed cell adds no unit.
    if (item.ItemType() != ItemType::ButterflyBalloon || !item.HasComponent<Blocker>()) return;
    // The groups are requested only while the list is empty; a list that already has entries is
    // used as it stands.
    if (context.FuuuButterFlyGroupList.empty()) context.GetAllButterFlyList();
    for (const auto& group : context.FuuuButterFlyGroupList)
        if (!group.empty() && Has(group, cell))
        {
            // With a group of cells 4, 5 and 9, whichever is visited first adds 4, and the other
            // two find it already in units.
            if (!Has(units, group.front())) units.push_back(group.front());
            break;
        }
}

// The answer is 1 or 0, not a count of hits: a group at levels 3, 1, 2 gives 1, while 3, 2, 2
// gives 0. A cell whose own level is below 1 gives 0 before its group is looked at.
int ButterflyBalloonLevel(BoardContext& context, int cell)
{
    const Blocker* blocker = context.GetItem(cell)->GetComponent<Blocker>();
    if (blocker == nullptr || blocker->Level < 1) return 0;
    if (context.FuuuButterFlyGroupList.empty()) context.GetAllButterFlyList();
    for (const auto& group : context.FuuuButterFlyGroupList)
    {
        if (!Has(group, cell)) continue;
        for (int other : group)
        {
            const ItemData* item = context.GetItem(other);
            // A group can list a cell that is null or holds another piece, so each one is checked
            // again.
            if (item == nullptr || item->ItemType() != ItemType::ButterflyBalloon) continue;
            if (const Blocker* b = item->GetComponent<Blocker>(); b && b->Level == 1) return 1;
        }
        return 0;
    }
    return 0;
}
} // namespace

const BlockerKindRules BlockerKinds::ButterflyBalloon{
    .destroy = CK::DestroyButterflyCommand,
    .hit = HitWay::Own,
    .nearMissUnits = ButterflyBalloonUnit,
    .nearMissLevel = ButterflyBalloonLevel,
    .nearAtAnyCount = true,
    .planeTarget = BlockerAimed,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A14), At(2, P::A28), From(3, P::A25)},
    .assets = Assets({"butterflyBottom"}, {}, {"ButterflyBalloon"}, Fs({"Effect_hudieqiqiu_posui_01"}))};

const BlockerKindView BlockerKindViews::ButterflyBalloon{Drawn<Blocker, BlockerButterflyView>};

} // namespace Orvik::Match
