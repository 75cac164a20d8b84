// Ore: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerOreView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Ore{
    .destroy = CK::DestroyCanFallingBlockerCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = LevelledLevel,
    .planeTarget = LevelledAimed,
    .countedByFlight = true,
    .levelPart = LP::Level,
    .aim = {At(1, P::A17), At(2, P::A1)},
    .assets = Assets({"ore_1"}, {}, {"Ore", "OreFly"}, Fs({"Effect_kuangshi_posui", "Effect_kuangshi_tuowei"}))};

const BlockerKindView BlockerKindViews::Ore{Drawn<L, BlockerOreView>};

} // namespace Orvik::Match
