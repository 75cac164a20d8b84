// Oven: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerOvenView.h"

namespace Orvik::Match
{

using namespace KindParts;

// Level is read from the Blocker part: 1 gives weight A4, and 2 or more gives A6. The goal counts
// down when its flight lands, not on the hit. Sprite names are unpadded, oven_1 to oven_5, while
// the particles use two digits and a folder of their own name, as in
// Effect_kaoxiang_posui_01/Effect_kaoxiang_posui_01.
const BlockerKindRules BlockerKinds::Oven{.destroy = CK::DestroyOvenCommand,
                                          .hit = HitWay::Own,
                                          .nearMissUnits = BlockerUnit,
                                          .nearMissLevel = BigBlockerLevel,
                                          .planeTarget = BlockerAimed,
                                          .otherCell = OtherBlockerCell<ItemType::OtherOven>,
                                          .countedByFlight = true,
                                          .levelPart = LP::Blocker,
                                          .aim = {At(1, P::A4), From(2, P::A6)},
                                          .assets = Assets(Numbered("oven_", 1, 5), {"Oven/kaoxiang_Click"}, {"Oven"},
                                                           AllF(Numbered("Effect_kaoxiang_posui_", 1, 5, 2)))};

// Names the Blocker part, the same one levelPart reads above.
const BlockerKindView BlockerKindViews::Oven{Drawn<Blocker, BlockerOvenView>};

} // namespace Orvik::Match
