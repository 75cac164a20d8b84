// LuckyEgg: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerLuckyEggView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::LuckyEgg{.destroy = CK::DestroyLuckyEggCommond,
                                              .hit = HitWay::Own,
                                              .levelPart = LP::Level,
                                              .aim = {AnyLevel(P::A18)},
                                              .assets = Assets({"LuckyEgg_1", "LuckyEgg_2", "LuckyEgg_3"},
                                                               {"LuckyEgg/LuckyEgg", "Effigy/EffigyAnim"}, {"LuckyEgg"},
                                                               AllF(Numbered("Effec_caidan_posui_", 1, 3, 2)))};

const BlockerKindView BlockerKindViews::LuckyEgg{Drawn<L, BlockerLuckyEggView>};

} // namespace Orvik::Match
