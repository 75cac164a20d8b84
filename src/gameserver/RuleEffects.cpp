/*
 * Queues what a request would do to the world and carries it out in Run. EffectsWorld::TakeLives
 * answers from the bag without changing it and records a take; Run performs the queued calls
 * first, in the order they were added, and the bag takes after them.
 */
#include "gameserver/RuleEffects.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace Orvik::GameServer
{
void RuleEffects::TakeFromBag(LocalServer::ServerWorld& world, BagTake take)
{
    m_BagWorld = &world;
    m_BagTakes.push_back(std::move(take));
}

void RuleEffects::Run()
{
    // Swapping empties the member list before anything runs, so an effect that queues another
    // leaves it for the next Run.
    std::vector<std::function<void()>> effects;
    effects.swap(m_Later);
    for (const auto& effect : effects)
        effect();
    std::vector<BagTake> takes;
    takes.swap(m_BagTakes);
    if (takes.empty() || m_BagWorld == nullptr) return;
    // Stored takes are applied by the bag from the store; taking them by index here as well would
    // remove lives twice.
    if (std::exchange(m_BagTakesStored, false))
    {
        m_BagWorld->ApplyStoredLifeTakes();
        return;
    }
    for (const BagTake& take : takes)
    {
        const size_t out = m_BagWorld->TakeLives(take.uid, take.indexes).size();
        if (out != take.expected)
            Platform::Log::Error("Game server: {0} lives of player {1} were granted, {2} left the bag", take.expected,
                                 take.uid, out);
    }
}

std::vector<std::string> EffectsWorld::TakeLives(int64_t uid, const std::vector<int32_t>& indexes)
{
    const std::vector<std::string> bag = m_World.LifeBagNames(uid);
    std::vector<int32_t> held;
    // For a bag of three, indexes {2, 0, 2, 9} become held {0, 2}, and the names come back as
    // those of 2, then 0.
    for (int32_t index : indexes)
        if (index >= 0 && static_cast<size_t>(index) < bag.size()) held.push_back(index);
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    std::vector<std::string> taken;
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        taken.push_back(bag[static_cast<size_t>(*it)]);
    if (!taken.empty()) m_Effects.TakeFromBag(m_World, {uid, held, taken.size()});
    return taken;
}
} // namespace Orvik::GameServer
