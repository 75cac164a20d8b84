#pragma once
// What the prop commands tell the level session, through the makers it installed in
// SessionEventSource (nothing is published without them): the prop's animation has
// started, the prop was used, and the use for the tracking log.

#include "config/Constant.h"

namespace Orvik::Match
{

class BoardContext;

namespace PropUse
{
void PublishComplete(BoardContext& context, Constant::PropType prop);
void PublishSuccess(BoardContext& context);
// type: 1 hammer, 2 darts, 3 fist.
void Track(int type, int cell);
} // namespace PropUse

} // namespace Orvik::Match
