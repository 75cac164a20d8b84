#pragma once
// Keeps one helper per level kind for reuse. A helper enters the pool only when it is handed
// back (a won level); a kind that has never been won gets a new helper at every start.
// Helpers are shared: the pool and the bridge's current slot may hold the same one.

#include "level/LevelHelperBase.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Orvik::Level
{

class LevelHelperPool
{
public:
    using Factory = std::function<std::shared_ptr<LevelHelperBase>(const LevelServices&)>;

    static LevelHelperPool& Instance();
    static void DestroyInstance();

    // The services every created helper gets, and the helper classes in candidate order.
    void Configure(const LevelServices& services, std::vector<Factory> factories);
    // The normal levels' helper only (the mini-game helper joins when it lands).
    static std::vector<Factory> DefaultFactories();

    // The pooled helper of the kind, or a new one; initialised. Null when no class has the kind.
    std::shared_ptr<LevelHelperBase> GetLevelHelpByType(LevelHelperType type);
    void ReleaseHelper(LevelHelperType type, std::shared_ptr<LevelHelperBase> helper);

    bool Holds(LevelHelperType type) const { return _levelHelperBases.count(type) != 0; }

private:
    std::map<LevelHelperType, std::shared_ptr<LevelHelperBase>> _levelHelperBases;
    LevelServices m_Services;
    std::vector<Factory> m_Factories = DefaultFactories();
};

} // namespace Orvik::Level
