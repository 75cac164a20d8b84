#include "platform/framework/ReferencePool.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"

#include <map>
#include <unordered_map>

namespace Platform
{
namespace
{
struct TypePool
{
    std::vector<std::unique_ptr<IReference>> unused;
    ReferencePoolInfo info;
};

struct PoolState
{
    std::mutex mutex;
    std::map<std::type_index, TypePool> pools;
    // The same pools by the address of the type's name: a type's name is one object in
    // practice, and the ordered map's name comparisons cost more than the pooling saves.
    // A type met under a second address is looked up once more and cached under it too.
    std::unordered_map<const char*, TypePool*> byName;
};

PoolState& State()
{
    // Never destroyed: objects may still come home from static destructors at exit.
    static PoolState* state = new PoolState();
    return *state;
}

TypePool& PoolOf(PoolState& state, std::type_index type)
{
    const char* name = type.name();
    if (auto it = state.byName.find(name); it != state.byName.end()) return *it->second;
    TypePool& pool = state.pools[type]; // map nodes never move
    if (pool.info.typeName.empty()) pool.info.typeName = name;
    state.byName.emplace(name, &pool);
    return pool;
}
} // namespace

void ReferenceReleaser::operator()(IReference* reference) const
{
    ReferencePool::Release(reference);
}

IReference* ReferencePool::Acquire(std::type_index type)
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    TypePool& pool = PoolOf(state, type);
    pool.info.acquireCount++;
    pool.info.usingCount++;
    if (pool.unused.empty()) return nullptr;
    IReference* reference = pool.unused.back().release();
    pool.unused.pop_back();
    pool.info.unusedCount = static_cast<int32_t>(pool.unused.size());
    return reference;
}

void ReferencePool::NoteCreated(std::type_index type)
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    PoolOf(state, type).info.addCount++;
}

void ReferencePool::Release(IReference* reference)
{
    CHECK_OR_RETURN_VOID(reference != nullptr, "Reference is invalid.");
    reference->Clear();
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    TypePool& pool = PoolOf(state, typeid(*reference));
    pool.info.releaseCount++;
    pool.info.usingCount--;
    pool.unused.emplace_back(reference);
    pool.info.unusedCount = static_cast<int32_t>(pool.unused.size());
}

std::vector<ReferencePoolInfo> ReferencePool::Infos()
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, pool] : state.pools)
        infos.push_back(pool.info);
    return infos;
}

int32_t ReferencePool::UnreleasedCount()
{
    int32_t total = 0;
    for (const ReferencePoolInfo& info : Infos())
        total += info.usingCount;
    return total;
}

int32_t ReferencePool::ReportLeaks()
{
    int32_t total = 0;
    for (const ReferencePoolInfo& info : Infos())
    {
        if (info.usingCount <= 0) continue;
        Log::Warning("Reference pool '{0}' has {1} instances that were never released.", info.typeName,
                     info.usingCount);
        total += info.usingCount;
    }
    return total;
}

void ReferencePool::ClearAll()
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& [type, pool] : state.pools)
    {
        pool.unused.clear();
        pool.info.unusedCount = 0;
    }
}
} // namespace Platform
