/*
 * Gathers the art a match has to load, as paths in an AssetsDepend batch. AppendLevelAssets works
 * from one level: it adds the common art, the tile art of the difficulty, then the art of the tile
 * types placed on the board or dropped by a producer. Art for a single type comes from the
 * MatchDepends table through AppendTileType, and AppendRow turns a row's short names into paths
 * with AssetUtility. LevelAssetsDepend offers a second, fixed batch that does not depend on the
 * level.
 */
#include "match/session/level/MatchAssetDepend.h"

#include "frame/asset/AssetUtility.h"
#include "match/model/BlockerKindRules.h"
#include "platform/core/Log.h"

namespace Orvik
{
using Constant::BoardTileType;
using namespace AssetNames;

namespace
{
// A list added to MatchDependRow has to be tested here too, or a blocker kind with only that sort
// of art would count as empty and get no row in MatchDepends.
bool IsEmpty(const MatchDependRow& row)
{
    return row.Sprites.empty() && row.Animations.empty() && row.Prefabs.empty() && row.Particles.empty() &&
           row.Atlases.empty();
}

// Adds to what the batch already holds. Only atlases are checked for repeats: a tile type placed
// in three groups puts its sprites, prefabs, particles and animations in the lists three times, so
// a reader of the batch has to expect doubles.
void AppendRow(const MatchDependRow& row, AssetsDepend& batch)
{
    for (const auto& a : row.Animations)
        batch.AnimationList.push_back(AssetUtility::GetMatchRuntimeAnimation(a));
    for (const auto& s : row.Sprites)
        batch.AssetList.push_back(AssetUtility::GetMatchRuntimeSprite(s));
    for (const auto& p : row.Particles)
        batch.ParticleList.push_back(AssetUtility::GetMatchRuntimeParticle(p));
    for (const auto& t : row.Prefabs)
        batch.PrefabList.push_back(AssetUtility::GetMatchRuntimePrefab(t));
    for (const auto& [atlas, sprites] : row.Atlases)
    {
        const std::string path = AssetUtility::GetMatchRuntimeAtlas(atlas);
        // The first row to bring an atlas decides its sprites. A later row with the same atlas
        // path adds none, so rows that share an atlas need the same sprite map. The test must come
        // before operator[], which would create the entry.
        if (batch.AtlasList.count(path)) continue; // an atlas shared by several kinds comes once
        auto& paths = batch.AtlasList[path];
        for (const auto& [name, sprite] : sprites)
            paths[name] = AssetUtility::GetMatchRuntimeSprite(sprite);
    }
}

// A type without a row in MatchDepends adds nothing and is not logged, so callers need not filter
// types first.
void AppendTileType(BoardTileType type, AssetsDepend& batch)
{
    if (const MatchDependRow* row = FindInOrderedMap(MatchAssetDepend::MatchDepends(), type)) AppendRow(*row, batch);
}
} // namespace

const Names& MatchAssetDepend::MatchAssetNameList()
{
    // A function static is built once, even when several threads make the first call together, and
    // the returned reference stays valid until the program shuts down. The other tables here work
    // the same way.
    static const Names list = {"Tile/tile_mask"};
    return list;
}

const OrderedMap<std::string, SpriteMap>& MatchAssetDepend::MatchAtlasNameList()
{
    static const OrderedMap<std::string, SpriteMap> atlases = []
    {
        SpriteMap base = Under(Join({Numbered("Base_", 1, 6), Numbered("exploder_", 1, 5),
                                     Numbered("exploder_", 1, 5, 0, "_shadow"), Names{"RowLeft", "RowRight"}}),
                               "");
        // These lie in a folder of their own, so path and key differ: the name LightBase_1 is
        // paired with LightItem/LightBase_1.
        for (const auto& n : Numbered("LightBase_", 1, 6))
            base.emplace_back(n, "LightItem/" + n);
        SpriteMap activity =
            Under({"Blue", "Green", "Purple", "Red", "Yellow", "ExploderPlane", "ExploderMagnet"}, "ActivityItem/");
        return OrderedMap<std::string, SpriteMap>{{"Sprites/Atlas/atlas_Base", base},
                                                  {"Sprites/Atlas/atlas_Activity", activity}};
    }();
    return atlases;
}

const std::vector<SpriteMap>& MatchAssetDepend::MatchTileAtlasNameList()
{
    // The position is the difficulty: 0 easy, 1 normal, 2 hard. The three maps are built from the
    // same sprite names and differ only in the folder.
    static const std::vector<SpriteMap> tiles = {Under(Numbered("qipan", 1, 5, 4), "Tile/easy/"),
                                                 Under(Numbered("qipan", 1, 5, 4), "Tile/normal/"),
                                                 Under(Numbered("qipan", 1, 5, 4), "Tile/hard/")};
    return tiles;
}

const Names& MatchAssetDepend::MatchPrefabNameList()
{
    static const Names list = {"Hammer",
                               "Refresh",
                               "FirstPropsBird",
                               "FirstSquare",
                               "FirstRow",
                               "FirstCol",
                               "Waiter",
                               "Fist",
                               "Darts",
                               "FirstPropsPlane",
                               "Row",
                               "PlaneRotate",
                               "ExploderMagnet",
                               "ExploderMagnetMagnet",
                               "MergeBird",
                               "MergeSquare",
                               "SquareSquare",
                               "MergePlane",
                               "MergeCol",
                               "MergeRow",
                               "Crab",
                               "ActivityItem",
                               "zhixian_tuowei"};
    return list;
}

const Names& MatchAssetDepend::MatchParticleAssetName()
{
    static const Names list = Join({
        Names{"BounsTimeTail/Effect_Bonustimejinbi_tuowei", "Correct/Effect_duihao_texiao",
              "MatchSwap/Effect_qizihuadong_texiao"},
        Numbered("MatchDestroyBg/Effect_qizixiaochu_posui_", 1, 6),
        Numbered("MatchTips/Effect_tishikuang_", 1, 7, 2),
        Names{"Plane/Effect_feiji_danti", "Plane/Effect_feiji_danti_shouji"},
        Fs({"Effect_magnet_end", "Effect_magnet_exploder_bg1", "Effect_magnet_exploder_bg2",
            "Effect_magnet_exploder_fg"}),
        AllF(Numbered("Effect_magnet_item_bg", 1, 6)),
        Fs({"Effect_magnet_item_fg", "Effect_magnet_line", "Effect_magnetmagnet_bg", "Effect_magnetmagnet_fg",
            "Effect_magnetmagnet_explode", "Effect_zhadan_light", "Effect_zhadan_danti", "Effect_zhixianzhandan_xuli",
            "Effect_zhixianzhandan_xuli_hou", "Effect_daojvhecheng_texiao", "Effect_zhadan_light_big",
            "Effect_qianzhidaojv_texiao", "Effect_zhadan_big"}),
    });
    return list;
}

const Names& MatchAssetDepend::MatchAnimationAssetName()
{
    static const Names list = {"Square/zhadanBomb", "Plane/PlaneBomb"};
    return list;
}

// Maps a tile type to the art it needs beyond the common set. Keep one row for each type, since
// AppendTileType looks up and appends a single row.
const OrderedMap<BoardTileType, MatchDependRow>& MatchAssetDepend::MatchDepends()
{
    using T = BoardTileType;
    static const OrderedMap<T, MatchDependRow> rows = []
    {
        OrderedMap<T, MatchDependRow> r;
        // The lists are told apart by position alone, so an empty one must still be written out:
        // Water passes one sprite, no animations, one prefab and no particles. Only the atlases
        // may be left off.
        auto add = [&r](T type, Names sprites, Names animations, Names prefabs, Names particles,
                        OrderedMap<std::string, SpriteMap> atlases = {})
        {
            r.emplace_back(type, MatchDependRow{std::move(sprites), std::move(animations), std::move(prefabs),
                                                std::move(particles), std::move(atlases)});
        };
        add(T::Sand, {}, {}, {},
            Fs({"Effect_qianseshazi_posui", "Effect_shenseshazi_chuxian", "Effect_shenseshazi_posui"}),
            {{"Sprites/Atlas/atlas_Sand", SandAtlas()}});
        add(T::Louver, {"Louver/BottomShadow", "Louver/LARShadow", "Louver/LouverTop"}, {}, {"Louver", "LouverAnim"},
            {"Louver/Effect_baiyechuang_posui"});
        add(T::Water, {"water"}, {}, {"Sea"}, {});
        add(T::Curtain, Join({Numbered("Curtain/Base", 1, 6), Names{"Curtain/Shadow"}}), {},
            {"CurtainItem/TargetItem", "CurtainItem/Rope"},
            Fs({"Effect_chuanglian_shouji", "Effect_chuanglianshengzi_posui", "Effect_chuanglian_yuanpan"}),
            {{"Sprites/Atlas/atlas_Curtain",
              Under(Join({Numbered("", 1, 9), Names{"1_1", "2_2", "3_3"}}), "Curtain/")}});
        add(T::MetalLouver,
            {"MetalLouver/1", "MetalLouver/2", "MetalLouver/3", "MetalLouver/metalLouver", "MetalLouver/metalLouverBg",
             "MetalLouver/metalLouverTop", "MetalLouver/LARShadow", "MetalLouver/BottomShadow"},
            {"MetalLouver/An_metalLouverClick"}, {"MetalLouver", "MetalLouverAnim"},
            Fs({"Effect_MetalLouver_Destroy"}));
        // a blocker kind's art is its entry's; a kind drawn with another brings none of its own
        for (const Match::BlockerKinds::Row& kind : Match::BlockerKinds::Rows())
            if (const MatchDependRow& assets = kind.rules->assets; !IsEmpty(assets)) r.emplace_back(kind.tile, assets);
        // The blocker rows are copies made on the first call, so a later change to that table
        // would not show here. A kind skipped for having no art has no row from this loop.
        return r;
    }();
    return rows;
}

// Appends to the batch without clearing it. The difficulty is tested before anything is added, so
// a level with difficulty 3 returns false and leaves the batch as it was.
bool MatchAssetDepend::AppendLevelAssets(const LevelDetailDefinition& level, AssetsDepend& batch)
{
    // The value indexes two three-element tables further down without a bounds check, so anything
    // outside 0..2 has to stop here.
    if (level.difficulty < 0 || level.difficulty > 2)
    {
        Platform::Log::Error("Level assets: difficulty {0} has no tile art", level.difficulty);
        return false;
    }
    // 1. Common match assets.
    for (const auto& t : MatchPrefabNameList())
        batch.PrefabList.push_back(AssetUtility::GetMatchRuntimePrefab(t));
    for (const auto& p : MatchParticleAssetName())
        batch.ParticleList.push_back(AssetUtility::GetMatchRuntimeParticle(p));
    for (const auto& s : MatchAssetNameList())
        batch.AssetList.push_back(AssetUtility::GetMatchRuntimeSprite(s));
    // A row with only its atlases filled lets AppendRow build the paths and skip an atlas the
    // batch already has.
    MatchDependRow common;
    common.Atlases = MatchAtlasNameList();
    AppendRow(common, batch);
    for (const auto& a : MatchAnimationAssetName())
        batch.AnimationList.push_back(AssetUtility::GetMatchRuntimeAnimation(a));

    // 2. The tile art of the difficulty.
    static const char* const tileAtlases[] = {"atlas_TileEasy", "atlas_TileNormal", "atlas_TileHard"};
    MatchDependRow tiles;
    // Both tables must keep the same order: difficulty 1 pairs Sprites/Atlas/atlas_TileNormal with
    // the sprites under Tile/normal/.
    tiles.Atlases = {{std::string("Sprites/Atlas/") + tileAtlases[level.difficulty],
                      MatchTileAtlasNameList()[static_cast<size_t>(level.difficulty)]}};
    AppendRow(tiles, batch);

    // 3. The contents of every tile group, in order.
    for (const auto& group : level.tiles)
        for (const auto& property : group.properties)
            AppendTileType(property.tileType, batch);

    // 4. What the producer presets can drop.
    for (const auto& preset : level.produce)
        for (const auto& [key, items] : preset.ProducerItem)
            for (const auto& item : items)
                if (const auto* type = FindInOrderedMap(Constant::ProducerToTileTypeMap(), item.ItemType))
                    AppendTileType(*type, batch);
    // True says only that the difficulty had tile art. Tile types without a row, and producer
    // items missing from ProducerToTileTypeMap, were passed over without a message.
    return true;
}

const Names& LevelAssetsDepend::LevelEndPrefabNames()
{
    static const Names list = {"StarAwards",  "PassLevel",    "PassLevelDown",
                               "PassLevelUp", "OrvPassLevel", "MaxPassLevel"};
    return list;
}

const Names& LevelAssetsDepend::ParticleAssetName()
{
    static const Names list = {"Effect_SpineFishLight/Effect_xiaoyu_light", "Effect_TopTaskCoin/Effect_xiaoyu_zhezhao",
                               "Effect_xingxing_tuoweishouji/Effect_xingxing_tuoweishouji",
                               "Effect_xuanzhong_daojv/Effect_xuanzhong_daojv",
                               "Effect_xuanzhong_daojv_02/Effect_xuanzhong_daojv_02"};
    return list;
}

const Names& LevelAssetsDepend::SpriteAssetName()
{
    static const Names list = {"Level/match_bg", "Level/maxLevelMatchBg"};
    return list;
}

// Built once and shared as a const reference, so a caller that wants to add to it needs its own
// copy. No animations or atlases are put in.
const AssetsDepend& LevelAssetsDepend::LevelAssets()
{
    static const AssetsDepend assets = []
    {
        AssetsDepend b;
        // StarAwards is asked for as Level/StarAwards, while the particle and sprite names below
        // already carry their folders.
        for (const auto& t : LevelEndPrefabNames())
            b.PrefabList.push_back(AssetUtility::GetEffectAsset("Level/" + t));
        for (const auto& p : ParticleAssetName())
            b.ParticleList.push_back(AssetUtility::GetParticleAsset(p));
        for (const auto& s : SpriteAssetName())
            b.AssetList.push_back(AssetUtility::GetSpriteAsset(s));
        return b;
    }();
    return assets;
}

} // namespace Orvik
