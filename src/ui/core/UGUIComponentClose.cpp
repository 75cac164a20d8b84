// Closing panels and the delayed release of their atlases.
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetsLoadHelper.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"

#include <algorithm>
#include <set>

namespace Orvik
{
// The panel leaves ViewOpenDic, LayerOpenDic and m_OpenOrder before OnReShow, OnClose or the close
// event run, so code they reach finds it already closed. Returns false and changes nothing when
// the panel is not open.
bool UGUIComponent::Close(UIName uiName)
{
    auto found = ViewOpenDic.find(uiName);
    if (found == ViewOpenDic.end())
    {
        Platform::Log::Warning("Closing {0}, which is not open", UguiIHelp::GetUIEnumToString(uiName));
        return false;
    }
    // The local pointer owns the presenter from here, so it outlives the erase below and is
    // destroyed only on return, after OnClose and the event.
    std::unique_ptr<PresenterBase> presenter = std::move(found->second);
    if (auto list = LayerOpenDic.find(presenter->GetUILayer()); list != LayerOpenDic.end())
    {
        list->second.erase(std::remove(list->second.begin(), list->second.end(), uiName), list->second.end());
        if (list->second.empty()) LayerOpenDic.erase(list);
    }
    ViewOpenDic.erase(found);
    m_OpenOrder.erase(std::remove(m_OpenOrder.begin(), m_OpenOrder.end(), uiName), m_OpenOrder.end());
    if (presenter->GetFromShowModel() == UIConfig::UIFormShowMode::HideOther)
    {
        // OnReShow may open or close panels, so the loop runs over a copy, and looking each name
        // up again skips one closed in the meantime.
        const std::vector<UIName> others = m_OpenOrder;
        for (UIName other : others)
            if (PresenterBase* p = GetUIPresenter(other)) p->OnReShow();
    }
    presenter->OnClose();
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, UGUICloseEventArgs::Create(uiName));
    UnLoadAssets(uiName);
    return true;
}

void UGUIComponent::CloseAllUI(UIConfig::UILayer layer)
{
    const std::vector<UIName> snapshot = m_OpenOrder;
    for (UIName name : snapshot)
        if (PresenterBase* p = GetUIPresenter(name); p != nullptr && p->GetUILayer() == layer) Close(name);
    LayerOpenDic.erase(layer);
}

// UnLoadAssets takes the closing panel's record out of ViewPoolDic before asking; otherwise the
// panel would count as a user of its own atlas.
bool UGUIComponent::AtlasUsedByOpenPanel(const std::string& atlasPath) const
{
    for (const auto& [name, record] : ViewPoolDic)
        for (const auto& [owner, path] : record->SpriteAtlasMap)
            if (path == atlasPath) return true;
    return false;
}

void UGUIComponent::UnLoadAssets(UIName uiName)
{
    auto found = ViewPoolDic.find(uiName);
    if (found == ViewPoolDic.end()) return;
    std::shared_ptr<PanelAssets> record = found->second;
    ViewPoolDic.erase(found);
    // One release object stands under every atlas path the panel gives up, and Tick ages it once
    // per tick: two atlases still add 1, not 2.
    auto release = std::make_shared<DestroyPanelInfo>();
    release->PanelInfo = record;
    release->DestroyCallBack = [this](const PanelAssets& assets) { UnloadSpriteAssets(assets); };
    for (const auto& [owner, path] : record->SpriteAtlasMap)
    {
        // Another open panel still shows this atlas: its own closing releases it.
        if (AtlasUsedByOpenPanel(path)) continue;
        // A release already pending for the path keeps its place and its countdown; only a missing
        // or finished (null) entry is filled.
        auto pending = DestroySpriteAtlasDic.find(path);
        if (pending == DestroySpriteAtlasDic.end() || pending->second == nullptr) DestroySpriteAtlasDic[path] = release;
    }
    if (GameObjectCacheManager::Instance().Contains(record->Path))
        GameObjectCacheManager::Instance().RemoveGameObject(record->Path);
}

void UGUIComponent::UnloadSpriteAssets(const PanelAssets& record)
{
    Platform::Log::Info("Atlas released: {0}", UguiIHelp::GetUIEnumToString(record.ComponentName));
    SpriteCacheManager& sprites = SpriteCacheManager::Instance();
    for (const auto& [owner, atlasPath] : record.SpriteAtlasMap)
    {
        // The entry is gone when LoadSpriteAtlas has claimed the atlas again, and belongs to
        // another record when that one was first; in both cases the atlas stays loaded here.
        auto pending = DestroySpriteAtlasDic.find(atlasPath);
        if (pending == DestroySpriteAtlasDic.end() || pending->second == nullptr ||
            pending->second->PanelInfo.get() != &record)
            continue;
        if (auto list = record.AtlasSpritesAssetMap.find(owner); list != record.AtlasSpritesAssetMap.end())
            for (const std::string& sprite : list->second)
                sprites.UnloadAtlasAssetByName(sprite);
        sprites.UnloadAtlasByName(atlasPath);
    }
    for (const std::string& sprite : record.SpritesAssetsList)
        sprites.UnLoadAssetByName(sprite);
}

void UGUIComponent::Tick()
{
    m_RetiredLoaders.clear();
    TickPopUpWait();
    if (DestroySpriteAtlasDic.empty()) return;
    for (auto it = DestroySpriteAtlasDic.begin(); it != DestroySpriteAtlasDic.end();)
        it = it->second == nullptr ? DestroySpriteAtlasDic.erase(it) : std::next(it);
    std::vector<std::shared_ptr<DestroyPanelInfo>> releases;
    for (const auto& [path, release] : DestroySpriteAtlasDic)
        if (std::find(releases.begin(), releases.end(), release) == releases.end()) releases.push_back(release);
    for (const std::shared_ptr<DestroyPanelInfo>& release : releases)
    {
        // The increment comes first, so with a limit of 3 the first two ticks skip and the third
        // releases.
        if (++release->DestroyTime < WaitTimesDestroy) continue;
        release->DestroyCallBack(*release->PanelInfo);
        // Entries become null instead of being erased because the loop is walking the map. The
        // next Tick sweeps them out, and until then UnLoadAssets treats them as free.
        for (auto& [path, entry] : DestroySpriteAtlasDic)
            if (entry == release) entry = nullptr;
    }
}

void UGUIComponent::RemovePanel(int group, UIName uiName)
{
    auto list = QueuePanelMap.find(group);
    if (list == QueuePanelMap.end()) return;
    for (auto it = list->second.rbegin(); it != list->second.rend(); ++it)
        if (it->ComponentName == uiName)
        {
            Platform::Log::Warning("Expired pop-up {0} removed", UguiIHelp::GetUIEnumToString(uiName));
            // A reverse iterator's base lies one element further on: for A, B, C with the match at
            // B, it.base() is C and std::next(it).base() is B.
            list->second.erase(std::next(it).base());
            return;
        }
}
} // namespace Orvik
