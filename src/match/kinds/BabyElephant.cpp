// BabyElephant: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerBabyElephantView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
int BabyElephantLevel(BoardContext& context, int cell)
{
    const Match::Level* l = context.GetItem(cell)->GetComponent<Match::Level>();
    return (l && l->ItemLevel >= 1) ? 1 : 0;
}

// the elephant is aimed at only on its last level
bool BabyElephantAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    const Match::Level* l = item.GetComponent<Match::Level>();
    return l && l->ItemLevel <= 1 && item.ItemType() == piece;
}
} // namespace

const BlockerKindRules BlockerKinds::BabyElephant{
    .destroy = CK::DestroyBabyElephantCommand,
    .hit = HitWay::Own,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = BabyElephantLevel,
    .planeTarget = BabyElephantAimed,
    .countedByFlight = true,
    .levelPart = LP::Level,
    .aim = {At(1, P::A9)},
    .assets = Assets({"BabyElephant1", "BabyElephant2"}, {}, {"BabyElephant", "ElephantFly"}, {})};

const BlockerKindView BlockerKindViews::BabyElephant{DrawnOnBoard<L, BlockerBabyElephantView>};

} // namespace Orvik::Match
