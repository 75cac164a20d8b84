#pragma once
// The team connection in the game: the team channel component, the team model in the registry,
// the word filter hook of the town screen, and, for runs without an outside game server, the
// team server stand-in on the Basic table's "socket_ip"/"socket_port", its state in
// the stand-in's store. `--team-seed FILE` fills that server from a JSON fixture;
// `--team-port N` puts the stand-in on port N instead (0: one the system gives); with
// `--server URL` the team connection goes to port N (the one orvik-server announced).

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class ModelComponent;
struct CustomComponents;
} // namespace Orvik

namespace Orvik::App
{
// "--team-seed FILE" or "--team-port N"; false when the argument is not ours.
bool ParseTeamOption(const std::vector<std::string>& args, size_t& i, std::string& error);
void RegisterTeamModel(ModelComponent& models);
// `localServer`: no outside game server, so the team server is ours too; `offline`: the player
// may be unknown to the stand-in's accounts (a login is then taken on its key alone).
void InstallTeam(Platform::SceneObject& root, CustomComponents& custom, const std::filesystem::path& dataFolder,
                 bool localServer, bool offline);
void ShutdownTeam();
} // namespace Orvik::App
