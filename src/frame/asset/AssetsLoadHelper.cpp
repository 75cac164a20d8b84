/*
 * Loads batches of assets into the shared caches and reports progress through callbacks. Batches
 * are appended first, then LoadAsset marks every path as pending and sends the requests. Each path
 * ends in Finished, whether it was cached, arrived or failed; Finished removes it from the pending
 * set and lets CheckEnd fire EndLoad when the set is empty. Set the callbacks before LoadAsset,
 * since cached paths complete while it is still running.
 */
#include "frame/asset/AssetsLoadHelper.h"

#include "frame/asset/AssetCaches.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"

#include <memory>

namespace Orvik
{
// The loader is the only shared owner of this flag, so the weak pointers held by pending load
// callbacks expire together with it.
AssetsLoadHelper::AssetsLoadHelper() : m_Alive(std::make_shared<bool>(true)) {}
AssetsLoadHelper::~AssetsLoadHelper()
{
    *m_Alive = false;
}

int AssetsLoadHelper::GetLoadAssetCount(const AssetsDepend& d)
{
    // An atlas counts once however many sprites it names: two sprite paths and one atlas with ten
    // sprites give 3. Repeated paths are counted each time here, unlike in LoadAssetCount.
    return static_cast<int>(d.AssetList.size() + d.AnimationList.size() + d.PrefabList.size() + d.ParticleList.size() +
                            d.AtlasList.size());
}

int AssetsLoadHelper::AppendAsset(const AssetsDepend& depend)
{
    // Stores a copy, so later changes to the caller's object have no effect. A batch appended
    // after LoadAsset has copied the list is not requested in that run.
    m_AssetsDependList.push_back(depend);
    return GetLoadAssetCount(depend);
}

bool AssetsLoadHelper::LoadAsset()
{
    if (m_AssetsDependList.empty())
    {
        Platform::Log::Error("The loaded content is empty");
        return false;
    }
    // Every path is marked before the first request because a cached path finishes inside Request.
    // With A cached and B not, finishing A leaves B pending; marking one by one would empty the
    // set after A and fire EndLoad too early.
    for (const AssetsDepend& d : m_AssetsDependList)
    {
        for (const auto& p : d.AnimationList)
            m_DependAssetLoading.insert(p);
        for (const auto& p : d.PrefabList)
            m_DependAssetLoading.insert(p);
        for (const auto& p : d.AssetList)
            m_DependAssetLoading.insert(p);
        for (const auto& p : d.ParticleList)
            m_DependAssetLoading.insert(p);
        for (const auto& [atlas, sprites] : d.AtlasList)
            m_DependAssetLoading.insert(atlas);
    }
    // Counts distinct paths, since the set merges repeats across lists and batches.
    m_LoadAssetCount = static_cast<int>(m_DependAssetLoading.size());
    if (StartLoad) StartLoad();
    // Batches were appended but name no asset, so the load succeeds at once and EndLoad runs
    // before this returns.
    if (m_DependAssetLoading.empty())
    {
        CheckEnd();
        return true;
    }
    // Copy: a callback may append to the list while requests go out.
    const std::vector<AssetsDepend> lists = m_AssetsDependList;
    for (const AssetsDepend& d : lists)
    {
        for (const auto& p : d.AnimationList)
            Request(p, Kind::Animation);
        for (const auto& p : d.PrefabList)
            Request(p, Kind::Prefab);
        for (const auto& p : d.AssetList)
            Request(p, Kind::Sprite);
        for (const auto& [atlas, sprites] : d.AtlasList)
            Request(atlas, Kind::Atlas);
        for (const auto& p : d.ParticleList)
            Request(p, Kind::Particle);
    }
    return true;
}

void AssetsLoadHelper::Request(const std::string& path, Kind kind)
{
    bool cached = false;
    switch (kind)
    {
    case Kind::Animation:
        cached = AnimCacheManager::Instance().Contains(path);
        break;
    case Kind::Prefab:
    case Kind::Particle:
        cached = GameObjectCacheManager::Instance().Contains(path);
        break;
    case Kind::Sprite:
        cached = SpriteCacheManager::Instance().Contains(path);
        break;
    case Kind::Atlas:
        // Asking again lets Arrived register the sprites this loader names even when another
        // loader has already cached the atlas.
        cached = false;
        break; // atlases are always requested
    }
    if (cached)
    {
        // Completes synchronously and is not recorded as loaded here, so ClearLoadedAssets leaves
        // the entry alone.
        Finished(path);
        return;
    }
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr)
    {
        Failed(path, "no resource component");
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [this, alive, kind](const std::string& name, Platform::Asset* asset, float, Platform::UserData)
    {
        // Must come before any use of this, which is dangling once the loader is gone.
        if (alive.expired()) return;
        Arrived(name, kind, asset);
    };
    callbacks.failure = [this, alive](const std::string& name, Platform::LoadResourceStatus, const std::string& message,
                                      Platform::UserData)
    {
        if (alive.expired()) return;
        Failed(name, message);
    };
    resource->LoadAsset(path, 0, Platform::AssetKind::Object, std::move(callbacks));
}

void AssetsLoadHelper::Arrived(const std::string& path, Kind kind, Platform::Asset* asset)
{
    switch (kind)
    {
    case Kind::Sprite:
        // A text asset where a picture was asked for is not a sprite; caching it would hide the fault.
        if (asset == nullptr || asset->IsTextAsset())
        {
            Failed(path, "the asset is not a sprite");
            return;
        }
        SpriteCacheManager::Instance().AddSprite(path, asset);
        // Remembered so that ClearLoadedAssets can release what this loader brought in.
        m_CachedSpritesAsset.push_back(path);
        break;
    case Kind::Animation:
        AnimCacheManager::Instance().AddAnimController(path, asset);
        m_CachedAnimationAsset.push_back(path);
        break;
    case Kind::Prefab:
    case Kind::Particle:
        GameObjectCacheManager::Instance().AddGameObject(path, asset);
        m_CachedGameObjetAsset.push_back(path);
        break;
    case Kind::Atlas:
        for (const AssetsDepend& d : m_AssetsDependList)
        {
            auto found = d.AtlasList.find(path);
            if (found == d.AtlasList.end()) continue;
            SpriteCacheManager& sprites = SpriteCacheManager::Instance();
            sprites.AddAtlas(path, asset);
            // Sprite paths that are already cached keep their entry; the others are stored with
            // the atlas asset. The atlas itself is not put on a loaded list, so only
            // ClearTargetAssets releases it.
            for (const auto& [spriteName, spritePath] : found->second)
                if (!sprites.Contains(spritePath)) sprites.AddSprite(spritePath, asset);
            break;
        }
        break;
    }
    Finished(path);
}

void AssetsLoadHelper::Failed(const std::string& path, const std::string& message)
{
    Platform::Log::Error("load {0} error {1}", path, message);
    // A failure still counts as finished, so one bad path cannot hold up EndLoad. EndLoad
    // therefore does not prove that every asset is in its cache.
    Finished(path);
}

void AssetsLoadHelper::Finished(const std::string& path)
{
    // Erased before LoadProcess runs, so ResidueCount already excludes this path there. The name
    // reported by the resource component has to equal the requested path, or the entry stays
    // pending.
    m_DependAssetLoading.erase(path);
    if (LoadProcess) LoadProcess();
    CheckEnd();
}

void AssetsLoadHelper::CheckEnd()
{
    if (!m_DependAssetLoading.empty() || !EndLoad) return;
    // Moved out and cleared before the call, so it fires once and the callback may install a new
    // EndLoad. The explicit reset is needed because a moved-from std::function is not guaranteed
    // to be empty.
    Callback end = std::move(EndLoad);
    EndLoad = nullptr;
    end();
}

void AssetsLoadHelper::ClearLoadedAssets()
{
    // Releases only sprites, controllers and templates that arrived through this loader, not those
    // it found cached.
    for (const auto& p : m_CachedSpritesAsset)
        SpriteCacheManager::Instance().UnLoadAssetByName(p);
    for (const auto& p : m_CachedAnimationAsset)
        AnimCacheManager::Instance().UnLoadAssetByName(p);
    for (const auto& p : m_CachedGameObjetAsset)
        GameObjectCacheManager::Instance().RemoveGameObject(p);
}

void AssetsLoadHelper::ClearTargetAssets()
{
    // Goes by the appended lists instead, so it also releases entries that were cached before this
    // loader ran and may be in use elsewhere.
    for (const AssetsDepend& d : m_AssetsDependList)
    {
        for (const auto& p : d.AssetList)
            SpriteCacheManager::Instance().UnLoadAssetByName(p);
        for (const auto& p : d.AnimationList)
            AnimCacheManager::Instance().UnLoadAssetByName(p);
        for (const auto& p : d.PrefabList)
            GameObjectCacheManager::Instance().RemoveGameObject(p);
        for (const auto& p : d.ParticleList)
            GameObjectCacheManager::Instance().RemoveGameObject(p);
        for (const auto& [atlas, sprites] : d.AtlasList)
        {
            // Sprite paths are released before their atlas, because those sprites belong to it.
            for (const auto& [name, path] : sprites)
                SpriteCacheManager::Instance().UnloadAtlasAssetByName(path);
            SpriteCacheManager::Instance().UnloadAtlasByName(atlas);
        }
    }
}
} // namespace Orvik
