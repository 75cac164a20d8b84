#pragma once
// Path-keyed caches of loaded assets that live for the process and never evict by
// themselves: sprites and atlases, scene-object templates (particles included), and
// animation controllers. The first asset stored under a path stays. Lookups are map
// reads and never start a load. The resource component owns the assets; releasing an
// entry unloads it there (sprites taken from an atlas belong to the atlas).

#include "frame/core/Singleton.h"

#include <map>
#include <string>

namespace Platform
{
class Asset;
}

namespace Platform
{
class Animator;
}

namespace Orvik
{
class SpriteCacheManager final : public Singleton<SpriteCacheManager>
{
public:
    void AddSprite(const std::string& name, Platform::Asset* sprite);
    void AddAtlas(const std::string& name, Platform::Asset* atlas);
    Platform::Asset* GetSprite(const std::string& name) const;
    Platform::Asset* GetAtlas(const std::string& name) const;
    bool Contains(const std::string& name) const { return cache.count(name) != 0; }
    bool ContainsAtlas(const std::string& name) const { return atlasCache.count(name) != 0; }
    void UnLoadAssetByName(const std::string& name);
    void UnloadAtlasAssetByName(const std::string& name);
    void UnloadAtlasByName(const std::string& name);
    size_t Count() const { return cache.size(); }
    void Clear();

private:
    friend class Singleton<SpriteCacheManager>;
    SpriteCacheManager() = default;
    std::map<std::string, Platform::Asset*> cache;
    std::map<std::string, Platform::Asset*> atlasCache;
};

class GameObjectCacheManager final : public Singleton<GameObjectCacheManager>
{
public:
    bool Contains(const std::string& name) const { return cache.count(name) != 0; }
    Platform::Asset* GetGameObject(const std::string& name) const;
    void AddGameObject(const std::string& name, Platform::Asset* templateAsset);
    void RemoveGameObject(const std::string& name);
    Platform::Asset* GetMatchRuntimePrefab(const std::string& name) const;
    Platform::Asset* GetMatchRuntimeParticle(const std::string& name) const;
    Platform::Asset* GetPrefab(const std::string& name) const;
    Platform::Asset* GetParticle(const std::string& name) const;
    void Clear();
    size_t Count() const { return cache.size(); }

private:
    friend class Singleton<GameObjectCacheManager>;
    GameObjectCacheManager() = default;
    std::map<std::string, Platform::Asset*> cache;
};

class AnimCacheManager final : public Singleton<AnimCacheManager>
{
public:
    void AddAnimController(const std::string& key, Platform::Asset* controller);
    void RemoveAnimController(const std::string& key, Platform::Asset* controller);
    Platform::Asset* GetController(const std::string& name) const;
    Platform::Asset* GetMatchController(const std::string& name) const;
    bool Contains(const std::string& name) const { return m_AnimatorControllers.count(name) != 0; }
    void UnLoadAssetByName(const std::string& name);
    void Clear() { m_AnimatorControllers.clear(); }
    // Length in seconds of the first clip of that name the animator plays now on the
    // layer; 0 when none matches.
    static float GetAnimationDuration(const Platform::Animator& animator, const std::string& animationName,
                                      int layerIndex);

private:
    friend class Singleton<AnimCacheManager>;
    AnimCacheManager() = default;
    std::map<std::string, Platform::Asset*> m_AnimatorControllers;
};
} // namespace Orvik
