/*
 * Holds the one installed factory and routes the rules' requests for commands to it. The queue
 * functions build through Make and move the new command into one of the context's three lists, so
 * ownership passes to the board. A null from Make, whether no factory is installed or it does not
 * know the kind, leaves the lists untouched.
 */
#include "match/model/rules/RuleCommands.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match::RuleCommands
{
namespace
{
IRuleCommandFactory* s_Factory = nullptr; // not owning; see Install
}

void Install(IRuleCommandFactory* factory)
{
    s_Factory = factory;
}

IRuleCommandFactory* Installed()
{
    return s_Factory;
}

CommandPtr Make(BoardContext& context, CommandKind kind, const RuleCommandArgs& args)
{
    return s_Factory ? s_Factory->Create(context, kind, args) : nullptr;
}

bool QueueDestroy(BoardContext& context, CommandKind kind, const RuleCommandArgs& args)
{
    CommandPtr command = Make(context, kind, args);
    if (!command) return false;
    context.AddDestroyCommand(std::move(command));
    return true;
}

bool QueueExploding(BoardContext& context, CommandKind kind, const RuleCommandArgs& args)
{
    CommandPtr command = Make(context, kind, args);
    if (!command) return false;
    context.AddExplodingCommand(std::move(command));
    return true;
}

bool QueueMatchOther(BoardContext& context, CommandKind kind, const RuleCommandArgs& args)
{
    CommandPtr command = Make(context, kind, args);
    if (!command) return false;
    context.AddMatchOtherCommand(std::move(command));
    return true;
}

// Nothing is reported back, so a caller cannot tell whether a factory handled the swap.
void BombExploderSwap(BoardContext& context, Constant::ExploderType type, int index1, int index2)
{
    if (s_Factory) s_Factory->BombExploderSwap(context, type, index1, index2);
}

} // namespace Orvik::Match::RuleCommands
