// OtherButterflyLightBox: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::OtherButterflyLightBox{.destroy = CK::DestroyLightBoxCommand, .hit = HitWay::Own};

const BlockerKindView BlockerKindViews::OtherButterflyLightBox{nullptr, ItemType::ButterflyLightBox};

} // namespace Orvik::Match
