// Crab: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerCrabView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Crab{
    .destroy = CK::DestroyCrabCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BlockerLevel,
    .planeTarget = BlockerAimed,
    .countedByFlight = true,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A9), At(2, P::A5)},
    .assets = Assets({}, {}, {"BlockCrab"}, Fs({"Effect_pangxie_qipao", "Effect_pangxieshadongposui"}))};

const BlockerKindView BlockerKindViews::Crab{DrawnOnBoard<Blocker, BlockerCrabView>};

} // namespace Orvik::Match
