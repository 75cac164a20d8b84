#pragma once
// The asset list of one loading batch, in the five parts of the app frame's asset
// dependency record and in its order: sprite paths, animation-controller paths,
// template paths, particle paths, and atlases (atlas path -> sprite name -> sprite path).
// Built here for a level; the level helpers hand it to the batch loader.

#include "config/Constant.h"

#include <string>
#include <vector>

namespace Orvik
{
struct LevelAssetBatch
{
    std::vector<std::string> AssetList;
    std::vector<std::string> AnimationList;
    std::vector<std::string> PrefabList;
    std::vector<std::string> ParticleList;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> AtlasList;

    bool HasAtlas(const std::string& atlasPath) const { return FindInOrderedMap(AtlasList, atlasPath) != nullptr; }
    size_t Count() const
    {
        size_t n = AssetList.size() + AnimationList.size() + PrefabList.size() + ParticleList.size();
        for (const auto& [atlas, sprites] : AtlasList) n += 1 + sprites.size();
        return n;
    }
};
} // namespace Orvik
