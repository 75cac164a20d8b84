// Box: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerBoxView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Box{
    .destroy = CK::DestroyBlockerBoxCommand,
    .hit = HitWay::LosesALevel,
    .destroyMayBeReplaced = true,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BlockerLevel,
    .planeTarget = BlockerAimed,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A5), From(2, P::A8)},
    .assets = Assets({}, EffigyAnim(), {"BlockerBox"}, AllF(Numbered("Effect_xiangzi_posui_", 1, 5, 2)),
                     {{"Sprites/Atlas/atlas_Box", Under(Numbered("box", 1, 5), "Box/")}})};

const BlockerKindView BlockerKindViews::Box{Drawn<Blocker, BlockerBoxView>};

} // namespace Orvik::Match
