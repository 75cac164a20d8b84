/*
 * Moves the pending life takes from the store into the team world, saves that world and clears the
 * takes it now holds, all inside one WithWorld call.
 */
#include "teamserver/StoredLifeTakes.h"

#include "gameserver/GameServerStore.h"
#include "platform/core/Log.h"
#include "teamserver/TeamServer.h"

namespace Orvik::TeamServer
{
size_t ApplyStoredLifeTakes(GameServer::GameServerStore& store, TeamServer& server)
{
    size_t removed = 0;
    // under the server's lock, as its own uses of the store are
    server.WithWorld(
        [&](TeamWorld& world)
        {
            const std::vector<GameServer::LifeTake> takes = store.PendingLifeTakes();
            if (takes.empty()) return;
            for (const GameServer::LifeTake& take : takes)
                world.TakeLives(take.uid, take.indexes, take.id);
            // WithWorld may save again once this returns, but it reports no result; saving here
            // gives the outcome that decides whether the takes may be removed.
            if (!store.SaveTeamState(world.Save()))
            {
                Platform::Log::Error("Team server: the bag after {0} stored takes could not be saved; they stay stored",
                                     takes.size());
                return;
            }
            for (const GameServer::LifeTake& take : takes)
                if (store.RemoveLifeTake(take.id)) ++removed;
        });
    return removed;
}
} // namespace Orvik::TeamServer
