// BlackBag: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerBlackBagView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::BlackBag{
    .destroy = CK::DestroyBlockerBlackBagCommand,
    .hit = HitWay::Own,
    .levelPart = LP::Blocker,
    .aim = {Between(1, 2, P::A23), From(3, P::A9)},
    .assets = Assets({}, {}, {"BlackBagAfter", "BlackBagFront"},
                     Fs({"Effect_heipibao_light_01", "Effect_heipibao_light_02", "Effect_heipibao_tuowei"}))};

const BlockerKindView BlockerKindViews::BlackBag{Drawn<Blocker, BlockerBlackBagView>};

} // namespace Orvik::Match
