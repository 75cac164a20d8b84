#include "app/GameComposition.h"

#include "app/ProcedureMenu.h"
#include "config/BuiltinDataComponent.h"
#include "config/ErrorCodeDesc.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/TableConfig.h"
#include "config/datatable/rows/DRMusic.h"
#include "config/datatable/rows/DRSound.h"
#include "config/datatable/rows/DRUISound.h"
#include "frame/analytics/Analytics.h"
#include "frame/app/AppRoot.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/sound/SoundTables.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct GameOptions
{
    Platform::FrameworkSettings framework;
};

// The options the engine passes through; false (with the reason) on a bad one.
bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        if (a == "--resource-mode")
        {
            if (i + 1 >= args.size() || !Platform::ParseResourceMode(args[i + 1], options.framework))
            {
                error = "--resource-mode needs editor, package or updatable";
                return false;
            }
            ++i;
        }
        else if (a == "--level" || a == "--replay")
        {
            // Options of features not in this build: accepted and ignored, with their value.
            Platform::Log::Warning("{0} is not supported by this build and is ignored", a);
            if (i + 1 < args.size()) ++i;
        }
        else
        {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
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
    hooks.initBuildInfo = [&engine, &builtin] {
        if (builtin == nullptr) return;
        builtin->SetBuildInfoText(ReadAsset(engine, BuiltinDataComponent::BuildInfoAssetName));
        builtin->InitBuildInfo();
    };
    hooks.initAppConfig = [&engine, &builtin] {
        if (builtin != nullptr) builtin->InitAppConfig(engine.GetFolders().streamingAssets, engine.IsDeveloperMode());
    };
    hooks.appLogLevel = [&engine, &builtin]() -> std::optional<Platform::LogLevel> {
        if (builtin == nullptr || !builtin->GetAppConfig()) return std::nullopt;
        const int level = builtin->GetAppConfig()->logLevel;
        // Debug-level logging is a developer path.
        if (level <= 0 && !engine.IsDeveloperMode()) return Platform::LogLevel::Info;
        if (level < 0 || level > 5) return std::nullopt;
        return static_cast<Platform::LogLevel>(level);
    };
    hooks.initDefaultDictionary = [&engine, &builtin] {
        if (builtin == nullptr || !Framework::HasLocalization()) return;
        builtin->SetDefaultDictionaryText(ReadAsset(engine, BuiltinDataComponent::DefaultDictionaryAssetName));
        builtin->InitDefaultDictionary(Framework::Localization());
    };
    hooks.tableList = []() -> const std::vector<std::string>& { return TableConfig::TableList(); };
    hooks.loadDataTable = [](const std::string& name, const std::string& assetName, const void* userData) {
        DataTableExtension::LoadDataTable(Framework::DataTable(), name, assetName, userData);
    };
    StartupHooks::Install(std::move(hooks));

    UpdateUiHooks ui;
    ui.showErrorCode = [](const std::string& code) { ErrorCodeDesc::Instance().ToString(code); };
    UpdateUiHooks::Install(std::move(ui));

    SoundTables sound;
    sound.music = [](int32_t id) -> std::optional<MusicRowView> {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRMusic>() : nullptr;
        const DRMusic* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return MusicRowView{id, row->AssetName(), row->Loop(), row->Volume()};
    };
    sound.sound = [](int32_t id) -> std::optional<SoundRowView> {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRSound>() : nullptr;
        const DRSound* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return SoundRowView{id, row->AssetName(), row->Priority(), row->OriginalVolume(), row->Volume(), row->Type()};
    };
    sound.uiSound = [](int32_t id) -> std::optional<UISoundRowView> {
        const auto* table = Framework::HasDataTable() ? Framework::DataTable().GetDataTable<DRUISound>() : nullptr;
        const DRUISound* row = table ? table->GetDataRow(id) : nullptr;
        if (row == nullptr) return std::nullopt;
        return UISoundRowView{id, row->AssetName(), row->Priority(), row->Volume()};
    };
    SoundTables::Install(std::move(sound));

    HotUpdateEnvironment env;
    env.builtinAppConfigJson = [&builtin]() -> std::string {
        if (builtin == nullptr || !builtin->GetAppConfig()) return {};
        const auto& c = *builtin->GetAppConfig();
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
    return true;
}

void Compose(Platform::Engine& engine, const Platform::FrameworkSettings& settings)
{
    static Orvik::BuiltinDataComponent* builtin = nullptr;
    builtin = nullptr;
    Orvik::RegisterDataRowClasses();
    WireStartup(engine, builtin);

    Orvik::AnalyticsEnvironment analytics;
    analytics.appVersion = settings.gameVersion;
    analytics.isEditor = engine.IsDeveloperMode();
    analytics.prefs = &engine.Prefs();
    Orvik::Analytics::Configure(std::move(analytics), nullptr);

    Orvik::AppExtensions extensions;
    extensions.addProcedures = [](std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures) {
        procedures.push_back(std::make_unique<Orvik::ProcedureMenu>());
    };
    extensions.addComponents = [](Platform::Engine&, Platform::SceneObject& root, Orvik::CustomComponents& custom) {
        builtin = root.AddComponent<Orvik::BuiltinDataComponent>();
        custom.BuiltinData = builtin;
    };
    Orvik::AppRoot::Install(engine, settings, std::move(extensions));
}

void Decompose() { Orvik::AppRoot::Uninstall(); }
} // namespace Orvik::App
