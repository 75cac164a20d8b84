// MailBox: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerMailBoxView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::MailBox{.destroy = CK::DestroyMailBoxCommand,
                                             .hit = HitWay::Own,
                                             .nearMissUnits = CounterUnit<Match::MailBox>,
                                             .nearMissLevel = OneHit,
                                             .planeTarget = CounterAimed<Match::MailBox>,
                                             .countedByFlight = true,
                                             .assets = Assets({"mailBox", "mailBox_Stop"}, {}, {"IceBox"}, {})};

const BlockerKindView BlockerKindViews::MailBox{Drawn<Blocker, BlockerMailBoxView>};

} // namespace Orvik::Match
