/*
 * Keeps one factory per action type in a map keyed by the type's integer value and runs it for
 * each new behaviour asked for.
 */
#include "cutscene/runner/BehaviorRegistry.h"

namespace Drama
{

BehaviorRegistry& BehaviorRegistry::Instance()
{
    static BehaviorRegistry registry;
    return registry;
}

void BehaviorRegistry::Register(eDramaType type, BehaviorFactory factory)
{
    m_Factories[static_cast<int32_t>(type)] = std::move(factory);
}

bool BehaviorRegistry::Has(eDramaType type) const
{
    return m_Factories.count(static_cast<int32_t>(type)) != 0;
}

std::unique_ptr<BehaviorBase> BehaviorRegistry::Create(eDramaType type) const
{
    auto it = m_Factories.find(static_cast<int32_t>(type));
    // Calling an empty std::function would throw, so a type registered with one gives null
    // instead.
    if (it == m_Factories.end() || !it->second) return nullptr;
    return it->second();
}

void BehaviorRegistry::Clear()
{
    m_Factories.clear();
}

} // namespace Drama
