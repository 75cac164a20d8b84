// OtherCandleHolder: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::OtherCandleHolder{.destroy = CK::DestroyCandleHolderCommand, .hit = HitWay::Own};

const BlockerKindView BlockerKindViews::OtherCandleHolder{nullptr, ItemType::CandleHolder};

} // namespace Orvik::Match
