#include "frame/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace Orvik
{
namespace
{
std::vector<SingletonRegistry::Destroy>& Live()
{
    // Never destroyed: a static destructor at exit may still reach a singleton.
    static auto* live = new std::vector<SingletonRegistry::Destroy>();
    return *live;
}
} // namespace

void SingletonRegistry::Add(Destroy destroy)
{
    Live().push_back(destroy);
}

void SingletonRegistry::Remove(Destroy destroy)
{
    auto& live = Live();
    auto it = std::find(live.begin(), live.end(), destroy);
    if (it != live.end()) live.erase(it);
}

void SingletonRegistry::DestroyAll()
{
    // Taken off the list before it runs, so the loop ends even if a destroy misbehaves.
    auto& live = Live();
    while (!live.empty())
    {
        const Destroy destroy = live.back();
        live.pop_back();
        destroy();
    }
}

size_t SingletonRegistry::LiveCount()
{
    return Live().size();
}

} // namespace Orvik
