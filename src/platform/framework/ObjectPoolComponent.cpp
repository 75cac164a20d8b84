/*
 * Tears pools down, singly or all together, and hands out one parking object per pool name,
 * remembered by id and resolved again on each request.
 */
#include "platform/framework/ObjectPoolComponent.h"

#include "platform/engine/Engine.h"

namespace Platform
{
bool ObjectPoolComponent::DestroyObjectPool(const std::string& name)
{
    auto found = m_Pools.find(name);
    if (found == m_Pools.end()) return false;
    found->second->Shutdown();
    m_Pools.erase(found);
    return true;
}

void ObjectPoolComponent::ReleaseAllUnused()
{
    for (auto& [name, pool] : m_Pools)
        pool->ReleaseAllUnused();
}

SceneObject* ObjectPoolComponent::GetParkingTransform(const std::string& poolName)
{
    if (m_Engine == nullptr || m_Host == nullptr) return nullptr;
    auto found = m_Parking.find(poolName);
    if (found != m_Parking.end())
    {
        // An id that no longer resolves falls through, so a new parking object takes the lost
        // one's place in the map.
        if (SceneObject* parked = m_Engine->Resolve(found->second)) return parked;
    }
    SceneObject* parking = m_Engine->CreateObject(poolName, m_Host);
    m_Parking[poolName] = parking->Id();
    return parking;
}

void ObjectPoolComponent::Shutdown()
{
    for (auto& [name, pool] : m_Pools)
        pool->Shutdown();
    m_Pools.clear();
    m_Parking.clear();
}
} // namespace Platform
