// Pony: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerPonyView.h"

namespace Orvik::Match
{

using namespace KindParts;

// A replace may take the cell while the destroy command runs. Weights go by the Level part, so a
// piece without one adds none: level 1 gives A9, higher levels A12. countedByFlight stays false,
// so the goal counts down on the hit. The particle run expands to posui_01 through posui_03,
// matching three sprites.
const BlockerKindRules BlockerKinds::Pony{.destroy = CK::DestroyCanFallingBlockerCommand,
                                          .hit = HitWay::Own,
                                          .destroyMayBeReplaced = true,
                                          .nearMissUnits = LevelledUnit,
                                          .nearMissLevel = LevelledLevel,
                                          .planeTarget = LevelledAimed,
                                          .levelPart = LP::Level,
                                          .aim = {At(1, P::A9), From(2, P::A12)},
                                          .assets = Assets({"Pony_1", "Pony_2", "Pony_3"}, {}, {"Pony"},
                                                           AllF(Numbered("Effect_caihongxiaoma_posui_", 1, 3, 2)))};

const BlockerKindView BlockerKindViews::Pony{Drawn<L, BlockerPonyView>};

} // namespace Orvik::Match
