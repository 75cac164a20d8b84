#include "app/TeamComposition.h"

#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "config/datatable/rows/DRTeambadges.h"
#include "frame/core/Framework.h"
#include "frame/core/ModelComponent.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/OpenGameServer.h"
#include "gameserver/StoredItemCharge.h"
#include "hud/town/TownHudHooks.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "team/SensitiveFilter.h"
#include "team/TeamModel.h"
#include "team/TeamServerRequest.h"
#include "team/protocol/CustomNetworkComponent.h"
#include "team/ui/EnergyBagModel.h"
#include "team/ui/TeamFormRules.h"
#include "teamserver/StoredLifeTakes.h"
#include "teamserver/TeamLoginCheck.h"
#include "teamserver/TeamServer.h"
#include "ui/util/UIHelp.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace Orvik::App
{
namespace
{
std::string g_SeedFile;
bool g_LocalServer = false;
std::optional<int> g_PortOption;     // --team-port: the stand-in's port instead of the table's
bool g_TrustUnknownAccounts = false; // --offline: the stand-in never registered this player
std::filesystem::path g_DataFolder;
std::unique_ptr<GameServer::GameServerStore> g_Store;
std::unique_ptr<TeamServer::TeamServer> g_Server;
bool g_ServerTried = false;

std::unique_ptr<TeamServer::TeamLoginCheck> g_LoginCheck;

// The player this game is logged in as, told before each connection.
void TellDevicePlayer()
{
    if (g_LoginCheck) g_LoginCheck->SetDevicePlayer(UserInfoModel::Instance().Uid, LoginModel::Instance().GetSk());
}

template <class Row> const Platform::DataTable<Row>* TableOf()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}

// The server's limits and words from the same tables the game reads.
TeamServer::TeamRules RulesFromTables()
{
    TeamServer::TeamRules rules;
    TeamModel& model = TeamModel::Instance();
    rules.nameMaxBytes = static_cast<size_t>(model.ConfigNumber(TeamModel::TeamConfig::NameLimit, 16));
    rules.descMaxBytes = static_cast<size_t>(model.ConfigNumber(TeamModel::TeamConfig::DescLimit, 120));
    rules.capacity = static_cast<uint32_t>(model.ConfigNumber(TeamModel::TeamConfig::CapacityLimit, 30));
    rules.leaderLimit = static_cast<int32_t>(model.ConfigNumber(TeamModel::TeamConfig::LeaderLimit, 3));
    rules.lifeCountDown = model.ConfigNumber(TeamModel::TeamConfig::LifeCountDown, 28800);
    rules.lifeMax = static_cast<uint32_t>(model.ConfigNumber(TeamModel::TeamConfig::LifeLimit, 5));
    rules.badges.clear();
    for (const auto& [id, row] : model.GetBadgeDic())
        rules.badges.push_back(row->Res());
    return rules;
}

std::vector<std::string> BlockedWords()
{
    std::vector<std::string> words;
    if (const auto* table = TableOf<DRSensitivewordenglish>())
        for (const DRSensitivewordenglish* row : table->GetAllDataRows())
            words.push_back(row->English());
    return words;
}

void InstallLifeBag()
{
    // The on-device server answers "getEnergyBag" and "exchangeEnergy" from this server's bags.
    // Lives it grants are stored with the grant in the game server's store and leave the bag
    // from there, so without that store there is no bag to exchange.
    if (!g_Store || !g_Server)
    {
        Platform::Log::Error("Team server: without the store no lives are exchanged from the bag this run");
        return;
    }
    TeamServer::ApplyStoredLifeTakes(*g_Store, *g_Server); // what a stop before the bag left stored
    LocalServer::LifeBagHooks& bag = LocalServer::LifeBagHooks::Current();
    bag.names = [](int64_t uid)
    {
        std::vector<std::string> names;
        if (!g_Server || !g_Store) return names;
        TeamServer::ApplyStoredLifeTakes(*g_Store, *g_Server);
        g_Server->WithWorld([&](TeamServer::TeamWorld& world) { names = world.LifeBag(uid); });
        return names;
    };
    bag.applyStored = []
    {
        if (g_Server && g_Store) TeamServer::ApplyStoredLifeTakes(*g_Store, *g_Server);
    };
    bag.take = [](int64_t uid, const std::vector<int32_t>& indexes)
    {
        std::vector<std::string> taken;
        if (g_Server) g_Server->WithWorld([&](TeamServer::TeamWorld& world) { taken = world.TakeLives(uid, indexes); });
        return taken;
    };
    // Listed only while filled: an empty table says no team server runs in this process.
    Platform::SeamAudit::RegisterTable([]() -> const LocalServer::LifeBagHooks&
                                       { return LocalServer::LifeBagHooks::Current(); });
}

// Started on the first connection, when the tables are loaded.
void EnsureServer()
{
    if (!g_LocalServer || g_ServerTried) return;
    g_ServerTried = true;
    TeamServer::TeamServerOptions options;
    options.address = UIHelp::GetValueFromBasic("socket_ip");
    const std::string portText =
        g_PortOption ? std::to_string(*g_PortOption) : UIHelp::GetValueFromBasic("socket_port");
    const auto parsed = std::from_chars(portText.data(), portText.data() + portText.size(), options.port);
    if (parsed.ec != std::errc() || options.port < (g_PortOption ? 0 : 1))
    {
        Platform::Log::Error("Team server: the Basic table's \"socket_port\" \"{0}\" is no port; not started",
                             portText);
        return;
    }
    options.rules = RulesFromTables();
    options.blockedWords = BlockedWords();
    const std::filesystem::path folder = g_DataFolder / "GameServer";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    g_Store = std::make_unique<GameServer::GameServerStore>();
    std::string error;
    if (g_Store->Open((folder / GameServer::DatabaseFileName).string(), &error))
    {
        GameServer::GameServerStore* store = g_Store.get();
        options.loadState = [store] { return store->LoadTeamState(); };
        options.saveState = [store](const std::string& bytes)
        {
            if (store->SaveTeamState(bytes)) return true;
            Platform::Log::Error("Team server: the team state could not be saved; it is kept for the next save");
            return false;
        };
        // The price of a new team is taken from the player's stored balance here, so a client
        // that skips its own check still pays; a short balance makes no team.
        const Orvik::DRTeamconfig* cost = TeamModel::Instance().GetClubConfigByType(TeamModel::TeamConfig::CreateCost);
        const std::optional<TeamFormRules::Price> price =
            cost != nullptr ? TeamFormRules::ParsePrice(cost->Value()) : std::nullopt;
        if (price)
            options.chargeCreate = [store, charge = *price](int64_t uid)
            {
                switch (GameServer::ChargeStoredItem(*store, uid, charge.itemId, charge.amount))
                {
                case GameServer::ChargeResult::Charged:
                    return true;
                case GameServer::ChargeResult::Short:
                    return false;
                case GameServer::ChargeResult::Failed:
                    break;
                }
                // a player the stand-in never registered (--offline) pays on the device only
                return g_TrustUnknownAccounts && !store->FindAccountByUid(uid);
            };
        else
            Platform::Log::Error("Team server: Teamconfig \"team_create_cost\" is not \"item,amount\"; "
                                 "the server charges nothing for a team");
        // The reward for a life given is paid into the giver's stored balance here, once per
        // chat message, so it outlives the device's copy.
        const Orvik::DRTeamconfig* reward =
            TeamModel::Instance().GetClubConfigByType(TeamModel::TeamConfig::LifeReward);
        const std::optional<TeamFormRules::Price> paid =
            reward != nullptr ? TeamFormRules::ParsePrice(reward->Value()) : std::nullopt;
        if (paid)
            options.payGift = [store, pay = *paid](int64_t uid, uint64_t messageId)
            {
                if (GameServer::PayStoredGift(*store, uid, messageId, pay.itemId, pay.amount)) return true;
                // a player the stand-in never registered (--offline) is paid on the device only
                return g_TrustUnknownAccounts && !store->FindAccountByUid(uid);
            };
        else
            Platform::Log::Error("Team server: Teamconfig \"team_chat_lift_reward\" is not \"item,amount\"; "
                                 "the server pays nothing for a life given");
    }
    else
    {
        Platform::Log::Error("Team server: the store cannot be opened ({0}); teams live in memory this run", error);
        g_Store.reset();
    }
    g_LoginCheck = std::make_unique<TeamServer::TeamLoginCheck>(g_Store.get(), g_TrustUnknownAccounts);
    TellDevicePlayer();
    options.checkLogin = [check = g_LoginCheck.get()](int64_t uid, const std::string& key)
    { return check->Accepts(uid, key); };
    g_Server = std::make_unique<TeamServer::TeamServer>(std::move(options));
    if (!g_Server->Start(&error))
    {
        Platform::Log::Error("Team server: not started: {0}", error);
        g_Server.reset();
        return;
    }
    InstallLifeBag();
    if (!g_SeedFile.empty())
    {
        std::ifstream in(g_SeedFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || !g_Server->SeedJson(text.str(), &error))
            Platform::Log::Error("Team server: the seed \"{0}\" was not read ({1}); the stored teams stay", g_SeedFile,
                                 error);
    }
}

// The stand-in learns the player's look from the game it serves.
void TellProfile()
{
    if (!g_Server) return;
    const UserInfoModel& user = UserInfoModel::Instance();
    TeamServer::Profile profile;
    profile.name = user.NickName;
    profile.head = user.Head;
    profile.level = static_cast<uint32_t>(std::max(1, user.TopLevel - 1));
    const int64_t uid = user.Uid;
    if (uid == 0) return;
    g_Server->WithWorld([&](TeamServer::TeamWorld& world) { world.SetProfile(uid, profile); });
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
    if (!g_Server) return;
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
    // the stand-in's own port, which --team-port 0 leaves to the system
    sources.port = []
    { return g_Server ? std::to_string(g_Server->Port()) : UIHelp::GetValueFromBasic("socket_port"); };
    sources.beforeConnect = []
    {
        EnsureServer();
        TellDevicePlayer();
        TellProfile();
    };
    TeamServerRequest::Instance().SetSources(std::move(sources));

    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    town.initSensitive = []
    {
        SensitiveFilter::AddTableWords();
        StartForTown();
    };
    Hud::TownHudHooks::Set(std::move(town));

    // The team client's and the team model's sources (their own defaults read the player).
    Platform::SeamAudit::RegisterTable([]() -> const TeamServerRequest::Sources&
                                       { return TeamServerRequest::Instance().CurrentSources(); });
    Platform::SeamAudit::RegisterTable([]() -> const TeamModel::Sources&
                                       { return TeamModel::Instance().CurrentSources(); });
}

void ShutdownTeam()
{
    Platform::SeamAudit::Unregister(LocalServer::LifeBagHooks::SeamTableName);
    LocalServer::LifeBagHooks::Current() = {};
    if (g_Server) g_Server->Stop();
    g_Server.reset();
    g_LoginCheck.reset();
    g_Store.reset();
    g_ServerTried = false;
}
} // namespace Orvik::App
