// OtherShovel: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::OtherShovel{.destroy = CK::ExplodingShovelCommand, .hit = HitWay::Own};

const BlockerKindView BlockerKindViews::OtherShovel{nullptr, ItemType::Shovel};

} // namespace Orvik::Match
