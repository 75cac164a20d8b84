// ButterflyLightBox: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerButterflyLightBoxView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// Level is not tested here, so a box at level 0 is still added as a unit, and LightBoxLevel then
// gives 0 for it.
void LightBoxUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == ItemType::ButterflyLightBox && item.HasComponent<ThreeMult3Blocker>()) units.push_back(cell);
}

// A missing part and a level of zero or below both come back as 0, so callers never see a negative
// count.
int LightBoxLevel(BoardContext& context, int cell)
{
    const ThreeMult3Blocker* box = context.GetItem(cell)->GetComponent<ThreeMult3Blocker>();
    return (box && box->ItemLevel > 0) ? box->ItemLevel : 0;
}

bool LightBoxAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<ThreeMult3Blocker>() && item.ItemType() == piece;
}

// Matches the cells that carry the second item type of the box; LightBoxUnit skips them, so they
// add no units of their own.
bool OtherLightBoxCell(const ItemData& item)
{
    return item.ItemType() == ItemType::OtherButterflyLightBox && item.HasComponent<ThreeMult3Blocker>();
}
} // namespace

const BlockerKindRules BlockerKinds::ButterflyLightBox{
    .destroy = CK::DestroyLightBoxCommand,
    .hit = HitWay::Own,
    .nearMissUnits = LightBoxUnit,
    .nearMissLevel = LightBoxLevel,
    .planeTarget = LightBoxAimed,
    .otherCell = OtherLightBoxCell,
    .countedByFlight = true,
    .assets = Assets({}, {}, {"ButterflyLightBox"}, Fs({"Effect_ButterflyBox_Destroy"}))};

// DrawnOnBoard hands the view the context pointer as the caller gave it, null included.
const BlockerKindView BlockerKindViews::ButterflyLightBox{
    DrawnOnBoard<ThreeMult3Blocker, BlockerButterflyLightBoxView>};

} // namespace Orvik::Match
