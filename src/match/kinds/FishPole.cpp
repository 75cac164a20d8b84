// FishPole: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerFishPoleView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// The last counted level is 2: a pole at level 3 gives 3, at level 2 gives 2, and at level 1 gives
// 0. FishPoleOther cells give 0 too, so a pole is not counted again through them.
int PoleLevel(const ItemData& item)
{
    if (const FishPole* pole = item.GetComponent<FishPole>();
        pole && pole->Level > 1 && item.ItemType() != ItemType::FishPoleOther)
        return pole->Level;
    return 0;
}

void FishPoleUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (PoleLevel(ItemAt(context, cell)) > 0) units.push_back(cell);
}

int FishPoleLevel(BoardContext& context, int cell)
{
    return PoleLevel(*context.GetItem(cell));
}
} // namespace

// nearMissOneHitLevel is 2 because PoleLevel never returns 1; the lowest level it reports is 2.
const BlockerKindRules BlockerKinds::FishPole{
    .destroy = CK::DestroyFishPoleCommond,
    .hit = HitWay::Own,
    .nearMissUnits = FishPoleUnit,
    .nearMissLevel = FishPoleLevel,
    .nearMissOneHitLevel = 2,
    .planeTarget = PieceAimed,
    .countedByFlight = true,
    .assets =
        Assets({"fishPole"}, {}, {"FishPole_fish_collect", "FishPole_YG_XZ", "FishPole_YG_XZF", "gan_g", "gan_gd"},
               Fs({"Effect_yugan_posui"}))};

// Always checks for no part, so a view is built even for a pole that PoleLevel counts as 0.
const BlockerKindView BlockerKindViews::FishPole{Always<BlockerFishPoleView>};

} // namespace Orvik::Match
