#pragma once
// A hit on a metal louver (floor, top layer). Destroy list.

#include "match/commands/blockers/FloorHitCommand.h"

namespace Orvik::Match
{

class DestroyMetalLouverCommand final : public FloorHitCommand
{
    ORVIK_COMMAND(DestroyMetalLouverCommand)
public:
    DestroyMetalLouverCommand(int index, int originLevel);
};

} // namespace Orvik::Match
