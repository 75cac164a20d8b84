#pragma once
// What a level's board can show, so that it can be loaded in one batch before the level
// starts and released after it: the common match assets, the board's tile art by
// difficulty, and the assets of each kind of tile content (MatchDepends, by tile type: the
// floors here, each blocker kind from its entry in match/kinds/<piece>.cpp).
// Names here are asset names; the batch (the app frame's AssetsDepend) holds the
// match-scene paths built from them.
// Read-only tables, built once on first use.

#include "frame/asset/AssetsLoadHelper.h"
#include "match/model/AssetNames.h"
#include "match/model/level/LevelDetailDefinition.h"

#include <string>
#include <vector>

namespace Orvik
{

class MatchAssetDepend
{
public:
    static const std::vector<std::string>& MatchAssetNameList();
    static const OrderedMap<std::string, OrderedMap<std::string, std::string>>& MatchAtlasNameList();
    // Index 0 easy, 1 normal, 2 hard: sprite name -> sprite asset name.
    static const std::vector<OrderedMap<std::string, std::string>>& MatchTileAtlasNameList();
    static const std::vector<std::string>& MatchPrefabNameList();
    static const std::vector<std::string>& MatchParticleAssetName();
    static const std::vector<std::string>& MatchAnimationAssetName();
    static const OrderedMap<Constant::BoardTileType, MatchDependRow>& MatchDepends();

    // The batch of one decoded level: common assets, difficulty art, tile contents, then
    // the items of the producer presets. False (and nothing appended) for a difficulty
    // outside 0..2, which has no tile art.
    static bool AppendLevelAssets(const LevelDetailDefinition& level, AssetsDepend& batch);
};

// The assets of the level's frame: level-end effects, a few particles, the backgrounds.
class LevelAssetsDepend
{
public:
    static const std::vector<std::string>& LevelEndPrefabNames();
    static const std::vector<std::string>& ParticleAssetName();
    static const std::vector<std::string>& SpriteAssetName();
    // Built once, on the first read; every later read returns the same record.
    static const AssetsDepend& LevelAssets();
};

} // namespace Orvik
