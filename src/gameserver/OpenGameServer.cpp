#include "gameserver/OpenGameServer.h"

#include "gameserver/StandInRules.h"
#include "platform/core/Log.h"

namespace Orvik::GameServer
{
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
    StandInTables tables;
    if (!settings.tablesFolder.empty() && !tables.LoadFolder(settings.tablesFolder))
        Platform::Log::Warning("Game server: no goods table under {0}; purchases are refused",
                               settings.tablesFolder.string());
    GameServerSettings serverSettings;
    serverSettings.env = settings.env;
    if (!settings.inMemory) serverSettings.patchFolder = settings.dataFolder / PatchFolderName;
    return std::make_unique<GameServer>(std::move(store), std::make_unique<StandInRules>(std::move(tables)),
                                        std::move(serverSettings));
}
} // namespace Orvik::GameServer
