/*
 * Fills the tables of callbacks through which the start-up procedures, the update screens, the
 * sound code and the hot update reach the rest of the game. ComposeStartup registers the data row
 * classes and then lets WireStartupHooks build four tables, each moved into its own Install call.
 * Almost nothing runs at wiring time: the work sits in lambdas that look up the framework's
 * components when they are called. The first table's hooks depend on each other, since the build
 * information and the app config loaded by two of them are read by the host set-up and the log
 * level.
 */
#include "app/AdComposition.h"
#include "app/CommunicationHost.h"
#include "app/ComposePhases.h"
#include "app/LevelSeamList.h"
#include "config/BuiltinDataComponent.h"
#include "config/ErrorCodeDesc.h"
#include "config/abtest/ABTestMgr.h"
#include "config/constants/ConstantsMgr.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/TableConfig.h"
#include "config/datatable/rows/DRMusic.h"
#include "config/datatable/rows/DRSound.h"
#include "config/datatable/rows/DRUISound.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/sound/SoundTables.h"
#include "level/LevelHelperBridge.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/level/LevelFrameServices.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "player/UserInfoModel.h"
#include "player/login/LevelPatch.h"
#include "town/map/BigMapRoot.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Orvik::App
{
namespace
{
// An empty optional means that the read failed; an asset that reads well but holds no bytes gives
// an empty string instead, so callers can tell the two apart.
std::optional<std::string> ReadAsset(const Platform::Engine& engine, const char* assetName)
{
    std::string text;
    if (!engine.Assets().ReadBytes(assetName, text)) return std::nullopt;
    return text;
}

// The lambdas capture the caller's engine, builtin pointer and run options by reference. They see
// a builtin assigned after wiring, which is why each one that uses it tests for null when called,
// and all three objects must outlive the installed tables.
void WireStartupHooks(Platform::Engine& engine, Orvik::BuiltinDataComponent*& builtin, const RunOptions& run)
{
    using namespace Orvik;
    StartupHooks hooks;
    hooks.initBuildInfo = [&engine, &builtin]
    {
        if (builtin == nullptr) return;
        // The text has to be handed over before InitBuildInfo is called. A failed read passes an
        // empty optional on rather than stopping here.
        builtin->SetBuildInfoText(ReadAsset(engine, BuiltinDataComponent::BuildInfoAssetName));
        builtin->InitBuildInfo();
    };
    hooks.initAppConfig = [&engine, &builtin, &run]
    {
        if (builtin == nullptr) return;
        // The config is loaded before the environment is overridden, so the override is applied on
        // top of the loaded value. An environment given for the run wins even in developer mode;
        // with neither, the loaded one stays.
        builtin->InitAppConfig(engine.GetFolders().streamingAssets, engine.IsDeveloperMode());
        if (run.env)
            builtin->OverrideEnv(*run.env);
        else if (engine.IsDeveloperMode())
            builtin->OverrideEnv(AppConfig::EnvDev);
        // This needs the build information as well as the config, so initBuildInfo must have run
        // before this hook for the host to be configured here. It also comes after the override,
        // and passes a missing env or branch as an empty string.
        if (g_CommunicationHost != nullptr && builtin->GetBuildInfo() && builtin->GetAppConfig())
            g_CommunicationHost->Configure(*builtin->GetBuildInfo(), builtin->GetAppConfig()->env.value_or(""),
                                           builtin->GetAppConfig()->branch.value_or(""));
    };
    // An empty result means that the config gives no usable level. With logLevel 0, a developer
    // run gets level 0 and an ordinary run gets Info; 3 is cast as it is in both; 7 gives an empty
    // result in both, and -1 gives one in a developer run only.
    hooks.appLogLevel = [&engine, &builtin]() -> std::optional<Platform::LogLevel>
    {
        if (builtin == nullptr || !builtin->GetAppConfig()) return std::nullopt;
        const int level = builtin->GetAppConfig()->logLevel;
        // Debug-level logging is a developer path.
        if (level <= 0 && !engine.IsDeveloperMode()) return Platform::LogLevel::Info;
        // The range check keeps the cast below within 0 to 5; negative values get this far in
        // developer mode only.
        if (level < 0 || level > 5) return std::nullopt;
        return static_cast<Platform::LogLevel>(level);
    };
    hooks.initDefaultDictionary = [&engine, &builtin]
    {
        // Localization may not be there yet when this is called, and the dictionary needs it as
        // its target, so the hook then leaves everything untouched.
        if (builtin == nullptr || !Framework::HasLocalization()) return;
        builtin->SetDefaultDictionaryText(ReadAsset(engine, BuiltinDataComponent::DefaultDictionaryAssetName));
        builtin->InitDefaultDictionary(Framework::Localization());
    };
    // The written return type keeps this a reference to the table list; a deduced one would return
    // a copy of the vector.
    hooks.tableList = []() -> const std::vector<std::string>& { return TableConfig::TableList(); };
    hooks.loadDataTable = [](const std::string& name, const std::string& assetName, const void* userData)
    { DataTableExtension::LoadDataTable(Framework::DataTable(), name, assetName, userData); };
    // An empty optional is stored like any other value, so it clears a JSON text cached earlier.
    hooks.setCachedConstantsJson = [](std::optional<std::string> json)
    { ConstantsMgr::Instance().CachedConstantsJson = std::move(json); };
    hooks.setCachedAbTestJson = [](std::optional<std::string> json)
    { ABTestMgr::Instance().CachedAbTestJson = std::move(json); };
    hooks.initBigMap = [] { Orvik::Town::BigMapRoot::Instance().Initial(); };
    hooks.initAds = [] { Orvik::App::InitAds(); };
    // Builds the complete service table first, installs it, and starts the preload last, because
    // the level config code reaches files, events and player data through these services.
    hooks.preloadLevelConfigs = [&engine]
    {
        LevelConfigServices services;
        // The "Reload" button of the developer level scene reads the test level from here.
        LevelFrameServices::AddTestFileReader(services, engine.GetFolders().persistentData);
        // Adapts the resource component's callbacks to the two plain ones of the level config
        // code: file text on success, one message on failure. Both are copied into the lambdas,
        // since the success path may also have to report a failure.
        services.LoadAsset = [](const std::string& assetPath, LevelConfigServices::LoadSuccess success,
                                LevelConfigServices::LoadFailure failure)
        {
            Platform::LoadAssetCallbacks callbacks;
            callbacks.success =
                [success, failure](const std::string& name, Platform::Asset* asset, float, Platform::UserData)
            {
                // A load can be reported as successful with no asset or with one that has no file
                // behind it; either counts as a failure, so the level code is not given an empty
                // text for a missing file.
                if (asset == nullptr || !asset->HasFile())
                {
                    failure("level file " + name + " is missing");
                    return;
                }
                // The bytes are copied by range into a string of their own, so zero bytes inside
                // the file do not cut the text short.
                const auto& bytes = asset->Bytes();
                success(std::string(bytes.begin(), bytes.end()));
            };
            callbacks.failure = [failure](const std::string& name, Platform::LoadResourceStatus,
                                          const std::string& message, Platform::UserData)
            { failure(name + ": " + message); };
            Framework::Resource().LoadAsset(assetPath, 0, Platform::AssetKind::Text, std::move(callbacks));
        };
        // The login waits for the level files; the patch file lives with the login layer.
        services.PublishReady = [](bool succeeded)
        {
            // Without an event component the result is dropped, and no ready event is sent later
            // to make up for it.
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(nullptr, LevelConfigReadyEventArgs::Create(succeeded));
        };
        // The level of the Game scene type is the player's next one.
        services.IsGameScene = []
        { return Orvik::Level::LevelHelperBridge::Instance().MatchGameType == Orvik::Match::MatchSceneType::Game; };
        // Read at each call, so a level gained after the services were installed is seen.
        services.TopLevel = [] { return Orvik::UserInfoModel::Instance().TopLevel; };
        Orvik::App::FillLevelConfigLeague(services);
        services.ReadLevelPatchCache = [] { return LevelPatchModel::Instance().ReadCache(); };
        services.GetLevelPatchVersion = [] { return LevelPatchManager::Instance().GetLevelPatchVersion(); };
        services.LocalConfigName = Platform::StandIn("LevelConfigServices.LocalConfigName",
                                                     "the level table's variant is not read from the base settings",
                                                     []() -> std::optional<std::string> { return std::nullopt; });
        services.RemoteLevelVariant = Platform::StandIn("LevelConfigServices.RemoteLevelVariant",
                                                        "the level table's variant is not read from the remote values",
                                                        []() -> std::optional<std::string> { return std::nullopt; });
        // The local table is moved from here and must not be used afterwards; the audit below
        // therefore reads the installed one through LevelConfigModel::Services().
        LevelConfigModel::SetServices(std::move(services));
        Platform::SeamAudit::RegisterTable([]() -> const LevelConfigServices& { return LevelConfigModel::Services(); });
        LevelConfigModel::PreloadAllLevelConfig();
        LevelFrameServices::InstallMiniLevelLoader();
        MiniLevelConfigModel::Init();
    };
    StartupHooks::Install(std::move(hooks));

    UpdateUiHooks ui;
    ui.showErrorCode = [](const std::string& code) { ErrorCodeDesc::Instance().ToString(code); };
    UpdateUiHooks::Install(std::move(ui));

    SoundTables sound;
    // The table is looked up anew for each id, so a sound asked for before the data tables exist
    // simply finds nothing. A missing component, table or row all end in the same empty result;
    // the two lookups below follow the same pattern.
    sound.music = [](int32_t id) -> std::optional<MusicRowView>
    {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRMusic>() : nullptr;
        const DRMusic* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return MusicRowView{id, row->AssetName(), row->Loop(), row->Volume()};
    };
    sound.sound = [](int32_t id) -> std::optional<SoundRowView>
    {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRSound>() : nullptr;
        const DRSound* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return SoundRowView{id, row->AssetName(), row->Priority(), row->OriginalVolume(), row->Volume(), row->Type()};
    };
    sound.uiSound = [](int32_t id) -> std::optional<UISoundRowView>
    {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRUISound>() : nullptr;
        const DRUISound* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return UISoundRowView{id, row->AssetName(), row->Priority(), row->Volume()};
    };
    SoundTables::Install(std::move(sound));

    HotUpdateEnvironment env;
    // Writes the shipped config as JSON text, or returns an empty string when there is none.
    // Optional fields that are not set are left out instead of being written as null: env "dev"
    // and logLevel 1 without the others give an object with just those two keys.
    env.builtinAppConfigJson = [&builtin]() -> std::string
    {
        if (builtin == nullptr || !builtin->GetShippedAppConfig()) return {};
        // This reads GetShippedAppConfig, not the GetAppConfig used by the hooks above.
        const auto& c = *builtin->GetShippedAppConfig();
        nlohmann::json j = nlohmann::json::object();
        if (c.branch) j["branch"] = *c.branch;
        if (c.env) j["env"] = *c.env;
        if (c.versionUrl) j["versionUrl"] = *c.versionUrl;
        j["logLevel"] = c.logLevel;
        return j.dump(4);
    };
    HotUpdateEnvironment::Install(std::move(env));
}
} // namespace

// Call this before the start-up procedures run. The row classes are registered first, so they are
// known before any hook installed here can load a data table.
void ComposeStartup(Platform::Engine& engine, Orvik::BuiltinDataComponent*& builtin, const RunOptions& run)
{
    Orvik::RegisterDataRowClasses();
    // The player layer's UserInitFinishEventArgs does not exist yet; ServerValueControl
    // keeps event id 0 (never published) until it does.
    WireStartupHooks(engine, builtin, run);
}
} // namespace Orvik::App
