/*
 * Builds a ready game server from its settings: the store, the world of rows the rules read, the
 * rules and the served configuration. Ownership nests as it is built, with the world moved into
 * the rules and the store and rules moved into the server. The world's overrides answer from the
 * product list and level file read here, and hand over to the table world where those do not
 * apply. The world is therefore filled before it is moved, and gets its clock last, once there is
 * a server to ask.
 */
#include "gameserver/OpenGameServer.h"

#include "config/constants/ConstantsHelp.h"
#include "config/datatable/DataTableExtension.h"
#include "frame/util/Base64Helper.h"
#include "gameserver/LocalServerRules.h"
#include "gameserver/StandaloneTables.h"
#include "localserver/TableServerWorld.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelDataCodec.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <algorithm>

namespace Orvik::GameServer
{
namespace
{
// The rules behind the server's one lock: the whole request, its state's text included.
class OneAtATimeRules final : public IGameServerRules
{
public:
    // LocksItself is not forwarded, so the wrapped rules' own answer to it does not reach the
    // server through this class.
    explicit OneAtATimeRules(std::unique_ptr<IGameServerRules> rules) : m_Rules(std::move(rules)) {}
    std::string NewPlayerState(const RuleContext& context) override { return m_Rules->NewPlayerState(context); }
    std::optional<RuleAnswer> Handle(const std::string& method, const TypedRequest& request, std::string& state,
                                     const RuleContext& context) override
    {
        return m_Rules->Handle(method, request, state, context);
    }

private:
    std::unique_ptr<IGameServerRules> m_Rules;
};

// The game's table rows; in a process without the game, rows read from the text tables.
class StandInWorld final : public LocalServer::TableServerWorld
{
public:
    // Also decides whose levels count: while this is set, WonLevelFacts reads only `levels`, even
    // if the game has loaded its own table.
    std::unique_ptr<StandaloneTables> tables; // none: the game's loaded tables
    // The product list beside the tables ("<tables>/../Assets/GameMain/Configs/Shop.json");
    // none: the game's shipped catalogue.
    std::optional<ShopConstantsHelp::ShopConstantsConfig> catalogue;

    std::optional<LocalServer::ItemCells> ShopClaimItems(int32_t shopId) const override
    {
        if (!catalogue) return TableServerWorld::ShopClaimItems(shopId);
        // The loop runs over a copy made by value_or, which lives until the loop ends; a catalogue
        // without a shop list acts as an empty one. A product that is found but whose claimItem
        // does not parse gives empty cells, while an unknown shopId gives none, so callers can
        // tell the two apart.
        for (const auto& product : catalogue->shop.value_or(std::vector<ShopConstantsHelp::ShopConstantData>{}))
            if (product.shopId == shopId)
                return DataTableExtension::ParseSingleArrayItemInfoRef(product.claimItem)
                    .value_or(LocalServer::ItemCells{});
        return std::nullopt;
    }
    std::optional<int32_t> ShopIdOfProductRow(int32_t rowId) const override
    {
        if (!catalogue) return TableServerWorld::ShopIdOfProductRow(rowId);
        for (const auto& product : catalogue->shop.value_or(std::vector<ShopConstantsHelp::ShopConstantData>{}))
            if (product.id == rowId) return product.shopId;
        return std::nullopt;
    }
    // The level file beside the tables, read like the game reads it: by place, the last
    // level beyond the end.
    std::optional<std::vector<LevelConfigDefinition>> levels;
    std::optional<LocalServer::LevelBonusFacts> WonLevelFacts(int32_t levelId) const override
    {
        // The game's table once it has loaded one (its variant and patch); before that (a level
        // won offline, sent at the next start before the game reads its levels) this server's
        // own copy of the shipped table, so the level's coins are booked with it.
        if (!tables && LevelConfigModel::ConfigsCount() > 0) return TableServerWorld::WonLevelFacts(levelId);
        // Both checks guard the arithmetic below: an empty list would make size() - 1 wrap around,
        // and a levelId of 0 would become a huge index that the clamp turns into the last level.
        if (!levels || levels->empty() || levelId < 1) return std::nullopt;
        // Level ids count from 1 and places from 0. With 3 levels, id 1 reads place 0, id 3 reads
        // place 2, and id 10 is clamped to place 2 as well.
        const size_t place = std::min(static_cast<size_t>(levelId - 1), levels->size() - 1);
        const LevelConfigDefinition& entry = (*levels)[place];
        if (!entry.detailRaw) return std::nullopt;
        const auto detail = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
        if (!detail.Ok())
        {
            Platform::Log::Error("Game server: level {0} does not decode: {1}", levelId, detail.error);
            return std::nullopt;
        }
        return LocalServer::LevelBonusFactsOf(**detail.value);
    }
};
} // namespace

// Returns null, with the reason in `error`, when the data folder cannot be made, the store does
// not open or a given store key does not read. Trouble with tables, levels, products or constants
// is not fatal: the server still opens with less to serve.
std::unique_ptr<GameServer> OpenGameServer(const OpenSettings& settings, std::string* error)
{
    std::error_code ec;
    if (!settings.inMemory)
    {
        // The error_code overload reports failure instead of throwing, and a folder that already
        // exists is not a failure.
        std::filesystem::create_directories(settings.dataFolder, ec);
        if (ec)
        {
            if (error) *error = "cannot make " + settings.dataFolder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    auto store = std::make_unique<GameServerStore>();
    store->SetLogCeiling(settings.logCeilingPages);
    const std::string path = settings.inMemory ? ":memory:" : (settings.dataFolder / DatabaseFileName).string();
    if (!store->Open(path, error, true)) return nullptr;
    auto world = std::make_unique<StandInWorld>();
    // Holds the `world` pointer by reference, so it may only be called before `world` is moved
    // into the rules.
    const auto readLevels = [&world](const std::filesystem::path& levelFile)
    {
        std::string levelBytes;
        if (Platform::ReadWholeFile(levelFile, levelBytes))
        {
            auto decoded = LevelDataCodec::DecodeLevelFile(levelBytes);
            if (decoded.Ok())
                world->levels = std::move(*decoded.value);
            else
                Platform::Log::Error("Game server: {0} does not decode ({1}); no level bonus is booked",
                                     levelFile.string(), decoded.error);
        }
        else
            Platform::Log::Warning("Game server: no level file {0}; no level bonus is booked", levelFile.string());
    };
    // Without a tables folder, levels are read only from a file that was named; with one, an
    // unnamed file falls back to the built-in path.
    if (settings.tablesFolder.empty() && !settings.levelFile.empty()) readLevels(settings.levelFile);
    if (!settings.tablesFolder.empty())
    {
        world->tables = std::make_unique<StandaloneTables>();
        if (world->tables->Load(settings.tablesFolder) == 0)
            Platform::Log::Warning("Game server: no tables under {0}; rows read as empty",
                                   settings.tablesFolder.string());
        readLevels(settings.levelFile.empty() ? std::filesystem::path(ORVIK_BUILT_LEVEL_FILE) : settings.levelFile);
        const auto shopFile = settings.tablesFolder / ".." / "Assets" / "GameMain" / "Configs" / "Shop.json";
        std::string text;
        if (Platform::ReadWholeFile(shopFile, text))
        {
            world->catalogue = ShopConstantsHelp::ParseShopConstantsJson(text);
            if (!world->catalogue)
                Platform::Log::Error("Game server: {0} is not a product list; nothing is sold", shopFile.string());
        }
    }
    GameServerSettings serverSettings;
    serverSettings.env = settings.env;
    std::filesystem::path constantsFile = settings.constantsFile;
    if (constantsFile.empty() && !settings.tablesFolder.empty())
        constantsFile = settings.tablesFolder / ".." / "Assets" / "GameMain" / "Configs" / "Constants.json";
    if (!constantsFile.empty())
    {
        std::string text;
        // A file that cannot be read and one that does not parse both end as none and share the
        // error below.
        const std::optional<ConstantsHelp::ConstantsConfig> constants =
            Platform::ReadWholeFile(constantsFile, text) ? ConstantsHelp::ParseConstantsJson(text) : std::nullopt;
        if (constants)
        {
            // Body and version come from the same parsed configuration, so they are set together
            // or not at all.
            serverSettings.constantsBody = Base64Helper::Encode(ConstantsHelp::EncodeConstantsMsgPack(*constants));
            serverSettings.constantsVersion = constants->version;
        }
        else
            Platform::Log::Error("Game server: {0} is not a constants configuration; no constants are served",
                                 constantsFile.string());
    }
    if (!settings.inMemory) serverSettings.patchFolder = settings.dataFolder / PatchFolderName;
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference still reaches the world once `world` itself is null.
    StandInWorld& rulesWorld = *world;
    auto rules = std::make_unique<LocalServerRules>(std::move(world));
    rules->KeepStates(settings.keepStates);
    if (!settings.storeKeyPem.empty())
    {
        std::string why;
        std::shared_ptr<const StoreReceiptVerifier> verifier =
            StoreReceiptVerifier::FromPublicPem(settings.storeKeyPem, &why);
        // A key that was given but does not read stops the opening, rather than leaving a server
        // that refuses every order.
        if (!verifier)
        {
            if (error) *error = "the store key does not read: " + why;
            return nullptr;
        }
        rules->SetStoreVerifier(std::move(verifier));
    }
    std::unique_ptr<GameServer> server =
        settings.rulesOneAtATime
            ? std::make_unique<GameServer>(std::move(store), std::make_unique<OneAtATimeRules>(std::move(rules)),
                                           std::move(serverSettings))
            : std::make_unique<GameServer>(std::move(store), std::move(rules), std::move(serverSettings));
    // The events open by the server's clock, not the machine's: one now for every rule.
    rulesWorld.clock = [owner = server.get()] { return owner->Now(); };
    return server;
}
} // namespace Orvik::GameServer
