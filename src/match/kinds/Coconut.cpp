// Coconut: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerCoconutView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Coconut{
    .destroy = CK::DestroyCanFallingBlockerCommand,
    .hit = HitWay::LosesALevel,
    .destroyMayBeReplaced = true,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = LevelledLevel,
    .planeTarget = LevelledAimed,
    .levelPart = LP::Level,
    .aim = {AnyLevel(P::A17)},
    .assets = Assets({"coconut_01", "coconut_02"}, {}, {"Coconut"},
                     {"Coconut/Effect_yezi_posui_01", "Coconut/Effect_yezi_posui_02"})};

const BlockerKindView BlockerKindViews::Coconut{Drawn<L, BlockerCoconutView>};

} // namespace Orvik::Match
