// BoomBox: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BoomBoxView.h"

namespace Orvik::Match
{

using namespace KindParts;

// Near-miss counting and plane aim both read the Blocker part, but only BlockerUnit needs a level
// of at least 1; BlockerAimed accepts the piece at whatever level it has. The single aim row runs
// from level 1 to AimWeight::Top, so level 0 has no weight here.
const BlockerKindRules BlockerKinds::BoomBox{.destroy = CK::DestroyBoomBoxCommand,
                                             .hit = HitWay::LosesALevelAtOnce,
                                             .nearMissUnits = BlockerUnit,
                                             .nearMissLevel = BlockerLevel,
                                             .planeTarget = BlockerAimed,
                                             .levelPart = LP::Blocker,
                                             .aim = {From(1, P::A5)},
                                             .assets =
                                                 Assets({"BoomBox/boombox2"}, EffigyAnim(), {"BlockerBoomBox"},
                                                        Fs({"Effect_baozhaxiangzi_yan", "Effect_baomihua_posui"}))};

// Drawn yields null for an item without the Blocker part, so callers must expect no view.
const BlockerKindView BlockerKindViews::BoomBox{Drawn<Blocker, BoomBoxView>};

} // namespace Orvik::Match
