#include "gameserver/OpenGameServer.h"

#include "gameserver/LocalServerRules.h"
#include "gameserver/StandaloneTables.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"

namespace Orvik::GameServer
{
namespace
{
// The game's table rows; in a process without the game, rows read from the text tables.
class StandInWorld final : public LocalServer::TableServerWorld
{
public:
    std::unique_ptr<StandaloneTables> tables; // none: the game's loaded tables
};
} // namespace

std::unique_ptr<GameServer> OpenGameServer(const OpenSettings& settings, std::string* error)
{
    std::error_code ec;
    if (!settings.inMemory)
    {
        std::filesystem::create_directories(settings.dataFolder, ec);
        if (ec)
        {
            if (error) *error = "cannot make " + settings.dataFolder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    auto store = std::make_unique<GameServerStore>();
    const std::string path = settings.inMemory ? ":memory:" : (settings.dataFolder / DatabaseFileName).string();
    if (!store->Open(path, error)) return nullptr;
    auto world = std::make_unique<StandInWorld>();
    if (!settings.tablesFolder.empty())
    {
        world->tables = std::make_unique<StandaloneTables>();
        if (world->tables->Load(settings.tablesFolder) == 0)
            Platform::Log::Warning("Game server: no tables under {0}; rows read as empty",
                                   settings.tablesFolder.string());
    }
    GameServerSettings serverSettings;
    serverSettings.env = settings.env;
    if (!settings.inMemory) serverSettings.patchFolder = settings.dataFolder / PatchFolderName;
    return std::make_unique<GameServer>(std::move(store), std::make_unique<LocalServerRules>(std::move(world)),
                                        std::move(serverSettings));
}
} // namespace Orvik::GameServer
