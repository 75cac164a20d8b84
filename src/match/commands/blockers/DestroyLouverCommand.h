#pragma once
// A hit on a louver (floor, top layer). Destroy list.

#include "match/commands/blockers/FloorHitCommand.h"

namespace Orvik::Match
{

class DestroyLouverCommand final : public FloorHitCommand
{
    ORVIK_COMMAND(DestroyLouverCommand)
public:
    DestroyLouverCommand(int index, int originLevel);
};

} // namespace Orvik::Match
