/*
 * Starts the loads that must finish before the first scene and holds the game until they have.
 * PreloadResources registers each awaited asset in m_LoadedFlag as false and starts its load; the
 * success events turn the entries true, and OnUpdate moves on to ProcedureChangeScene once none is
 * false. A failed table or dictionary leaves its entry false and records the reason in
 * StartupFailure, so the wait goes on. The JSON texts and config events take no part in the wait.
 * Two static developer tools, for table names and fonts, stand apart from this flow.
 */
#include "frame/procedure/PreloadProcedure.h"

#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/procedure/StartupHooks.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableEvents.h"
#include "platform/framework/FileUtility.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/LocalizationEvents.h"
#include "platform/framework/ResourceComponent.h"

#include <algorithm>
#include <fstream>

namespace Orvik
{
namespace
{
// Loads a JSON text asset and hands its text (or none) to the receiver, even after the
// procedure has left.
void LoadJsonText(const std::string& name, const std::function<void(std::optional<std::string>)>& receiver)
{
    Platform::ResourceComponent* resource = Framework::HasResource();
    const std::string asset = AssetUtility::GetJsonConfigAsset(name);
    if (resource == nullptr || !receiver || asset.empty()) return;
    Platform::LoadAssetCallbacks callbacks;
    // The receiver is captured by value because the load may finish after this function has
    // returned; the lambda holds nothing of the procedure. A loaded asset that is not text is
    // reported as nullopt, which the receiver can tell from an empty text.
    callbacks.success = [receiver](const std::string&, Platform::Asset* loaded, float, Platform::UserData)
    {
        if (loaded != nullptr && loaded->IsTextAsset())
            receiver(std::string(loaded->Text()));
        else
            receiver(std::nullopt);
    };
    callbacks.failure = [](const std::string&, Platform::LoadResourceStatus, const std::string&, Platform::UserData) {};
    resource->LoadAsset(asset, 0, Platform::AssetKind::Text, std::move(callbacks));
}
} // namespace

void ProcedurePreload::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    Platform::Log::Info("Update: ProcedurePreload Start {0}", SecondsSinceStart());
    DataTablesIndex = "Assets/GameMain/Configs/TableConfig.txt";
    // The handlers must be in place before PreloadResources starts loading, or a success event
    // could pass unseen and its flag would stay false for good.
    Platform::EventComponent& events = Framework::Event();
    events.Subscribe(Platform::LoadConfigSuccessEventArgs::EventId, this, &ProcedurePreload::OnLoadConfigSuccess);
    events.Subscribe(Platform::LoadConfigFailureEventArgs::EventId, this, &ProcedurePreload::OnLoadConfigFailure);
    events.Subscribe(Platform::LoadDataTableSuccessEventArgs::EventId, this, &ProcedurePreload::OnLoadDataTableSuccess);
    events.Subscribe(Platform::LoadDataTableFailureEventArgs::EventId, this, &ProcedurePreload::OnLoadDataTableFailure);
    events.Subscribe(Platform::LoadDictionarySuccessEventArgs::EventId, this,
                     &ProcedurePreload::OnLoadDictionarySuccess);
    events.Subscribe(Platform::LoadDictionaryFailureEventArgs::EventId, this,
                     &ProcedurePreload::OnLoadDictionaryFailure);
    m_Subscribed = true;
    // Flags of an earlier run would otherwise mix with the new ones; clearing must come before
    // PreloadResources, which fills the map.
    m_LoadedFlag.clear();
    PreloadResources();
}

void ProcedurePreload::PreloadResources()
{
    const StartupHooks& hooks = StartupHooks::Current();
    LoadJsonText("Constants", hooks.setCachedConstantsJson);
    LoadJsonText("ABTest", hooks.setCachedAbTestJson);
    SEAM(hooks, preloadLevelConfigs)();
    Analytics::TrackLoadingResourceLoad("basic_config", false);
    Analytics::TrackLoadingResourceLoad("datatables", true);

    // Both hooks are needed: the list gives the names, and the loader starts each load with this
    // object as user data, which the handlers compare.
    if (SEAM(hooks, tableList).Ready() && SEAM(hooks, loadDataTable).Ready())
    {
        for (const std::string& name : hooks.tableList())
        {
            const std::string asset = AssetUtility::GetDataTableAsset(name, true);
            // The entry is made before the load starts. The success handler changes existing
            // entries only, and an assignment after the call could reset a flag that was already
            // set.
            m_LoadedFlag[asset] = false;
            hooks.loadDataTable(name, asset, this);
        }
    }
    else
    {
        // Without the table list nothing could be loaded; waiting here is the honest answer.
        Platform::Log::Error("ProcedurePreload: no data-table list is installed; the game can not go on");
        StartupFailure::Record("no data-table list is installed");
        // No table load is started in this branch, so nothing sets this placeholder key to true
        // and OnUpdate keeps waiting.
        m_LoadedFlag["<data tables>"] = false;
    }

    const std::string dictionary = AssetUtility::GetDictionaryAsset("Default", false);
    // Set even when there is no localisation component, in which case the entry stays false and
    // the phase does not end.
    m_LoadedFlag[dictionary] = false;
    if (Platform::LocalizationComponent* localization = Framework::HasLocalization())
        localization->ReadData(dictionary, this);
    else
        Platform::Log::Error("ProcedurePreload: no localisation component");

    SEAM(hooks, initBigMap)();
    SEAM(hooks, startLevelHelper)();
}

void ProcedurePreload::OnUpdate(ProcedureOwner& fsm, float, float)
{
    // The map is not empty here, since PreloadResources adds at least the dictionary entry; an
    // empty map would count as finished. With two tables and the dictionary, two true flags and
    // one false still mean waiting.
    if (std::any_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [](const auto& entry) { return !entry.second; })) return;
    Platform::Log::Info("Update: ProcedurePreload End {0}", SecondsSinceStart());
    // ProcedureChangeScene reads this value in its OnEnter, so it has to be stored before the
    // state changes. Id 1 is the Menu row of its scene table.
    fsm.SetInt("NextSceneId", 1);
    ChangeState<ProcedureChangeScene>(fsm);
}

void ProcedurePreload::OnLeave(ProcedureOwner& fsm, bool isShutdown)
{
    // On shutdown the reason is kept, so HeadlessExitCode can still report it and turn a run code
    // of 0 into 1.
    if (!isShutdown) StartupFailure::Clear(); // the chain goes on
    // The flag limits this to one removal per OnEnter; the event component may already be gone,
    // hence the null check.
    if (m_Subscribed)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(Platform::LoadConfigSuccessEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadConfigSuccess);
            events->Unsubscribe(Platform::LoadConfigFailureEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadConfigFailure);
            events->Unsubscribe(Platform::LoadDataTableSuccessEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadDataTableSuccess);
            events->Unsubscribe(Platform::LoadDataTableFailureEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadDataTableFailure);
            events->Unsubscribe(Platform::LoadDictionarySuccessEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadDictionarySuccess);
            events->Unsubscribe(Platform::LoadDictionaryFailureEventArgs::EventId, this,
                                &ProcedurePreload::OnLoadDictionaryFailure);
        }
        m_Subscribed = false;
    }
    Analytics::TrackLoadingResourceLoad("datatables", false);
}

void ProcedurePreload::OnLoadConfigSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadConfigSuccessEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Info("Load config '{0}' OK.", e.ConfigAssetName);
}

void ProcedurePreload::OnLoadConfigFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadConfigFailureEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", e.ConfigAssetName,
                         e.ConfigAssetName, e.ErrorMessage);
}

void ProcedurePreload::OnLoadDataTableSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadDataTableSuccessEventArgs&>(base);
    if (e.UserData != this) return;
    // The event's asset name must equal the string used as key in PreloadResources. A name without
    // an entry is ignored rather than added.
    auto found = m_LoadedFlag.find(e.DataTableAssetName);
    if (found != m_LoadedFlag.end()) found->second = true;
}

void ProcedurePreload::OnLoadDataTableFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadDataTableFailureEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", e.DataTableAssetName,
                         e.DataTableAssetName, e.ErrorMessage);
    // Record keeps the first reason: when two tables fail, both are logged but just the first is
    // reported.
    StartupFailure::Record(fmt::format("data table '{0}' did not load: {1}", e.DataTableAssetName, e.ErrorMessage));
}

void ProcedurePreload::OnLoadDictionarySuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadDictionarySuccessEventArgs&>(base);
    if (e.UserData != this) return;
    auto found = m_LoadedFlag.find(e.DictionaryAssetName);
    if (found != m_LoadedFlag.end()) found->second = true;
}

void ProcedurePreload::OnLoadDictionaryFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::LoadDictionaryFailureEventArgs&>(base);
    if (e.UserData != this) return;
    Platform::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", e.DictionaryAssetName,
                         e.DictionaryAssetName, e.ErrorMessage);
    StartupFailure::Record(fmt::format("dictionary '{0}' did not load: {1}", e.DictionaryAssetName, e.ErrorMessage));
}

namespace
{
bool DeveloperToolAllowed(const char* tool)
{
    const Platform::BaseComponent* base = Framework::HasBase();
    if (base != nullptr && base->IsDeveloper()) return true;
    Platform::Log::Warning("{0} is a developer tool; run with --dev", tool);
    return false;
}
} // namespace

// An existing index file wins over the folder: files added to the folder later do not show up
// until the index is removed. On refusal the result is empty, the same as for an index without
// lines.
std::vector<std::string> ProcedurePreload::EditorDataTableNames(const std::filesystem::path& dataFolder,
                                                                const std::string& folder)
{
    if (!DeveloperToolAllowed("EditorDataTableNames")) return {};
    // The tool can run before any preload has entered, when the static path is still empty.
    if (DataTablesIndex.empty()) DataTablesIndex = "Assets/GameMain/Configs/TableConfig.txt";
    // Both names are confined under the data folder.
    if (!AssetUtility::IsConfinedAssetPath(DataTablesIndex) ||
        (!folder.empty() && !AssetUtility::IsConfinedAssetPath(folder)))
    {
        Platform::Log::Error("EditorDataTableNames: refused path '{0}' or '{1}'", DataTablesIndex, folder);
        return {};
    }
    const std::filesystem::path index = dataFolder / DataTablesIndex;
    std::vector<std::string> names;
    std::error_code ec;
    if (std::filesystem::exists(index, ec))
    {
        // Binary mode keeps the carriage return of Windows line ends on every platform, so it is
        // stripped by hand; blank lines are dropped.
        std::ifstream in(index, std::ios::binary);
        for (std::string line; std::getline(in, line);)
        {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) names.push_back(line);
        }
        return names;
    }
    // The iterator's error_code overloads end the loop on a failure instead of throwing. A file
    // Item.txt is listed as Item, and other extensions and subfolders are passed over.
    for (std::filesystem::directory_iterator it(dataFolder / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".txt") names.push_back(it->path().stem().string());
    if (ec) Platform::Log::Warning("EditorDataTableNames: can not list '{0}': {1}", folder, ec.message());
    // Directory order is unspecified; sorting makes the written index the same for the same files.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names)
        text += n + "\n";
    std::filesystem::create_directories(index.parent_path(), ec);
    if (!Platform::FileUtility::WriteTextAtomic(index, text))
        Platform::Log::Error("EditorDataTableNames: can not write '{0}'", index.string());
    return names;
}

void ProcedurePreload::LoadFont(const std::string& fontName)
{
    if (!DeveloperToolAllowed("LoadFont")) return;
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr) return;
    const std::string assetName = AssetUtility::GetFontAsset(fontName);
    Platform::LoadAssetCallbacks callbacks;
    // The names are copied into the callbacks, which may run after LoadFont has returned.
    callbacks.success = [fontName, assetName](const std::string&, Platform::Asset* asset, float, Platform::UserData)
    {
        // An asset without a file is treated as a failed load, and the main font stays as it was.
        if (asset == nullptr || !asset->HasFile())
        {
            Platform::Log::Error("Can not load font '{0}' from '{1}' with error message '{2}'.", fontName, assetName,
                                 "the font file is missing");
            return;
        }
        if (const auto& setMainFont = StartupHooks::Current().setMainFont) setMainFont(assetName);
        Platform::Log::Info("Load font '{0}' OK.", fontName);
    };
    callbacks.failure = [fontName, assetName](const std::string&, Platform::LoadResourceStatus,
                                              const std::string& message, Platform::UserData) {
        Platform::Log::Error("Can not load font '{0}' from '{1}' with error message '{2}'.", fontName, assetName,
                             message);
    };
    // No "Font.{0}" flag: a static tool has no procedure whose wait it could join.
    resource->LoadAsset(assetName, 50, std::move(callbacks));
}
} // namespace Orvik
