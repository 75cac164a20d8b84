#pragma once
// One batch of assets named by kind: the loader marks every name as pending, asks the
// resource component for each asset that is not cached yet, puts each arriving asset into
// its cache and calls EndLoad once when nothing is pending. LoadAssetCount is set and
// StartLoad runs before the first completion is reported, so a loading bar in
// LoadProcess always has its total.

#include "platform/framework/ResourceTypes.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvik
{
struct AssetsDepend
{
    std::vector<std::string> AssetList;     // sprite paths
    std::vector<std::string> AnimationList; // animation-controller paths
    std::vector<std::string> PrefabList;    // template paths
    std::vector<std::string> ParticleList;  // particle template paths
    // atlas path -> (sprite name inside the atlas -> sprite path it is cached under)
    std::map<std::string, std::map<std::string, std::string>> AtlasList;
};

class AssetsLoadHelper
{
public:
    using Callback = std::function<void()>;

    AssetsLoadHelper();
    ~AssetsLoadHelper();
    AssetsLoadHelper(const AssetsLoadHelper&) = delete;
    AssetsLoadHelper& operator=(const AssetsLoadHelper&) = delete;

    int AppendAsset(const AssetsDepend& depend);
    static int GetLoadAssetCount(const AssetsDepend& depend);
    // False (with an error) when nothing was appended.
    bool LoadAsset();
    int ResidueCount() const { return static_cast<int>(m_DependAssetLoading.size()); }
    int LoadAssetCount() const { return m_LoadAssetCount; }
    void ClearLoadedAssets();
    void ClearTargetAssets();

    Callback StartLoad;
    Callback LoadProcess;
    Callback EndLoad;

private:
    enum class Kind
    {
        Animation,
        Prefab,
        Sprite,
        Atlas,
        Particle,
    };
    void Request(const std::string& path, Kind kind);
    void Arrived(const std::string& path, Kind kind, Platform::Asset* asset);
    void Failed(const std::string& path, const std::string& message);
    void Finished(const std::string& path);
    void CheckEnd();

    std::vector<std::string> m_CachedSpritesAsset;
    std::vector<std::string> m_CachedAnimationAsset;
    std::vector<std::string> m_CachedGameObjetAsset;
    std::set<std::string> m_DependAssetLoading;
    std::vector<AssetsDepend> m_AssetsDependList;
    int m_LoadAssetCount = 0;
    std::shared_ptr<bool> m_Alive; // callbacks arriving after the loader is gone do nothing
};
} // namespace Orvik
