// Chain: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Chain{
    .destroy = CK::DestroyChainCommand,
    .hit = HitWay::Own,
    .assets = Assets({"Chain1", "Chain2"}, {}, {"Chain"}, Fs({"Effect_suolian_posui"}))};

const BlockerKindView BlockerKindViews::Chain{nullptr, ItemType::None, true};

} // namespace Orvik::Match
