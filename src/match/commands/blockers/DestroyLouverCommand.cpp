/*
 * Binds the shared floor hit to the louver goal and overrides none of its steps.
 */
#include "match/commands/blockers/DestroyLouverCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

DestroyLouverCommand::DestroyLouverCommand(int index, int level)
    : FloorHitCommand(index, level, Constant::LevelTargetType::Louver)
{
}

} // namespace Orvik::Match
