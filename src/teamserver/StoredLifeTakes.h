#pragma once
// The lives a game-server request granted out of a bag are stored with the grant, in the same
// transaction, and leave the bag here: each take is applied once (the team state keeps its
// id), that state is saved to the same store, and only then is the stored take removed. A stop
// anywhere in between leaves the take stored; the next call finds it applied or applies it.
// For a server whose state is kept in this store (its saves write the same team state).

#include <cstddef>

namespace Orvik::GameServer
{
class GameServerStore;
}

namespace Orvik::TeamServer
{
class TeamServer;

// The takes applied and removed.
size_t ApplyStoredLifeTakes(GameServer::GameServerStore& store, TeamServer& server);
} // namespace Orvik::TeamServer
