// JewelCase: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerJewelCaseView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::JewelCase{
    .destroy = CK::DestroyJewelCaseCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = LevelledLevel,
    .planeTarget = PieceAimed,
    .countedByFlight = true,
    .levelPart = LP::Level,
    .aim = {AnyLevel(P::A22)},
    .assets = Assets({}, {"Common/CommonAnim"}, {"JewelCase"}, Fs({"Effect_shoushihe_posui"}))};

const BlockerKindView BlockerKindViews::JewelCase{DrawnOnBoard<L, BlockerJewelCaseView>};

} // namespace Orvik::Match
