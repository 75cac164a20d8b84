#include "app/GameComposition.h"

#include "app/AdComposition.h"
#include "app/AnalyticsBuildSettings.h"
#include "app/AutoPlay.h"
#include "app/CommunicationHost.h"
#include "app/CoreSeams.h"
#include "app/CutsceneEntry.h"
#include "app/DevPropBar.h"
#include "app/DevToolsComposition.h"
#include "app/DriveComposition.h"
#include "app/GuideComposition.h"
#include "app/HudWiring.h"
#include "app/LevelComposition.h"
#include "app/LevelSeamList.h"
#include "app/LiveOpsComposition.h"
#include "app/LoginComposition.h"
#include "app/PanelPreview.h"
#include "app/ProcedureMenu.h"
#include "app/QuestComposition.h"
#include "app/RankedComposition.h"
#include "app/StoreProcess.h"
#include "app/TeamComposition.h"
#include "app/TeamScreensComposition.h"
#include "app/TownEntry.h"
#include "config/BuiltinDataComponent.h"
#include "config/ErrorCodeDesc.h"
#include "config/abtest/ABTestMgr.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/ConstantsModel.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/TableConfig.h"
#include "config/datatable/rows/DRMusic.h"
#include "config/datatable/rows/DRSound.h"
#include "config/datatable/rows/DRUISound.h"
#include "cutscene/CutsceneServices.h"
#include "cutscene/behaviour/DramaSetup.h"
#include "frame/analytics/Analytics.h"
#include "frame/app/AppRoot.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/ModuleComponent.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/sound/CustomSoundComponent.h"
#include "frame/sound/SoundTables.h"
#include "frame/time/WallClock.h"
#include "hud/HudPanels.h"
#include "hud/mail/MailModel.h"
#include "hud/mail/MailSettingPanels.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "level/LevelServiceDefaults.h"
#include "level/SessionLevelHelper.h"
#include "level/UGUILevelScreens.h"
#include "level/minigame/MiniGameDefaultSources.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "level/panels/LevelPanelServices.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/onehour/OneHourMatchPanels.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerModel.h"
#include "match/model/BoardContext.h"
#include "match/session/SessionSeams.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/level/LevelFrameServices.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/procedure/LevelEntry.h"
#include "match/session/procedure/LevelProcedures.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "player/DailyModel.h"
#include "player/ItemModel.h"
#include "player/NameStyleModel.h"
#include "player/PlayerDataManager.h"
#include "player/PlayerEvents.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "player/login/LevelPatch.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/sdk/SDKAccount.h"
#include "player/sdk/editor/SDKAccount.h"
#include "player/widgets/IdentityWidgets.h"
#include "quest/QuestServices.h"
#include "quest/tasks/TaskModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopConstantsModel.h"
#include "shop/ads/OrvikSDKAgentFactory.h"
#include "shop/notices/LocalNoticeComponent.h"
#include "town/TownScene.h"
#include "town/camera/CameraComponent.h"
#include "town/map/BigMapRoot.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/effect/EffectPool.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/util/UIExtend.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <imgui.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct GameOptions
{
    Orvik::App::PanelPreviewOptions panelPreview;
    Platform::FrameworkSettings framework;
    Orvik::Match::LevelEntryOptions levelEntry;
    std::optional<std::string> env;
    Orvik::App::LoginOptions login;
    bool town = false;
    int autoplay = 0; // --autoplay N
    Orvik::App::LiveOpsOptions liveOps;
    Orvik::App::CutsceneOptions cutscene;
    bool debugPanel = false; // --debug-panel
};
bool g_DebugPanel = false;

Orvik::Match::LevelEntryOptions g_LevelEntry;
// "--env NAME" for this run; none keeps the shipped environment ("dev" under --dev).
std::optional<std::string> g_EnvOverride;
// The game server answered in-process; off with --server URL or --offline.
bool g_InProcessGameServer = true;
Orvik::App::CommunicationHost* g_CommunicationHost = nullptr; // owned by the framework root object
Orvik::App::PanelPreviewOptions g_PanelPreview;
Orvik::App::LoginOptions g_LoginOptions;
bool g_Town = false;                    // --town: straight into the town from the start menu
int g_AutoPlay = 0;                     // --autoplay N: levels to play, each followed by the town's tasks
Orvik::App::CutsceneOptions g_Cutscene; // --cutscene ID: one story in the town
Platform::Engine* g_Engine = nullptr;
int g_MusicSliderPass = -1;

// What the level helpers reach today; the player models join with their layer.
struct LevelFlowParts
{
    Orvik::Level::ProtocolLevelServer server;
    Orvik::Level::FacadeLevelAnalytics analytics;
    Orvik::Level::WallLevelClock clock;
    Orvik::Level::DataTableLevelTables tables;
    Orvik::Level::UGUILevelScreens screens;
    Orvik::App::AppLevelLiveEvents liveEvents;
    Orvik::Level::ModelLevelPlayer player;
};
std::unique_ptr<LevelFlowParts> g_LevelFlow;

// The desktop player's music-volume slider, drawn in the immediate-mode pass.
void DrawMusicSlider()
{
    Orvik::CustomSoundComponent* sound = Orvik::Framework::HasCustomSoundComponent();
    if (sound == nullptr) return;
    ImGui::SetNextWindowPos(ImVec2(25.0f, 25.0f));
    ImGui::SetNextWindowSize(ImVec2(200.0f, 70.0f));
    ImGui::Begin("MusicVolume", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
    float value = sound->MusicSliderValue();
    ImGui::SetNextItemWidth(200.0f);
    if (ImGui::SliderFloat("##music", &value, 0.0f, 100.0f, "")) sound->SetMusicSliderValue(value);
    ImGui::SetWindowFontScale(40.0f / 13.0f);
    ImGui::Text("%s", fmt::format("{0}", sound->MusicSliderValue()).c_str());
    ImGui::End();
}

// The options the engine passes through; false (with the reason) on a bad one.
bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a == "--env")
        {
            static const char* const names[] = {"test", "dev", "qa", "pre", "pro"};
            if (i + 1 >= args.size() ||
                std::none_of(std::begin(names), std::end(names), [&](const char* n) { return args[i + 1] == n; }))
            {
                error = "--env needs test, dev, qa, pre or pro";
                return false;
            }
            options.env = args[++i];
        }
        else if (a == "--resource-mode")
        {
            if (i + 1 >= args.size() || !Platform::ParseResourceMode(args[i + 1], options.framework))
            {
                error = "--resource-mode needs editor, package or updatable";
                return false;
            }
            ++i;
        }
        else if (a == "--notices")
        {
            // The desktop's notification service writes the reminders it is given to FILE.
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                error = "--notices needs a FILE";
                return false;
            }
            Orvik::LocalNoticeComponent::SetRecordFile(args[++i]);
        }
        else if (Orvik::App::ParseLoginOption(args, i, options.login, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseAutoPlayOption(args, i, options.autoplay, error))
        {
            if (!error.empty()) return false;
        }
        else if (OrvikSDK::Runtime::Platforms::ParseFakeAdsOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseTownOption(args, i, options.town))
        {
        }
        else if (Orvik::App::ParseDevToolsOption(args, i, options.debugPanel))
        {
        }
        else if (Orvik::App::ParseDriveOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseLiveOpsOption(args, i, options.liveOps, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseCutsceneOption(args, i, options.cutscene, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::App::ParseTeamOption(args, i, error))
        {
            if (!error.empty()) return false;
        }
        else if (Orvik::Match::ParseLevelEntryOption(args, i, options.levelEntry, error) ||
                 Orvik::App::ParsePanelOption(args, i, options.panelPreview, error))
        {
            // The parser stepped over the value itself.
            if (!error.empty()) return false;
        }
        else
        {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// The environment of this run: "--env NAME", else "dev" under --dev, else the shipped
// app configuration's "env"; a missing or broken file counts as production.
bool IsProductionEnv(const Platform::Engine& engine)
{
    if (g_EnvOverride) return *g_EnvOverride == "pro";
    if (engine.IsDeveloperMode()) return false;
    std::ifstream in(engine.GetFolders().streamingAssets / Orvik::BuiltinDataComponent::AppConfigPath,
                     std::ios::binary);
    if (!in) return true;
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (config.is_discarded() || !config.is_object()) return true;
    const auto env = config.find("env");
    return env == config.end() || !env->is_string() || env->get<std::string>() == "pro";
}

// The store this run pays at: --store URL, or for --fake-pay a store process of its own that
// answers so. "pro" never takes test payments. Without a store nothing can be bought.
void WireStore(const Platform::Engine& engine)
{
    Channels::Editor::SDKAccount::SetStore({});
    Orvik::App::CommunicationHost::SetStoreKey({});
    std::string url = g_LoginOptions.store;
    std::string key;
    std::string error;
    if (!g_LoginOptions.fakePay.empty() && url.empty())
    {
        if (IsProductionEnv(engine))
        {
            Platform::Log::Error("--fake-pay is refused in environment \"pro\": a production run pays only at a "
                                 "store (--store URL); this run has none");
            return;
        }
        Channels::Editor::SDKAccount::SetFakePay(Channels::Editor::SDKAccount::ParseFakePay(g_LoginOptions.fakePay));
        const std::optional<Orvik::App::StoreEndpoint> started = Orvik::App::StartStoreProcess(
            Orvik::App::StoreFolderFor(engine.GetFolders().persistentData), g_LoginOptions.fakePay, error);
        if (!started)
        {
            Platform::Log::Error("The store stand-in did not start: {0}; nothing can be bought", error);
            return;
        }
        url = started->url;
        key = started->publicPem;
        Platform::Log::Info("Store stand-in started at {0}, answering {1}", url, g_LoginOptions.fakePay);
    }
    else if (!url.empty())
    {
        std::optional<std::string> fetched = Orvik::App::FetchStoreKey(url, error);
        if (!fetched)
        {
            Platform::Log::Error("{0}; nothing can be bought", error);
            return;
        }
        key = std::move(*fetched);
    }
    if (url.empty()) return;
    Channels::Editor::SDKAccount::SetStore(url);
    Orvik::App::CommunicationHost::SetStoreKey(key);
}

// The internal resource version of the shipped package (its "version.json"); 0 without one.
int ShippedResourceVersion(const Platform::Engine& engine)
{
    std::ifstream in(engine.GetFolders().streamingAssets / Orvik::CheckVersionTask::m_VersionName, std::ios::binary);
    if (!in) return 0;
    std::ostringstream text;
    text << in.rdbuf();
    const auto info = Orvik::VersionInfo::Parse(text.str());
    return info ? info->InternalResourceVersion : 0;
}

std::optional<std::string> ReadAsset(const Platform::Engine& engine, const char* assetName)
{
    std::string text;
    if (!engine.Assets().ReadBytes(assetName, text)) return std::nullopt;
    return text;
}

void WireStartup(Platform::Engine& engine, Orvik::BuiltinDataComponent*& builtin)
{
    using namespace Orvik;
    StartupHooks hooks;
    hooks.initBuildInfo = [&engine, &builtin]
    {
        if (builtin == nullptr) return;
        builtin->SetBuildInfoText(ReadAsset(engine, BuiltinDataComponent::BuildInfoAssetName));
        builtin->InitBuildInfo();
    };
    hooks.initAppConfig = [&engine, &builtin]
    {
        if (builtin == nullptr) return;
        builtin->InitAppConfig(engine.GetFolders().streamingAssets, engine.IsDeveloperMode());
        if (g_EnvOverride)
            builtin->OverrideEnv(*g_EnvOverride);
        else if (engine.IsDeveloperMode())
            builtin->OverrideEnv(AppConfig::EnvDev);
        if (g_CommunicationHost != nullptr && builtin->GetBuildInfo() && builtin->GetAppConfig())
            g_CommunicationHost->Configure(*builtin->GetBuildInfo(), builtin->GetAppConfig()->env.value_or(""),
                                           builtin->GetAppConfig()->branch.value_or(""));
    };
    hooks.appLogLevel = [&engine, &builtin]() -> std::optional<Platform::LogLevel>
    {
        if (builtin == nullptr || !builtin->GetAppConfig()) return std::nullopt;
        const int level = builtin->GetAppConfig()->logLevel;
        // Debug-level logging is a developer path.
        if (level <= 0 && !engine.IsDeveloperMode()) return Platform::LogLevel::Info;
        if (level < 0 || level > 5) return std::nullopt;
        return static_cast<Platform::LogLevel>(level);
    };
    hooks.initDefaultDictionary = [&engine, &builtin]
    {
        if (builtin == nullptr || !Framework::HasLocalization()) return;
        builtin->SetDefaultDictionaryText(ReadAsset(engine, BuiltinDataComponent::DefaultDictionaryAssetName));
        builtin->InitDefaultDictionary(Framework::Localization());
    };
    hooks.tableList = []() -> const std::vector<std::string>& { return TableConfig::TableList(); };
    hooks.loadDataTable = [](const std::string& name, const std::string& assetName, const void* userData)
    { DataTableExtension::LoadDataTable(Framework::DataTable(), name, assetName, userData); };
    hooks.setCachedConstantsJson = [](std::optional<std::string> json)
    { ConstantsMgr::Instance().CachedConstantsJson = std::move(json); };
    hooks.setCachedAbTestJson = [](std::optional<std::string> json)
    { ABTestMgr::Instance().CachedAbTestJson = std::move(json); };
    hooks.initBigMap = [] { Orvik::Town::BigMapRoot::Instance().Initial(); };
    hooks.initAds = [] { Orvik::App::InitAds(); };
    hooks.preloadLevelConfigs = [&engine]
    {
        LevelConfigServices services;
        // The "Reload" button of the developer level scene reads the test level from here.
        LevelFrameServices::AddTestFileReader(services, engine.GetFolders().persistentData);
        services.LoadAsset = [](const std::string& assetPath, LevelConfigServices::LoadSuccess success,
                                LevelConfigServices::LoadFailure failure)
        {
            Platform::LoadAssetCallbacks callbacks;
            callbacks.success =
                [success, failure](const std::string& name, Platform::Asset* asset, float, Platform::UserData)
            {
                if (asset == nullptr || !asset->HasFile())
                {
                    failure("level file " + name + " is missing");
                    return;
                }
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
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(nullptr, LevelConfigReadyEventArgs::Create(succeeded));
        };
        // The level of the Game scene type is the player's next one.
        services.IsGameScene = []
        { return Orvik::Level::LevelHelperBridge::Instance().MatchGameType == Orvik::Match::MatchSceneType::Game; };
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
    env.builtinAppConfigJson = [&builtin]() -> std::string
    {
        if (builtin == nullptr || !builtin->GetShippedAppConfig()) return {};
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

namespace Orvik::App
{
bool ParseOptions(const Platform::EngineConfig& config, Platform::FrameworkSettings& settings, std::string& error)
{
    GameOptions options;
    options.framework.developer = config.developerMode;
    if (!ParseGameOptions(config.passThrough, options, error)) return false;
    // Editor paths run only in developer mode.
    if (options.framework.editorResourceMode && !config.developerMode)
        Platform::Log::Warning("--resource-mode editor without --dev: the editor resource mode stays off");
    if (!config.developerMode) options.framework.editorResourceMode = false;
    settings = options.framework;
    g_LevelEntry = options.levelEntry;
    g_EnvOverride = options.env;
    g_PanelPreview = options.panelPreview;
    g_LoginOptions = options.login;
    Orvik::App::SetAdsOffline(g_LoginOptions.offline);
    g_Town = options.town;
    g_AutoPlay = options.autoplay;
    g_DebugPanel = options.debugPanel;
    Orvik::App::ApplyLiveOpsOptions(options.liveOps);
    if (g_AutoPlay > 0 && (g_Town || g_PanelPreview.Any() || g_LevelEntry.Any()))
    {
        error = "--autoplay goes alone, without the town, a level or a panel preview";
        return false;
    }
    // The autoplay runs its own boards; a board bot beside it would wait on a Play never tapped.
    if (g_AutoPlay > 0 && Orvik::App::BotBoard())
    {
        error = "--autoplay plays its own boards and does not go with --bot-board or --bot-board-lose";
        return false;
    }
    g_Cutscene = options.cutscene;
    if (g_Cutscene.Any() && (g_Town || g_AutoPlay > 0 || g_PanelPreview.Any() || g_LevelEntry.Any()))
    {
        error = "--cutscene goes alone, without --town, --autoplay, a level or a panel preview";
        return false;
    }
    if (g_Town && (g_PanelPreview.Any() || g_LevelEntry.Any()))
    {
        error = "--town goes alone, without a level or a panel preview";
        return false;
    }
    if (g_PanelPreview.Any() && g_LevelEntry.Any())
    {
        error = "a panel preview and a level run do not go together";
        return false;
    }
    if (!g_PanelPreview.dataFile.empty() && !g_PanelPreview.Any())
    {
        error = "--panel-data goes with --panel or --panels";
        return false;
    }
    return true;
}

const Orvik::Match::LevelEntryOptions& LevelEntry()
{
    return g_LevelEntry;
}

bool RoadRun(const Platform::Engine& engine)
{
    return RunsLevelRoad(engine.IsHeadless(), g_LevelEntry.MiniGame() ? g_LevelEntry.miniLevelId : g_LevelEntry.levelId,
                         !g_LevelEntry.levelFile.empty(), !g_LevelEntry.replayFile.empty());
}

// The widgets' loaders: list cells come from their template layouts, panel effects from the
// particle folder (a stand-in particle object for effects the content does not carry yet),
// gradient presets from the content, and effects sort above their panel through its depth.
static void WireWidgetSeams(Platform::Engine& engine)
{
    static Orvik::ViewHelp listTemplates;
    Orvik::UILoopScrollView::SetTemplateLoader(
        [](int32_t prefabName, std::function<void(Platform::SceneObject*)> done)
        { listTemplates.LoadPrefab(static_cast<Orvik::UguiIPrefabName>(prefabName), std::move(done)); });
    Orvik::EffectPool::SetEffectLoader(
        [&engine](const std::string& url, std::function<void(Platform::SceneObject*)> done)
        {
            if (url.empty() || url.find("..") != std::string::npos)
            {
                Platform::Log::Error("effect {} refused: not a plain asset name", url);
                return done(nullptr);
            }
            const std::string path = url.rfind("Assets/", 0) == 0 ? url : Orvik::AssetUtility::GetParticleAsset(url);
            // Loads complete in a later frame, never inside the request.
            engine.PostToMainThread(
                [&engine, path, done]
                {
                    Platform::SceneObject* effect = engine.CreateObject(path);
                    auto* system = effect->AddComponent<Platform::ParticleSystem>();
                    system->SetRecipeName(path);
                    const Platform::AssetManifestEntry* entry = engine.Manifest().Find(path);
                    if (entry && entry->duration > 0.0f) system->SetDuration(entry->duration);
                    system->SetLoop(true);
                    done(effect);
                });
        });
    Orvik::UIExtend::SetPresetLoader(
        [&engine](const std::string& path, std::function<void(std::optional<Orvik::TmpConfig>)> done)
        {
            std::string bytes;
            if (!engine.Assets().ReadBytes(path, bytes))
            {
                Platform::Log::Warning("gradient preset {} not found", path);
                return done(std::nullopt);
            }
            done(Orvik::TmpConfig::FromJson(bytes, path));
        });
    Orvik::UIHelp::SetEffectDepthHook(
        [](Platform::SceneObject* effect, Platform::SceneObject* viewRoot, int baseOrder)
        {
            const Platform::Canvas* canvas = viewRoot ? viewRoot->GetComponentInParent<Platform::Canvas>() : nullptr;
            auto* depth = effect->GetOrAddComponent<Orvik::UIDepth>();
            depth->isUI = false;
            depth->order = (canvas ? canvas->SortingOrder() : 0) + baseOrder;
            depth->Apply();
        });
}

void Compose(Platform::Engine& engine, const Platform::FrameworkSettings& settings)
{
    static Orvik::BuiltinDataComponent* builtin = nullptr;
    builtin = nullptr;
    Orvik::RegisterDataRowClasses();
    // The player layer's UserInitFinishEventArgs does not exist yet; ServerValueControl
    // keeps event id 0 (never published) until it does.
    WireStartup(engine, builtin);
    Orvik::Match::SetSessionClipManifest(&engine.Manifest());
    // The level scene carries its main camera, sized so that the 10.8 board units the board
    // scaler lays out fill the reference width.
    engine.RegisterSceneBuilder("Match",
                                [](Platform::Engine& e, Platform::SceneHandle)
                                {
                                    Platform::SceneObject* camera = e.CreateObject("Main Camera");
                                    camera->SetTag("MainCamera");
                                    camera->SetLocalPosition({0, 0, -10});
                                    auto* lens = camera->AddComponent<Platform::Camera>();
                                    lens->SetOrthographicSize(10.8f / 2.0f / (640.0f / 1136.0f));
                                    lens->SetBackgroundColor({0, 0, 0, 1});
                                });
    // --level / --replay in a window: once the start menu is reached, the level tables are
    // read and the developer level scene is asked for (headless runs never get here).
    Orvik::ProcedureMenu::DeveloperEntry = nullptr;
    Orvik::App::RegisterTownScene(engine);
    Orvik::App::RegisterCGScene(engine);
    Orvik::ProcedureMenu::RegisterScene(engine);
    Orvik::App::WireComic();
    Orvik::Town::InstallTownScene(Orvik::App::MakeTownSceneHooks());
    Orvik::Quest::InstallQuestServices();
    Orvik::App::WireQuestSeams();
    Drama::InstallCutsceneServices();
    if (g_LevelEntry.MiniGame() && !RoadRun(engine))
        Orvik::ProcedureMenu::DeveloperEntry = []
        {
            Orvik::Framework::Event().Fire(
                nullptr, Orvik::ChangeSceneEventArgs::Create(Orvik::ChangeSceneEventArgs::ChangeSceneId::MiniGame));
        };
    else if (g_PanelPreview.Any() && !PreviewNeedsPlayer(g_PanelPreview))
        Orvik::ProcedureMenu::DeveloperEntry = [] { StartPanelPreview(g_PanelPreview); };
    else if (g_LevelEntry.Any() && !RoadRun(engine))
        Orvik::ProcedureMenu::DeveloperEntry = []
        {
            Orvik::LevelConfigModel::Init();
            Orvik::Framework::Event().Fire(
                nullptr, Orvik::ChangeSceneEventArgs::Create(Orvik::ChangeSceneEventArgs::ChangeSceneId::Match));
        };

    Orvik::AnalyticsEnvironment analytics;
    analytics.appVersion = settings.gameVersion;
    // The resources in use are the package's until an update check has read a newer list.
    analytics.internalResourceVersion = ShippedResourceVersion(engine);
    analytics.currentResourceVersion = [shipped = analytics.internalResourceVersion]
    {
        const Platform::ResourceComponent* resource = Orvik::Framework::HasResource();
        const int checked = resource != nullptr ? resource->InternalResourceVersion() : 0;
        return checked > 0 ? checked : shipped;
    };
    // The desktop player starts its analytics with the build's own pair.
    analytics.appId = Orvik::App::AnalyticsAppId;
    analytics.serverUrl = Orvik::App::AnalyticsServerUrl;
    analytics.isEditor = engine.IsDeveloperMode();
    analytics.prefs = &engine.Prefs();
    analytics.gameEventSink = [](const std::string& name, const std::string& key, const std::string& value)
    { Orvik::SDKAccount::Instance().TrackGameEvent(name, key, value); };
    Orvik::App::FillAnalyticsEnvironment(analytics);
    Orvik::Analytics::Configure(std::move(analytics), nullptr);

    Orvik::App::WireLogin(engine, g_LoginOptions);
    Orvik::App::WireGuides(engine, g_LevelEntry.Any());
    // --town: after the automatic login, the town, even for a player whose opening comic is due.
    if (g_Town) Orvik::LoginServices::Current().enterGame = [](bool) { Orvik::App::EnterTownWhenMapReady(); };
    // --level ID headless: the level road starts once the automatic login has entered the game.
    if (RoadRun(engine))
        InstallLevelRoad(engine, {g_LevelEntry.MiniGame() ? g_LevelEntry.miniLevelId : g_LevelEntry.levelId,
                                  g_LevelEntry.MiniGame(),
                                  [] { return g_CommunicationHost ? g_CommunicationHost->InProcessServer() : nullptr; },
                                  [&engine] { engine.RequestQuit(); }});
    // The task panel shows the stored player: the login runs first, then the panel opens.
    if (g_PanelPreview.Any() && PreviewNeedsPlayer(g_PanelPreview))
        Orvik::LoginServices::Current().enterGame = [](bool) { Orvik::App::StartPanelPreview(g_PanelPreview); };
    if (g_AutoPlay > 0)
        Orvik::LoginServices::Current().enterGame = [&engine](bool)
        {
            Orvik::App::EnterTownWhenMapReady();
            Orvik::App::StartAutoPlay(engine, g_AutoPlay);
        };
    Orvik::App::WireCutscene(engine, g_Cutscene);

    Orvik::AppExtensions extensions;
    extensions.configureFramework = Platform::StandIn("AppExtensions.configureFramework",
                                                      "the desktop framework root needs nothing beyond its settings",
                                                      [](Platform::FrameworkRoot&) {});
    extensions.addProcedures = [&engine](std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures)
    {
        procedures.push_back(std::make_unique<Orvik::ProcedureMenu>());
        Orvik::App::AddTownProcedure(procedures);
        Orvik::App::AddCutsceneProcedures(procedures);
        Orvik::Match::LevelProcedureHooks hooks;
        hooks.entry = g_LevelEntry;
        // --bot-board plays the level flow's boards through the pointer, as in a window.
        const bool botBoard = Orvik::App::BotBoard() && !RoadRun(engine);
        hooks.headless = engine.IsHeadless() && !botBoard;
        // A level phase that cannot play its level ends a headless run; the road reports it.
        hooks.quit = [&engine](int code)
        {
            LevelRoadQuit(code);
            engine.RequestQuit();
        };
        hooks.dataFolder = engine.GetFolders().persistentData.string();
        // The drawn board; it answers the logic exactly as the headless one does.
        static Orvik::Match::BoardViewPresentation presentation;
        hooks.presentation = &presentation;
        // The headless level road draws its board only for --screenshot or --stats (which counts
        // what a player would see); without a view it plays as the plain developer run does.
        const bool drawn =
            !RoadRun(engine) || !engine.Config().screenshotPath.empty() || !engine.Config().statsPath.empty();
        if (drawn) hooks.makeView = presentation.ViewFactory();
        // The primary pointer (first touch or left mouse button) as a board cell: screen to
        // world with the main camera, into the local space of the board object "Game", then
        // the nearest cell centre. Headless runs keep the bot's pointer.
        if (!engine.IsHeadless() || botBoard)
            hooks.feedPointer = [&engine](Orvik::Match::SessionPointer& pointer)
            {
                const Platform::Input& input = engine.GetInput();
                // A press that began on the HUD or a panel is theirs, not the board's.
                const bool overUi = Orvik::App::PressKeptFromBoard(engine);
                pointer.down = input.PointerDown() && !overUi;
                pointer.up = input.PointerUp() && !overUi;
                pointer.realTime = Platform::Time::RealtimeSinceStartup();
                pointer.cell.reset();
                Platform::Camera* camera = Platform::Camera::Main(engine);
                Platform::SceneObject* board = engine.Find("Game");
                if (camera != nullptr && board != nullptr && !overUi)
                {
                    const Platform::Vector2 screen = input.PointerPosition();
                    const Platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
                    const Platform::Vector3 local = board->InverseTransformPoint(world);
                    pointer.cell = Orvik::Match::SessionPointer::CellFromBoardLocal(
                        local.x, local.y, Orvik::Match::BoardContext::GetViewOffsetX(),
                        Orvik::Match::BoardContext::GetViewOffsetY());
                }
                // The developer scene's stand-in prop buttons; a level of the level flow has the
                // HUD's booster buttons (its prop drawer) instead.
                static DevPropBar propBar;
                if (Orvik::Level::LevelHelperBridge::Instance().Current() == nullptr) propBar.Feed(engine, pointer);
            };
        if (drawn) hooks.makeMiniGameView = presentation.MiniGameViewFactory();
        // Stands in for the level helpers' background builder.
        Orvik::Match::LevelHelperBridge::SetBoardBgBuilder(&Orvik::Match::BoardViewPresentation::BuildBoardBG);
        hooks.preloadEffects = [] { Orvik::Match::BoardEffectPool::Instance().PreloadPool(); };
        // A level asked for through the level flow plays with its helpers; the developer
        // entries (no helper started) keep the plain bridge and their result lines.
        hooks.makeHelper = [](Orvik::Match::ReplayExecutor& replay) -> std::unique_ptr<Orvik::Match::LevelHelperBridge>
        {
            if (Orvik::Level::LevelHelperBridge::Instance().Current() == nullptr)
                return std::make_unique<Orvik::Match::LevelHelperBridge>(replay);
            return std::make_unique<Orvik::Level::SessionLevelHelper>(replay,
                                                                      g_LevelFlow ? &g_LevelFlow->clock : nullptr);
        };
        hooks.player = {&Orvik::UserInfoModel::Instance().isEnterGame, &Orvik::UserInfoModel::Instance().isEnterGame1};
        // --mini-level stands in for the current mini-game; otherwise the mini-game model answers.
        if (g_LevelEntry.MiniGame())
            hooks.curMiniGameLevelId = [] { return std::optional<int>(g_LevelEntry.miniLevelId); };
        else
            hooks.curMiniGameLevelId = []() -> std::optional<int>
            {
                auto row = Orvik::MiniGameModel::Instance().GetCurMiniGame();
                return row ? std::optional<int>(row->LevelId) : std::nullopt;
            };
        // Replays are written outside production; the player white list joins with the
        // player layer.
        hooks.writeReplays = engine.IsDeveloperMode() || !IsProductionEnv(engine);
        if (RoadRun(engine)) hooks.onResult = &LevelRoadBoardResult;
        Orvik::Match::RegisterLevelProcedures(procedures, std::move(hooks));
    };
    extensions.registerModels = [&engine](Orvik::ModelComponent& models)
    {
        // Here, not at composition: the data folder is known only once the engine has started.
        Orvik::ConstantsModel::SetCacheFolder(engine.GetFolders().persistentData);
        Orvik::ShopConstantsModel::SetCacheFolder(engine.GetFolders().persistentData);
        Orvik::LoginModel::SetCacheFolder(engine.GetFolders().persistentData);
        models.Register(&Orvik::LoginModel::Instance());
        Orvik::PlayerDataManager::SetPersistentDataPath(engine.GetFolders().persistentData);
        // Registry order: login, user info, task, item, local user info, constants, daily, shop
        // constants, mini-game, mail, team, full level, name style; the missing ones follow with
        // their layers.
        models.Register(&Orvik::UserInfoModel::Instance());
        models.Register(&Orvik::TaskModel::Instance());
        models.Register(&Orvik::ItemModel::Instance());
        models.Register(&Orvik::LocalUserInfoModel::Instance());
        models.Register(&Orvik::ConstantsModel::Instance());
        models.Register(&Orvik::DailyModel::Instance());
        models.Register(&Orvik::ShopConstantsModel::Instance());
        Orvik::MiniGameModel::Instance().Configure(Orvik::Level::MiniGameDefaultSources());
        models.Register(&Orvik::MiniGameModel::Instance());
        models.Register(&Orvik::MailModel::Instance());
        Orvik::App::RegisterTeamModel(models);
        models.Register(&Orvik::FullLevel::FullLevelModel::Instance());
        models.Register(&Orvik::NameStyleModel::Instance());
        // The level's tables are complete once the components and the models are in: the
        // framework's set-up is checked as the composition was.
        Orvik::App::RegisterLevelSeamLists();
        Platform::SeamAudit::Check("framework set-up");
    };
    extensions.addComponents =
        [](Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom)
    {
        WireUi(engine, root, custom);
        Orvik::RegisterMailSettingPanels();
        Orvik::RegisterMatchPassPanels();
        Orvik::InstallMatchPassModel();
        Orvik::InstallSailingRace();
        Orvik::InstallOneHourMatch();
        Orvik::App::AddAdComponent(root, custom);
        Orvik::RegisterShopPanels();
        WireWidgetSeams(engine);
        builtin = root.AddComponent<Orvik::BuiltinDataComponent>();
        custom.BuiltinData = builtin;
        // The store first: the in-process game server takes its key when it opens.
        WireStore(engine);
        g_CommunicationHost = root.AddComponent<Orvik::App::CommunicationHost>(engine.GetFolders().persistentData);
        Orvik::App::WireLoginHost(engine, *g_CommunicationHost, g_LoginOptions);
        Orvik::App::WireLiveOps(engine);
        Orvik::App::WireRankedEvents();
        // --server URL and --offline reach past the stand-in.
        g_CommunicationHost->SetInProcessGameServer(g_InProcessGameServer && g_LoginOptions.server.empty() &&
                                                    !g_LoginOptions.offline);
        root.AddComponent<Orvik::LocalServerComponent>(engine.GetFolders().persistentData);
        Orvik::App::InstallTeam(root, custom, engine.GetFolders().persistentData, g_LoginOptions.server.empty(),
                                g_LoginOptions.offline || !g_InProcessGameServer);
        // Mail details reach the on-device server's own mailbox, which offline reads grant from;
        // the component is looked up at each answer, so none is named after it is gone.
        Orvik::MailModel::SetDetailSink(
            [&root](const std::vector<Orvik::Communication::MailRef>& details)
            {
                if (auto* local = root.GetComponent<Orvik::LocalServerComponent>()) local->RememberMails(details);
            });
        // The town camera lives for the process; it finds the town scene's "Main Camera".
        custom.Camera = root.AddComponent<Orvik::CameraComponent>();
        custom.LocalNotice = root.AddComponent<Orvik::LocalNoticeComponent>();
        Orvik::App::AddDebugger(engine, root, custom, g_DebugPanel);
        Orvik::App::WireDrive(engine);
        if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
            events->Subscribe(Orvik::UserInitFinishEventArgs::EventId,
                              [](Platform::EventSender, const Platform::EventArgsBase&)
                              { Orvik::UserInfoModel::Instance().SettlePendingOrders(); });
        // The tables filled with the framework's own components are complete here.
        Orvik::App::WireCoreComponentSeams();
        Platform::SeamAudit::Check("framework components");
    };
    Orvik::GameMain::UGUI::RegisterIdentityWidgets();
    {
        // The level screens; the level helpers fill the purchase and scene slots.
        Orvik::Level::RegisterLevelPanels();
        WireLevelFlow(engine);
        Orvik::Level::LevelPanelServices& panels = Orvik::Level::GetLevelPanelServices();
        panels.coins = [] { return int64_t{Orvik::UserInfoModel::Instance().Coin}; };
        panels.showTip = [](const std::string& key) { Orvik::ErrorCodeDesc::Instance().ShowTip(key); };
        Orvik::App::WireAdSeams();
    }
    // The town main screen and its reward fly-in; the features above the HUD fill its hooks.
    Orvik::Hud::RegisterHudPanels();
    // The team window, the club button and the bag of lives.
    Orvik::App::WireTeamScreens();
    // The cutscene's behaviours, screens and panels.
    Orvik::InstallCutscene(engine.IsHeadless(), engine.GetFolders().persistentData, engine.IsDeveloperMode());
    {
        // The user labels start with the start scene's module component.
        Orvik::ModuleHooks hooks = Orvik::ModuleHooks::Current();
        hooks.userLabelInit = [] { Orvik::UserLabelMgr::Instance().Init(); };
        Orvik::ModuleHooks::Install(std::move(hooks));
    }
    // The test payment of the development servers is open only to a --dev run.
    Orvik::PlayerSeams& playerSeams = Orvik::GetPlayerSeams();
    playerSeams.isDeveloperMode = [&engine] { return engine.IsDeveloperMode(); };
    // The account SDK: the enter-server report, the payment and the user-source question.
    playerSeams.enterServer = [](const std::string& serverId, const std::string& roleId, const std::string& roleName,
                                 int32_t roleLevel, int32_t vipLevel, int32_t diamonds, int32_t castleLevel) {
        Orvik::SDKAccount::Instance().EnterServer(serverId, roleId, roleName, roleLevel, vipLevel, diamonds,
                                                  castleLevel);
    };
    playerSeams.pay = [](const Orvik::PayOrder& order, Orvik::PayCallback callback)
    {
        Orvik::SDKAccount::Instance().Pay(
            order.roleId, order.roleName, order.roleLevel, order.serverId, order.productId, order.purchaseType,
            order.cpOrderId, order.cpProductId, order.timestamp,
            [callback](Orvik::SDKAccount::PayResult result, const std::string& productId, const std::string& cpOrderId,
                       const std::string& message)
            { callback(static_cast<Orvik::PayResult>(static_cast<int32_t>(result)), productId, cpOrderId, message); });
    };
    playerSeams.getUserSource = [] { Orvik::SDKAccount::Instance().GetUserSource(); };
    // The shop catalogue describes the products; what a purchase grants is the server's.
    playerSeams.findShopProduct = [](int32_t shopId) -> std::optional<Orvik::ShopConstantsHelp::ShopConstantData>
    {
        const auto* product = Orvik::ShopConstantsMgr::Instance().GetShopConstData(shopId);
        if (product == nullptr) return std::nullopt;
        return *product;
    };
    playerSeams.currentShops = []
    {
        std::vector<Orvik::ShopConstantsHelp::ShopConstantData> products;
        for (const auto& [shopId, product] : Orvik::ShopConstantsMgr::Instance().getShops())
            products.push_back(product);
        return products;
    };
    Orvik::ShopConstantsMgr::Instance().requestProductDetail = [](const std::vector<std::string>& ids)
    { Orvik::SDKAccount::Instance().RequestProductDetail(ids); };
    Orvik::ShopConstantsMgr::Instance().hasStore = [] { return Channels::Editor::SDKAccount::HasStore(); };
    // Paid orders live in the device's server state: pending before the store is asked,
    // granted with the server's goods and marked in one save, settled at the next start.
    playerSeams.orderPending = [](const Orvik::PlayerSeams::PendingOrder& o)
    {
        return Orvik::LocalServer::ServerModel::Instance().BeginOrder(o.orderId,
                                                                      {o.shopId, o.isAddTemp, o.storeProductId, false});
    };
    playerSeams.orderDeliver =
        [](const std::string& orderId) -> std::optional<std::vector<Orvik::SingleArrayItemInfoRef>>
    {
        Orvik::LocalServerComponent* server = Orvik::Framework::HasLocalServer();
        if (server == nullptr) return std::nullopt;
        return Orvik::LocalServer::ServerModel::Instance().DeliverOrder(orderId, server->World(),
                                                                        Orvik::WallClock::UnixMillisecondsNow());
    };
    playerSeams.orderClosed = [](const std::string& orderId)
    { Orvik::LocalServer::ServerModel::Instance().CloseOrder(orderId); };
    playerSeams.pendingOrders = []
    {
        std::vector<Orvik::PlayerSeams::PendingOrder> pending;
        for (const auto& [id, order] : Orvik::LocalServer::ServerModel::Instance().PayOrders())
            if (!order.Granted) pending.push_back({id, order.ShopId, order.IsAddTemp, order.StoreProductId});
        return pending;
    };
    playerSeams.restorePayment = [](const Orvik::PayOrder& order, Orvik::PayCallback callback)
    {
        // The store answers an order it paid before with the same receipt; without a store
        // the order waits.
        if (!Channels::Editor::SDKAccount::HasStore()) return false;
        Orvik::GetPlayerSeams().pay(order, std::move(callback));
        return true;
    };
    playerSeams.isAndroid = engine.Device().platform == Platform::RuntimePlatform::Android;
    playerSeams.isNetworkReachable = [&engine]
    { return engine.Device().reachability != Platform::NetworkReachability::NotReachable; };
    playerSeams.deviceModel = engine.Device().model;
    playerSeams.deviceOs = engine.Device().operatingSystem;
    Orvik::App::WireDevTools(engine);
    Orvik::App::WireCoreSeams(engine, settings.gameVersion);
    // The HUD's seams read the components and models above it, made with the start scene;
    // their check runs once those are in place.
    extensions.registerModels =
        [&engine, registerModels = std::move(extensions.registerModels)](Orvik::ModelComponent& models)
    {
        if (registerModels) registerModels(models);
        Orvik::App::WireHud(engine);
        Platform::SeamAudit::Check("start scene");
    };
    Orvik::AppRoot::Install(engine, settings, std::move(extensions));
    g_LevelFlow = std::make_unique<LevelFlowParts>();
    Orvik::Level::LevelServices levelServices;
    levelServices.server = &g_LevelFlow->server;
    levelServices.analytics = &g_LevelFlow->analytics;
    levelServices.clock = &g_LevelFlow->clock;
    levelServices.tables = &g_LevelFlow->tables;
    levelServices.screens = &g_LevelFlow->screens;
    levelServices.liveEvents = &g_LevelFlow->liveEvents;
    levelServices.player = &g_LevelFlow->player;
    // The normal levels' helper and the cooking mini-game's.
    Orvik::Level::LevelHelperPool::Instance().Configure(levelServices, Orvik::Level::MiniGameFactories());
    g_Engine = &engine;
    // The music slider is the Windows player's alone: elsewhere it was a dark strip over the
    // top-left corner that took the taps meant for back buttons.
    if (!engine.IsHeadless() && engine.Device().platform == Platform::RuntimePlatform::WindowsPlayer)
        g_MusicSliderPass = engine.AddGuiPass(DrawMusicSlider);
}

void SetInProcessGameServer(bool enabled)
{
    g_InProcessGameServer = enabled;
}

void Decompose()
{
    if (g_Engine != nullptr && g_MusicSliderPass >= 0) g_Engine->RemoveGuiPass(g_MusicSliderPass);
    g_MusicSliderPass = -1;
    g_Engine = nullptr;
    g_CommunicationHost = nullptr;
    Orvik::App::StopStoreProcess();
    UnwireLevelFlow();
    Orvik::Level::LevelHelperBridge::DestroyInstance();
    Orvik::Level::LevelHelperPool::DestroyInstance();
    g_LevelFlow.reset();
    Orvik::App::PrintEventsAtExit();
    Orvik::App::UnwireGuides();
    Orvik::App::ShutdownTeam();
    Orvik::AppRoot::Uninstall();
    Drama::UninstallCutsceneServices();
    Orvik::Quest::UninstallQuestServices();
    Orvik::App::UnwireLogin();
}
} // namespace Orvik::App
