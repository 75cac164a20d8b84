// The panel load queue: one panel at a time, templates first, then atlases and sprites.
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "frame/asset/AssetsLoadHelper.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "ui/core/DependTables.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UINameTables.h"
#include "ui/core/ViewBase.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik
{
namespace
{
constexpr Platform::LogColor Yellow{255, 235, 4, 255};
}

void UGUIComponent::LoadAssetsBeforeOpen(UIName uiName,
                                         std::function<void(const std::shared_ptr<PanelAssets>&)> callBack)
{
    AddLoadAssetsQueue(uiName, std::move(callBack));
}

// True for panels still waiting in the queue as well as for the one being loaded.
bool UGUIComponent::IsLoadingView(UIName uiName) const
{
    return std::any_of(m_LoadAssetsQueue.begin(), m_LoadAssetsQueue.end(),
                       [uiName](const LoadAssetsQueue& entry) { return entry.uiName == uiName; });
}

// The callback is dropped uncalled when the panel is open or already queued. If nothing else is
// loading and nothing has to be fetched, it can run before this method returns.
void UGUIComponent::AddLoadAssetsQueue(UIName uiName, std::function<void(const std::shared_ptr<PanelAssets>&)> callBack)
{
    if (IsOpenView(uiName))
    {
        Platform::Log::Warning("{0} is Open ---->>>dev", UguiIHelp::GetUIEnumToString(uiName));
        return;
    }
    for (const LoadAssetsQueue& entry : m_LoadAssetsQueue)
        if (entry.uiName == uiName) return;
    m_LoadAssetsQueue.emplace_back(uiName, std::move(callBack), std::make_shared<PanelAssets>());
    ExecuteLoadAssets();
}

// Only the head of the queue is loaded. The loop goes round again only after a failure; otherwise
// it returns, and LoadNextPanelAssets calls back in here once the head is done.
void UGUIComponent::ExecuteLoadAssets()
{
    while (!m_LoadAssetsQueue.empty())
    {
        LoadAssetsQueue& head = m_LoadAssetsQueue.front();
        if (head.isLoading) return;
        head.isLoading = true;
        const UIName name = head.uiName;
        try
        {
            AssetsDepend request;
            auto loader = std::make_shared<AssetsLoadHelper>();
            head.loader = loader;
            if (auto preload = UguiPreload::Map().find(name); preload != UguiPreload::Map().end())
                request.PrefabList = preload->second;
            ViewBase* view = UguiIHelp::GetUITypeEnum(name);
            const std::string path = view != nullptr ? view->GetFullPath() : std::string();
            // A missing view or an empty path ends in the catch below, which drops this panel with
            // its callback uncalled and tries the next one.
            if (path.empty()) throw std::runtime_error("Not Find Path" + UguiIHelp::GetUIEnumToString(name));
            head.panelAssets->ComponentName = name;
            head.panelAssets->Path = path;
            if (GameObjectCacheManager::Instance().Contains(path))
                Platform::Log::Info(Yellow, "Load UI success! UIName :{0}", UguiIHelp::GetUIEnumToString(name));
            else
                request.PrefabList.push_back(path);
            // Zero is taken as nothing to fetch, so the second stage starts directly instead of
            // waiting for EndLoad. That call can finish the panel and pop its entry, so head must
            // not be used after it.
            if (loader->AppendAsset(request) == 0)
            {
                LoadSecondAssets();
                return;
            }
            // The loader could finish after the component is gone, so the callback checks through
            // this weak reference that m_Alive still exists before it touches the component.
            std::weak_ptr<bool> alive = m_Alive;
            loader->EndLoad = [this, alive]
            {
                if (!alive.expired()) LoadPrefabSuccess();
            };
            loader->LoadAsset();
            return;
        }
        catch (const std::exception& error)
        {
            // A panel that can not start loading must not hold every later panel back.
            Platform::Log::Error("Panel {0} failed in its first loading stage: {1}", UguiIHelp::GetUIEnumToString(name),
                                 error.what());
            if (!m_LoadAssetsQueue.empty() && m_LoadAssetsQueue.front().loader)
                m_RetiredLoaders.push_back(m_LoadAssetsQueue.front().loader);
            m_LoadAssetsQueue.pop_front();
        }
    }
}

// ExecuteLoadAssets may have returned long before this runs, so a failure is caught here and the
// queue moved on; otherwise later panels would stay stuck behind a head marked as loading.
void UGUIComponent::LoadPrefabSuccess()
{
    if (m_LoadAssetsQueue.empty()) return;
    const UIName name = m_LoadAssetsQueue.front().uiName;
    try
    {
        LoadSecondAssets();
    }
    catch (const std::exception& error)
    {
        Platform::Log::Error("Panel {0} failed in its first loading stage: {1}", UguiIHelp::GetUIEnumToString(name),
                             error.what());
        LoadNextPanelAssets();
    }
}

void UGUIComponent::LoadSecondAssets()
{
    LoadAssetsQueue& head = m_LoadAssetsQueue.front();
    const UIName name = head.uiName;
    // A panel whose assets are already recorded is passed over without its callback being run.
    if (ViewPoolDic.count(name))
    {
        Platform::Log::Warning("{0} added twice", UguiIHelp::GetUIEnumToString(name));
        LoadNextPanelAssets();
        return;
    }
    AssetsDepend request;
    auto loader = std::make_shared<AssetsLoadHelper>();
    // This may run inside the first loader's own EndLoad. Replacing head.loader could free that
    // loader in mid-call, so m_RetiredLoaders holds it until Tick.
    if (head.loader) m_RetiredLoaders.push_back(head.loader);
    head.loader = loader;
    LoadUIOtherAssets(name, request, *head.panelAssets);
    LoadSpriteAtlas(name, request, *head.panelAssets);
    if (loader->AppendAsset(request) == 0)
    {
        LoadSpriteSuccess();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    loader->EndLoad = [this, alive]
    {
        if (!alive.expired()) LoadSpriteSuccess();
    };
    loader->LoadAsset();
}

void UGUIComponent::LoadSpriteSuccess()
{
    if (m_LoadAssetsQueue.empty()) return;
    LoadAssetsQueue& head = m_LoadAssetsQueue.front();
    const UIName name = head.uiName;
    // Taken out of the entry first, so they stay valid whatever the callback does to the queue.
    // The entry stays at the head, still marked as loading, so a panel queued from the callback
    // waits its turn.
    auto callBack = head.CallBack;
    auto assets = head.panelAssets;
    try
    {
        if (callBack) callBack(assets);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Error("Panel {0} failed in its second loading stage: {1}", UguiIHelp::GetUIEnumToString(name),
                             error.what());
    }
    LoadNextPanelAssets();
}

// Shared exit for panels that succeeded, failed after their templates arrived or were skipped.
// Panels with nothing to fetch finish inside nested calls, each starting the next.
void UGUIComponent::LoadNextPanelAssets()
{
    if (m_LoadAssetsQueue.empty()) return;
    // The loader may be the caller of this step: keep it alive until the next frame.
    if (m_LoadAssetsQueue.front().loader) m_RetiredLoaders.push_back(m_LoadAssetsQueue.front().loader);
    m_LoadAssetsQueue.pop_front();
    if (!m_LoadAssetsQueue.empty()) ExecuteLoadAssets();
}

void UGUIComponent::LoadUIOtherAssets(UIName panel, AssetsDepend& request, PanelAssets& record)
{
    switch (panel)
    {
    case UIName::FullLevelPanel:
    case UIName::OneHourMatchPanel:
        // The borrowed atlas is recorded under MasterChefMain beside the panel's own, so closing
        // this panel considers both for release.
        LoadSpriteAtlas(UIName::MasterChefMain, request, record);
        break;
    case UIName::GameStartPanel:
    {
        std::map<std::string, std::string>& sprites = request.AtlasList[PanelOtherDepend::AtlasPath];
        for (const auto& [spriteName, spritePath] : PanelOtherDepend::TargetAssetMap())
        {
            sprites[spriteName] = spritePath;
            record.OtherSpritesAsset.push_back(spritePath);
        }
        break;
    }
    case UIName::MatchPassMainUI:
    case UIName::TaskPanel:
    {
        const auto& source = panel == UIName::TaskPanel ? Seams().taskSprites : Seams().matchPassSprites;
        if (!source) break;
        for (const std::string& path : source())
        {
            // The request gets the path loaded; the record is what UnloadSpriteAssets reads to
            // unload it later.
            request.AssetList.push_back(path);
            record.SpritesAssetsList.push_back(path);
        }
        break;
    }
    default:
        break;
    }
}

// The owner need not be the panel being loaded, as LoadUIOtherAssets shows. Each early return
// leaves both request and record untouched, so an atlas that was not requested gets no release
// queued either.
void UGUIComponent::LoadSpriteAtlas(UIName owner, AssetsDepend& request, PanelAssets& record)
{
    const auto& names = PrefabAtlasDepend::PanelAtlasNameList();
    auto name = names.find(owner);
    if (name == names.end() || name->second.empty())
    {
        Platform::Log::Warning("No atlas to load for {0}", UguiIHelp::GetUIEnumToString(owner));
        return;
    }
    auto atlas = UIAtlasDepend::UIAtlasNameList().find(name->second);
    if (atlas == UIAtlasDepend::UIAtlasNameList().end()) return;
    const std::string atlasPath = AssetUtility::GetUGUISpriteAtlas(name->second);
    // A set seam decides alone; otherwise the base component does, and without one the mode counts
    // as off.
    const bool editor = Seams().isEditorResourceMode
                            ? Seams().isEditorResourceMode()
                            : (Framework::HasBase() != nullptr && Framework::Base().EditorResourceMode());
    if (editor && Framework::HasResource() != nullptr && !Framework::Resource().IsAssetReady(atlasPath)) return;
    record.SpriteAtlasMap[owner] = atlasPath;
    std::vector<std::string>& sprites = record.AtlasSpritesAssetMap[owner];
    for (const auto& [spriteName, spritePath] : atlas->second)
        sprites.push_back(spritePath);
    // Asking for an atlas again cancels its pending release. If a panel closes with atlas X and
    // reopens before the countdown ends, X loses its entry; a release still standing under another
    // path runs on, but finds no entry for X and leaves it loaded.
    for (const auto& [recordOwner, path] : record.SpriteAtlasMap)
        DestroySpriteAtlasDic.erase(path);
    std::map<std::string, std::string>& requested = request.AtlasList[atlasPath];
    for (const auto& [spriteName, spritePath] : atlas->second)
        requested[spriteName] = spritePath;
}
} // namespace Orvik
