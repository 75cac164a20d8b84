// Conch: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerConchView.h"

namespace Orvik::Match
{

using namespace KindParts;

// LevelledUnit, LevelledLevel and LevelledAimed all read the Level part, which levelPart names as
// well, so these entries have to change together. AnyLevel spans Bottom to Top, giving the same
// weight whatever the level.
const BlockerKindRules BlockerKinds::Conch{.destroy = CK::DestroyCanFallingBlockerCommand,
                                           .hit = HitWay::Own,
                                           .destroyMayBeReplaced = true,
                                           .nearMissUnits = LevelledUnit,
                                           .nearMissLevel = LevelledLevel,
                                           .planeTarget = LevelledAimed,
                                           .levelPart = LP::Level,
                                           .aim = {AnyLevel(P::A16)},
                                           .assets =
                                               Assets({"Conch"}, {}, {"DoubleConch"}, {"Conch/Effect_hailuoke_posui"})};

// L is the alias for Match::Level, the same part the rules above read; a piece without it gets no
// view.
const BlockerKindView BlockerKindViews::Conch{Drawn<L, BlockerConchView>};

} // namespace Orvik::Match
