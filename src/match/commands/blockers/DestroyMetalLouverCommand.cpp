/*
 * Binds the shared floor hit to the metal louver goal and overrides none of its steps.
 */
#include "match/commands/blockers/DestroyMetalLouverCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyMetalLouverCommand::DestroyMetalLouverCommand(int index, int level)
    : FloorHitCommand(index, level, Constant::LevelTargetType::MetalLouver)
{
}

} // namespace Orvik::Match
