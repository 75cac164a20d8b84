#include "gameserver/RuleEffects.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::GameServer
{
void RuleEffects::Run()
{
    std::vector<std::function<void()>> effects;
    effects.swap(m_Later);
    for (const auto& effect : effects)
        effect();
}

std::vector<std::string> EffectsWorld::TakeLives(int64_t uid, const std::vector<int32_t>& indexes)
{
    const std::vector<std::string> bag = m_World.LifeBagNames(uid);
    std::vector<int32_t> held;
    for (int32_t index : indexes)
        if (index >= 0 && static_cast<size_t>(index) < bag.size()) held.push_back(index);
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    std::vector<std::string> taken;
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        taken.push_back(bag[static_cast<size_t>(*it)]);
    if (!taken.empty())
        m_Effects.Later(
            [&world = m_World, uid, held, expected = taken.size()]
            {
                const size_t out = world.TakeLives(uid, held).size();
                if (out != expected)
                    Platform::Log::Error("Game server: {0} lives of player {1} were granted, {2} left the bag",
                                         expected, uid, out);
            });
    return taken;
}
} // namespace Orvik::GameServer
