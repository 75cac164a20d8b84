#include "app/TeamComposition.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "frame/core/ModelComponent.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/OpenGameServer.h"
#include "hud/town/TownHudHooks.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "team/SensitiveFilter.h"
#include "team/TeamModel.h"
#include "team/TeamServerRequest.h"
#include "team/protocol/CustomNetworkComponent.h"
#include "team/ui/EnergyBagModel.h"
#include "teamserver/TeamServerHost.h"
#include "ui/util/UIHelp.h"

#include <charconv>
#include <memory>
#include <optional>

namespace Orvik::App
{
namespace
{
std::string g_SeedFile;
bool g_LocalServer = false;
std::optional<int> g_PortOption;     // --team-port: the team server's port instead of the table's
bool g_TrustUnknownAccounts = false; // --offline: the stand-in never registered this player
std::filesystem::path g_DataFolder;
TeamServer::TeamServerHost g_Host;
bool g_ServerTried = false;

// The player this game is logged in as, told before each connection.
void TellDevicePlayer()
{
    if (TeamServer::TeamLoginCheck* check = g_Host.LoginCheck())
        check->SetDevicePlayer(UserInfoModel::Instance().Uid, LoginModel::Instance().GetSk());
}

// Started on the first connection, when the tables are loaded.
void EnsureServer()
{
    if (!g_LocalServer || g_ServerTried) return;
    g_ServerTried = true;
    TeamServer::TeamServerHostSettings settings;
    settings.tables = TeamServer::TeamRulesFromTables();
    settings.address = settings.tables.address;
    if (!g_PortOption && !settings.tables.port)
    {
        Platform::Log::Error("Team server: the Basic table's \"socket_port\" \"{0}\" is no port; not started",
                             settings.tables.portText);
        return;
    }
    settings.port = g_PortOption ? *g_PortOption : *settings.tables.port;
    const std::filesystem::path folder = g_DataFolder / "GameServer";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    settings.database = folder / GameServer::DatabaseFileName;
    settings.trustUnknownAccounts = g_TrustUnknownAccounts;
    settings.seedFile = g_SeedFile;
    std::string error;
    if (!g_Host.Start(std::move(settings), &error))
    {
        Platform::Log::Error("Team server: not started: {0}", error);
        return;
    }
    TellDevicePlayer();
}

// The stand-in learns the player's look from the game it serves.
void TellProfile()
{
    TeamServer::TeamServer* server = g_Host.Server();
    if (server == nullptr) return;
    const UserInfoModel& user = UserInfoModel::Instance();
    TeamServer::Profile profile;
    profile.name = user.NickName;
    profile.head = user.Head;
    profile.level = static_cast<uint32_t>(std::max(1, user.TopLevel - 1));
    const int64_t uid = user.Uid;
    if (uid == 0) return;
    server->WithWorld([&](TeamServer::TeamWorld& world) { world.SetProfile(uid, profile); });
}

// Teams this device's stand-in ever kept (or is seeded with); without any, no bag holds a life.
bool TeamsStored()
{
    if (!g_SeedFile.empty()) return true;
    const std::filesystem::path file = g_DataFolder / "GameServer" / GameServer::DatabaseFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    GameServer::GameServerStore store;
    if (!store.Open(file.string())) return false;
    const std::optional<std::string> state = store.LoadTeamState();
    return state && !state->empty();
}

// The lives window reads the bag long before the team window connects: the login answer
// carries no bag and the town's refresh counts one only where the team server runs. So the
// town starts the server where teams are stored and asks for the bag once.
void StartForTown()
{
    if (!g_LocalServer || g_ServerTried || !TeamsStored()) return;
    EnsureServer();
    if (g_Host.Server() == nullptr) return;
    TellProfile();
    EnergyBag::EnergyBagModel::Instance().UpdateData(-1);
}
} // namespace

bool ParseTeamOption(const std::vector<std::string>& args, size_t& i, std::string& error)
{
    if (args[i] == "--team-port")
    {
        int port = -1;
        const std::string text = i + 1 < args.size() ? args[i + 1] : std::string();
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), port);
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || port < 0 || port > 65535)
        {
            error = "--team-port needs a port from 0 (the system chooses) to 65535, not \"" + text + "\"";
            return true;
        }
        g_PortOption = port;
        ++i;
        return true;
    }
    if (args[i] != "--team-seed") return false;
    if (i + 1 >= args.size() || args[i + 1].empty())
    {
        error = "--team-seed needs a FILE";
        return true;
    }
    g_SeedFile = args[++i];
    return true;
}

void RegisterTeamModel(ModelComponent& models)
{
    models.Register(&TeamModel::Instance());
}

void InstallTeam(Platform::SceneObject& root, CustomComponents& custom, const std::filesystem::path& dataFolder,
                 bool localServer, bool offline)
{
    g_TrustUnknownAccounts = offline;
    custom.CustomNetwork = root.AddComponent<CustomNetworkComponent>();
    g_LocalServer = localServer;
    g_DataFolder = dataFolder;
    TeamServerRequest::Sources sources;
    // the stand-in's own port, which --team-port 0 leaves to the system; with --server the
    // port --team-port names (the one orvik-server announced), else the table's
    sources.port = []
    {
        if (g_Host.Server() != nullptr) return std::to_string(g_Host.Port());
        if (!g_LocalServer && g_PortOption.value_or(0) > 0) return std::to_string(*g_PortOption);
        return UIHelp::GetValueFromBasic("socket_port");
    };
    sources.beforeConnect = []
    {
        EnsureServer();
        TellDevicePlayer();
        TellProfile();
    };
    sources.uid = [] { return UserInfoModel::Instance().Uid; };
    sources.sessionKey = [] { return LoginModel::Instance().GetSk(); };
    sources.address = [] { return UIHelp::GetValueFromBasic("socket_ip"); };
    sources.showTip = [](const std::string& key) { ErrorCodeDesc::Instance().ShowTip(key); };
    sources.channel = [] { return Framework::HasCustomNetwork(); };
    TeamServerRequest::Instance().SetSources(std::move(sources));

    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    town.initSensitive = []
    {
        SensitiveFilter::AddTableWords();
        StartForTown();
    };
    Hud::TownHudHooks::Set(std::move(town));

    // The team client's and the team model's sources.
    Platform::SeamAudit::RegisterTable([]() -> const TeamServerRequest::Sources&
                                       { return TeamServerRequest::Instance().CurrentSources(); });
    Platform::SeamAudit::RegisterTable([]() -> const TeamModel::Sources&
                                       { return TeamModel::Instance().CurrentSources(); });
}

void ShutdownTeam()
{
    g_Host.Stop();
    g_ServerTried = false;
}
} // namespace Orvik::App
