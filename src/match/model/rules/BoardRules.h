#pragma once
// The table of rule systems the board context calls back into; the level session and
// the test fixtures hand it to the board (BoardServices::rules).

#include "match/model/BoardRuleHooks.h"

namespace Orvik::Match::Rules
{

const BoardRuleHooks& BoardHooks();

} // namespace Orvik::Match::Rules
