/*
 * Expands the shared method list into a name-to-rule map on the first call, so a method added
 * there with an existing rule needs no change here.
 */
#include "gameserver/ServerRule.h"

#include "net/protocol/ProtocolMethodList.h"

#include <map>

namespace Orvik::GameServer
{
ServerRule ServerRuleOf(std::string_view method)
{
#define ORVIK_SERVER_RULE(Op, name, type, trait, Handler, Rule) {name, ServerRule::Rule},
    static const std::map<std::string_view, ServerRule> rules = {ORVIK_PROTOCOL_METHODS(ORVIK_SERVER_RULE)};
#undef ORVIK_SERVER_RULE
    const auto it = rules.find(method);
    return it != rules.end() ? it->second : ServerRule::NoServerRule;
}
} // namespace Orvik::GameServer
