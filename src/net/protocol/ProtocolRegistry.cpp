/*
 * Implements the process-wide lookup from method name to record helpers, where the first
 * registration of a name wins.
 */
#include "net/protocol/ProtocolRegistry.h"

#include "platform/core/Log.h"

namespace Orvik
{
ProtocolRegistry& ProtocolRegistry::Instance()
{
    static ProtocolRegistry registry; // process lifetime; holds no resources
    return registry;
}

const ProtocolTypeHelpers* ProtocolRegistry::Find(std::string_view method) const
{
    auto it = m_Methods.find(method);
    return it == m_Methods.end() ? nullptr : &it->second;
}

bool ProtocolRegistry::Add(const std::string& method, const ProtocolTypeHelpers& helpers)
{
    // On a duplicate, emplace leaves the existing entry untouched, so the earlier record types
    // stay in force.
    if (!m_Methods.emplace(method, helpers).second)
    {
        Platform::Log::Error("ProtocolRegistry: method {0} is already registered", method);
        return false;
    }
    return true;
}
} // namespace Orvik
