/*
 * Hands out level helpers by kind and takes them back for reuse. A lookup tries the stored helpers
 * first and then the factories, and either way runs Init before returning. ReleaseHelper stores
 * the helper and releases it, so a pooled helper waits without subscriptions until its next Init.
 */
#include "level/LevelHelperPool.h"

#include "level/LevelHelper.h"

namespace Orvik::Level
{

namespace
{
std::unique_ptr<LevelHelperPool>& Slot()
{
    static std::unique_ptr<LevelHelperPool> pool;
    return pool;
}
} // namespace

LevelHelperPool& LevelHelperPool::Instance()
{
    if (!Slot()) Slot() = std::make_unique<LevelHelperPool>();
    return *Slot();
}

void LevelHelperPool::DestroyInstance()
{
    Slot().reset();
}

void LevelHelperPool::Configure(const LevelServices& services, std::vector<Factory> factories)
{
    // Reaches only helpers created from now on; those already pooled keep the copy of the services
    // they were built with.
    m_Services = services;
    m_Factories = std::move(factories);
}

std::vector<LevelHelperPool::Factory> LevelHelperPool::DefaultFactories()
{
    return {[](const LevelServices& services) { return std::make_shared<LevelHelper>(services); }};
}

std::shared_ptr<LevelHelperBase> LevelHelperPool::GetLevelHelpByType(LevelHelperType type)
{
    std::shared_ptr<LevelHelperBase> helper;
    if (auto it = _levelHelperBases.find(type); it != _levelHelperBases.end())
    {
        helper = it->second; // stays in the pool
    }
    else
    {
        // One instance per candidate, in order; the first of the kind wins, the rest are dropped.
        for (const Factory& make : m_Factories)
        {
            // A helper's kind is known only once it is built, so constructors of non-matching
            // candidates run too.
            auto candidate = make(m_Services);
            if (candidate && candidate->GetHelperType() == type)
            {
                helper = std::move(candidate);
                break;
            }
        }
    }
    if (helper) helper->Init();
    return helper;
}

void LevelHelperPool::ReleaseHelper(LevelHelperType type, std::shared_ptr<LevelHelperBase> helper)
{
    if (!helper) return;
    // Replaces any other helper stored for this kind.
    _levelHelperBases[type] = helper;
    helper->Release();
}

} // namespace Orvik::Level
