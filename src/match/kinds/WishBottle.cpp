// WishBottle: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerWishBottle.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::WishBottle{
    .destroy = CK::DestroyWishBottleCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = PieceAimed,
    .levelPart = LP::Blocker,
    .aim = {AnyLevel(P::A21)},
    .assets =
        Assets({"wishBottle", "doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"}, {"wishBottle", "DoubleConch"},
               {F("Effect_xuyuanping_shazi"), F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui",
                F("Effect_hailuo_tuowei"), F("Effect_hailuo_light")})};

const BlockerKindView BlockerKindViews::WishBottle{Drawn<Blocker, BlockerWishBottle>};

} // namespace Orvik::Match
