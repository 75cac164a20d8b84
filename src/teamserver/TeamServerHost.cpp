/*
 * Turns the loaded data tables into team rules and prices, then builds and runs a team server
 * beside a game server's store. Start makes the store, the login check and the server in that
 * order, and hands the server callbacks that hold raw pointers to the first two, so Stop drops the
 * three in reverse. When the store does not open, the callbacks for state, charge, reward and
 * profile stay unset. Once the server runs, Start fills the shared LifeBagHooks with lambdas that
 * hold this host, and Stop empties them before it touches the server.
 */
#include "teamserver/TeamServerHost.h"

#include "config/datatable/DataTableExtension.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "config/datatable/rows/DRTeambadges.h"
#include "config/datatable/rows/DRTeamconfig.h"
#include "frame/core/Framework.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/StoredItemCharge.h"
#include "localserver/ServerModelJson.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/BoundedRead.h"
#include "platform/framework/DataTableComponent.h"
#include "teamserver/StoredLifeTakes.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Orvik::TeamServer
{
namespace
{
// Null when there is no table component. Callers test the pointer, so a table that is absent is
// skipped and does not stop the start.
template <class Row> const Platform::DataTable<Row>* TableOf()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}

// Scans the rows in order and returns the first with this key, so a later duplicate has no effect.
// The pointer goes into the table's own row.
const DRTeamconfig* ConfigRow(std::string_view key)
{
    if (const auto* table = TableOf<DRTeamconfig>())
        for (const DRTeamconfig* row : table->GetAllDataRows())
            if (row->Key() == key) return row;
    return nullptr;
}

// A Teamconfig value as a whole number; the fallback when the row is missing or no number.
int64_t ConfigNumber(std::string_view key, int64_t fallback)
{
    const DRTeamconfig* row = ConfigRow(key);
    if (row == nullptr) return fallback;
    const std::string& text = row->Value();
    int64_t value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "30" gives 30, while "30x", "30 " and an empty value
    // give the fallback, as does a number too large for 64 bits.
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? value : fallback;
}

// "item,amount"; none (logged) when the row is missing or its value is not one such item.
std::optional<StoredPrice> ConfigPrice(std::string_view key, std::string_view what)
{
    const DRTeamconfig* row = ConfigRow(key);
    // A missing row becomes empty text, which has no comma, so it ends at the same log line as a
    // malformed value.
    const std::string text = row != nullptr ? row->Value() : std::string();
    const size_t comma = text.find(',');
    StoredPrice price;
    const char* b = text.data();
    // "1001,50" has its one comma at 4 and gives item 1001, amount 50. The two length tests are
    // needed because an empty half also leaves the parse pointer at its end: ",50" and "1001,"
    // would pass the pointer comparisons alone.
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos &&
        std::from_chars(b, b + comma, price.itemId).ptr == b + comma &&
        std::from_chars(b + comma + 1, b + text.size(), price.amount).ptr == b + text.size() && comma > 0 &&
        comma + 1 < text.size() && price.amount >= 0)
        return price;
    Platform::Log::Error("Team server: Teamconfig \"{0}\" is not \"item,amount\"; the server {1}", key, what);
    return std::nullopt;
}

// Goes from uid to account to the saved JSON of that account's player id, and gives none as soon
// as one step finds nothing.
std::optional<Profile> StoredProfile(GameServer::GameServerStore& store, int64_t uid)
{
    const std::optional<GameServer::Account> account = store.FindAccountByUid(uid);
    const std::optional<std::string> state = account ? store.LoadState(account->playerId) : std::nullopt;
    if (!state) return std::nullopt;
    // Parsed with exceptions off: broken JSON gives a discarded value, which is no object, so the
    // next test catches it. FromJson below can still throw on a field of the wrong type.
    const nlohmann::json j = nlohmann::json::parse(*state, nullptr, false);
    if (!j.is_object() || !j.contains("ServerBaseInfo")) return std::nullopt;
    LocalServer::ServerBaseInfo base;
    try
    {
        LocalServer::FromJson(j["ServerBaseInfo"], base);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Team server: the stored profile of {0} does not read ({1})", uid, e.what());
        return std::nullopt;
    }
    // Only name, head and level come from the store; the avatar fields keep Profile's defaults. A
    // TopLevel below 1 counts as level 1, which also keeps a negative number from wrapping in the
    // unsigned cast.
    Profile profile;
    profile.name = base.NickName.value_or(std::string());
    profile.head = base.Head.value_or(std::string());
    // the levels passed, as the game tells its own player
    profile.level = static_cast<uint32_t>(std::max<int32_t>(1, base.TopLevel));
    return profile;
}
} // namespace

bool NeverRegistered(GameServer::GameServerStore& store, int64_t uid)
{
    // Kept as Found and not narrowed to an optional as in StoredProfile, because the optional
    // would lose the difference between a failed lookup and an empty one.
    const GameServer::Found<GameServer::Account> account = store.FindAccountByUid(uid);
    return !account.Failed() && !account;
}

// Reads the tables at the moment of the call, so they must be loaded before it. Without them the
// numbers take the fallbacks written here, the address stays empty and both prices are none.
TeamTableRules TeamRulesFromTables()
{
    TeamTableRules out;
    if (const auto* table = TableOf<DRBasic>())
        for (const DRBasic* row : table->GetAllDataRows())
        {
            // The first row with a value wins; a row with an empty value leaves the place open for
            // a later one.
            if (row->Key() == "socket_ip" && out.address.empty()) out.address = row->Value();
            if (row->Key() == "socket_port" && out.portText.empty()) out.portText = row->Value();
        }
    int port = 0;
    const char* b = out.portText.data();
    const char* e = b + out.portText.size();
    // "8080" sets the port, while "0", "70000" and "80a" leave it unset. portText keeps the raw
    // text in each case, so a caller can still show what the table said.
    if (const auto parsed = std::from_chars(b, e, port);
        parsed.ec == std::errc() && parsed.ptr == e && port >= 1 && port <= 65535)
        out.port = port;
    TeamRules& rules = out.rules;
    rules.nameMaxBytes = static_cast<size_t>(ConfigNumber("team_info_name_limit", 16));
    rules.descMaxBytes = static_cast<size_t>(ConfigNumber("team_info_desc_limit", 120));
    rules.capacity = static_cast<uint32_t>(ConfigNumber("team_info_capacity_limit", 30));
    rules.leaderLimit = static_cast<int32_t>(ConfigNumber("team_info_leader_limit", 3));
    rules.lifeCountDown = ConfigNumber("team_chat_life_countdown", 28800);
    rules.lifeMax = static_cast<uint32_t>(ConfigNumber("team_chat_life_limit", 5));
    // The table's badges replace the defaults of TeamRules and are not added to them. If no row
    // follows, the list stays empty, and TeamWorld::BadgeAllowed then accepts any icon.
    rules.badges.clear();
    if (const auto* table = TableOf<DRTeambadges>())
        for (const DRTeambadges* row : table->GetAllDataRows())
            rules.badges.push_back(row->Res());
    if (const auto* table = TableOf<DRSensitivewordenglish>())
        for (const DRSensitivewordenglish* row : table->GetAllDataRows())
            out.blockedWords.push_back(row->English());
    out.createPrice = ConfigPrice("team_create_cost", "charges nothing for a team");
    out.giftReward = ConfigPrice("team_chat_lift_reward", "pays nothing for a life given");
    return out;
}

TeamServerHost::~TeamServerHost()
{
    // Destroying the members alone would leave LifeBagHooks with lambdas that point at a dead
    // host.
    Stop();
}

bool TeamServerHost::Start(TeamServerHostSettings settings, std::string* error)
{
    // Makes a second Start a restart: the old hooks, server and store are gone before the new
    // store opens.
    Stop();
    TeamServerOptions options;
    options.address = settings.address;
    options.port = settings.port;
    options.rules = std::move(settings.tables.rules);
    options.blockedWords = std::move(settings.tables.blockedWords);
    // Copied out because the lambdas below outlive settings, which ends with this call.
    const bool trust = settings.trustUnknownAccounts;
    m_Store = std::make_unique<GameServer::GameServerStore>();
    std::string why;
    if (m_Store->Open(settings.database.string(), &why))
    {
        GameServer::GameServerStore* store = m_Store.get();
        options.loadState = [store] { return store->LoadTeamState(); };
        options.saveState = [store](const std::string& bytes)
        {
            if (store->SaveTeamState(bytes)) return true;
            Platform::Log::Error("Team server: the team state could not be saved; it is kept for the next save");
            return false;
        };
        // The price of a new team is taken from the player's stored balance here, so a client
        // that skips its own check still pays; a short balance makes no team.
        if (const std::optional<StoredPrice> price = settings.tables.createPrice)
            options.chargeCreate = [store, charge = *price, trust](int64_t uid)
            {
                switch (GameServer::ChargeStoredItem(*store, uid, charge.itemId, charge.amount))
                {
                case GameServer::ChargeResult::Charged:
                    return true;
                case GameServer::ChargeResult::Short:
                    return false;
                // Only a failed charge goes on to the trust test below. A short balance is a final
                // no, even when unknown accounts are trusted.
                case GameServer::ChargeResult::Failed:
                    break;
                }
                // a player the stand-in never registered (--offline) pays on the device only
                return trust && NeverRegistered(*store, uid);
            };
        // The reward for a life given is paid into the giver's stored balance here, once per
        // chat message, so it outlives the device's copy.
        if (const std::optional<StoredPrice> reward = settings.tables.giftReward)
            options.payGift = [store, pay = *reward, trust](int64_t uid, uint64_t messageId)
            {
                if (GameServer::PayStoredGift(*store, uid, messageId, pay.itemId, pay.amount)) return true;
                // a player the stand-in never registered (--offline) is paid on the device only
                return trust && NeverRegistered(*store, uid);
            };
        if (settings.profilesFromStore) options.profileOf = [store](int64_t uid) { return StoredProfile(*store, uid); };
    }
    else
    {
        Platform::Log::Error("Team server: the store cannot be opened ({0}); teams live in memory this run", why);
        // From here a null m_Store means that there is no usable store; the login check and
        // InstallLifeBag both get to see that.
        m_Store.reset();
    }
    m_LoginCheck = std::make_unique<TeamLoginCheck>(m_Store.get(), trust);
    options.checkLogin = [check = m_LoginCheck.get()](int64_t uid, const std::string& key)
    { return check->Accepts(uid, key); };
    m_Server = std::make_unique<TeamServer>(std::move(options));
    // The hooks are not filled yet at this point, so a failed start only has to drop the three
    // objects, the server first because its callbacks point at the other two.
    if (!m_Server->Start(error))
    {
        m_Server.reset();
        m_LoginCheck.reset();
        m_Store.reset();
        return false;
    }
    InstallLifeBag();
    if (!settings.seedFile.empty())
    {
        // A fixture of teams, never more than this.
        constexpr size_t MaxSeedBytes = 16 * 1024 * 1024;
        std::string text;
        // One failure text serves both the file read and the JSON. Neither failure stops the
        // server, and Start still returns true.
        if (!Platform::ReadFileUpTo(settings.seedFile, MaxSeedBytes, text, why) || !m_Server->SeedJson(text, &why))
            Platform::Log::Error("Team server: the seed \"{0}\" was not read ({1}); the stored teams stay",
                                 settings.seedFile, why);
    }
    return true;
}

void TeamServerHost::InstallLifeBag()
{
    // The game server of this process answers "getEnergyBag" and "exchangeEnergy" from this
    // server's bags. Lives it grants are stored with the grant in the game server's store and
    // leave the bag from there, so without that store there is no bag to exchange.
    if (!m_Store || !m_Server)
    {
        Platform::Log::Error("Team server: without the store no lives are exchanged from the bag this run");
        return;
    }
    // Must come before the hooks are filled, so that the first list of names already lacks the
    // lives that were granted earlier.
    ApplyStoredLifeTakes(*m_Store, *m_Server); // what a stop before the bag left stored
    LocalServer::LifeBagHooks& bag = LocalServer::LifeBagHooks::Current();
    // Applies the stored takes before it lists, so a life already granted is not offered again.
    // The names are copied out while WithWorld runs, and nothing refers to the world afterwards.
    bag.names = [this](int64_t uid)
    {
        std::vector<std::string> names;
        if (!m_Server || !m_Store) return names;
        ApplyStoredLifeTakes(*m_Store, *m_Server);
        m_Server->WithWorld([&](TeamWorld& world) { names = world.LifeBag(uid); });
        return names;
    };
    bag.applyStored = [this]
    {
        if (m_Server && m_Store) ApplyStoredLifeTakes(*m_Store, *m_Server);
    };
    bag.take = [this](int64_t uid, const std::vector<int32_t>& indexes)
    {
        std::vector<std::string> taken;
        if (m_Server) m_Server->WithWorld([&](TeamWorld& world) { taken = world.TakeLives(uid, indexes); });
        return taken;
    };
    // Tells Stop that the shared hooks are this host's to clear. A host that never got here leaves
    // them alone.
    m_Hooked = true;
    // Listed only while filled: an empty table says no team server runs in this process.
    Platform::SeamAudit::RegisterTable([]() -> const LocalServer::LifeBagHooks&
                                       { return LocalServer::LifeBagHooks::Current(); });
}

// With nothing running this does nothing, which Start and the destructor rely on.
void TeamServerHost::Stop()
{
    // The hooks go first, because their lambdas use m_Server and m_Store, which are dropped below.
    if (m_Hooked)
    {
        Platform::SeamAudit::Unregister(LocalServer::LifeBagHooks::SeamTableName);
        LocalServer::LifeBagHooks::Current() = {};
        m_Hooked = false;
    }
    if (m_Server) m_Server->Stop();
    m_Server.reset();
    m_LoginCheck.reset();
    m_Store.reset();
}
} // namespace Orvik::TeamServer
