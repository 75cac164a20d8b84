/*
 * Maps names to assets that were loaded elsewhere, for sprites and atlases, game objects and
 * animator controllers. Nothing is loaded here: callers add an asset under a key, look it up, and
 * later drop the entry. Some removals also hand the asset back to the resource component, while
 * others only forget the pointer, so check which kind a call is before using it.
 */
#include "frame/asset/AssetCaches.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/ResourceComponent.h"

namespace Orvik
{
namespace
{
void Unload(Platform::Asset* asset)
{
    if (asset == nullptr) return;
    // Without a resource component, for example after the registry was taken down, the asset is
    // left alone and the call does nothing.
    if (Platform::ResourceComponent* resource = Framework::HasResource()) resource->UnloadAsset(asset);
}

Platform::Asset* Lookup(const std::map<std::string, Platform::Asset*>& map, const std::string& key)
{
    // Uses find and not operator[], which would insert an empty entry for each miss. A null result
    // means either no entry or an entry that holds null.
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}
} // namespace

void SpriteCacheManager::AddSprite(const std::string& name, Platform::Asset* sprite)
{
    // emplace keeps the first entry: adding a second sprite under the same name changes nothing,
    // and the second pointer is not recorded. The other Add methods behave the same way.
    cache.emplace(name, sprite);
}
void SpriteCacheManager::AddAtlas(const std::string& name, Platform::Asset* atlas)
{
    atlasCache.emplace(name, atlas);
}
Platform::Asset* SpriteCacheManager::GetSprite(const std::string& name) const
{
    return Lookup(cache, name);
}
Platform::Asset* SpriteCacheManager::GetAtlas(const std::string& name) const
{
    return Lookup(atlasCache, name);
}

void SpriteCacheManager::UnLoadAssetByName(const std::string& name)
{
    auto found = cache.find(name);
    if (found == cache.end()) return;
    Platform::Asset* sprite = found->second;
    // The entry goes before the asset is unloaded, so the cache does not hand out a pointer to an
    // asset that is being released.
    cache.erase(found);
    if (sprite == nullptr)
    {
        Platform::Log::Error("No such asset");
        return;
    }
    Unload(sprite);
}

void SpriteCacheManager::UnloadAtlasAssetByName(const std::string& name)
{
    auto found = cache.find(name);
    if (found == cache.end()) return;
    if (found->second == nullptr) Platform::Log::Error("No such asset");
    cache.erase(found);
}

void SpriteCacheManager::UnloadAtlasByName(const std::string& name)
{
    auto found = atlasCache.find(name);
    if (found == atlasCache.end()) return;
    Platform::Asset* atlas = found->second;
    atlasCache.erase(found);
    if (atlas == nullptr)
    {
        Platform::Log::Error("No such asset");
        return;
    }
    Unload(atlas);
}

void SpriteCacheManager::Clear()
{
    // Only forgets the pointers; nothing is unloaded here, unlike in
    // GameObjectCacheManager::Clear.
    cache.clear();
    atlasCache.clear();
}

Platform::Asset* GameObjectCacheManager::GetGameObject(const std::string& name) const
{
    return Lookup(cache, name);
}
void GameObjectCacheManager::AddGameObject(const std::string& name, Platform::Asset* t)
{
    cache.emplace(name, t);
}

void GameObjectCacheManager::RemoveGameObject(const std::string& name)
{
    auto found = cache.find(name);
    if (found == cache.end()) return;
    Platform::Asset* asset = found->second;
    cache.erase(found);
    Unload(asset);
}

Platform::Asset* GameObjectCacheManager::GetMatchRuntimePrefab(const std::string& name) const
{
    // The short name is turned into a full asset name first, so the entry must have been added
    // under that full name. AddGameObject and RemoveGameObject use their key as given.
    return GetGameObject(AssetUtility::GetMatchRuntimePrefab(name));
}
Platform::Asset* GameObjectCacheManager::GetMatchRuntimeParticle(const std::string& name) const
{
    return GetGameObject(AssetUtility::GetMatchRuntimeParticle(name));
}
Platform::Asset* GameObjectCacheManager::GetPrefab(const std::string& name) const
{
    return GetGameObject(AssetUtility::GetPrefabAsset(name));
}
Platform::Asset* GameObjectCacheManager::GetParticle(const std::string& name) const
{
    return GetGameObject(AssetUtility::GetParticleAsset(name));
}

void GameObjectCacheManager::Clear()
{
    // The entries are moved out first, so a lookup made while assets are being unloaded finds an
    // empty cache. The clear is still needed, because a moved-from map is not guaranteed to be
    // empty.
    auto entries = std::move(cache);
    cache.clear();
    for (auto& [name, asset] : entries)
        Unload(asset);
}

float AnimCacheManager::GetAnimationDuration(const Platform::Animator& animator, const std::string& animationName,
                                             int layerIndex)
{
    // Searches only the clips current on that layer, so a clip the animator has but is not using
    // now gives 0, the same as an unknown name.
    for (const Platform::AnimationInfo& clip : animator.GetCurrentClips(layerIndex))
        if (clip.name == animationName) return clip.duration;
    return 0.0f;
}

void AnimCacheManager::AddAnimController(const std::string& key, Platform::Asset* c)
{
    m_AnimatorControllers.emplace(key, c);
}
void AnimCacheManager::RemoveAnimController(const std::string& key, Platform::Asset*)
{
    // Drops the entry without unloading, and the asset argument is ignored; UnLoadAssetByName does
    // both steps.
    m_AnimatorControllers.erase(key);
}
Platform::Asset* AnimCacheManager::GetController(const std::string& name) const
{
    return Lookup(m_AnimatorControllers, name);
}
Platform::Asset* AnimCacheManager::GetMatchController(const std::string& name) const
{
    return GetController(AssetUtility::GetMatchRuntimeAnimation(name));
}

void AnimCacheManager::UnLoadAssetByName(const std::string& name)
{
    auto found = m_AnimatorControllers.find(name);
    if (found == m_AnimatorControllers.end()) return;
    Platform::Asset* asset = found->second;
    m_AnimatorControllers.erase(found);
    Unload(asset);
}
} // namespace Orvik
