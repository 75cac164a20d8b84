#include "match/session/level/MatchAssetDepend.h"

#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Orvik
{
using Constant::BoardTileType;
using Names = std::vector<std::string>;
using SpriteMap = OrderedMap<std::string, std::string>;

namespace
{
// A particle in a folder of its own name.
std::string F(const std::string& name)
{
    return name + "/" + name;
}

Names Fs(std::initializer_list<const char*> names)
{
    Names out;
    for (const char* n : names)
        out.push_back(F(n));
    return out;
}

// prefix + from..to, numbers padded to `width` digits.
Names Numbered(const std::string& prefix, int from, int to, int width = 0, const std::string& suffix = "")
{
    Names out;
    for (int i = from; i <= to; ++i)
        out.push_back(prefix + fmt::format("{:0{}}", i, width) + suffix);
    return out;
}

Names AllF(Names names)
{
    for (auto& n : names)
        n = F(n);
    return names;
}

Names Join(std::initializer_list<Names> parts)
{
    Names out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Names& Masks()
{
    static const Names masks = {"0001", "0010", "0100", "1000", "1001", "1010", "1100", "0110",
                                "0101", "0011", "0111", "1011", "1101", "1110", "1111"};
    return masks;
}

// Sprite names `prefix` + each mask, found at folder + the name.
void AddMaskSprites(SpriteMap& map, const std::string& prefix, const std::string& folder)
{
    for (const auto& mask : Masks())
        map.emplace_back(prefix + mask, folder + prefix + mask);
}

SpriteMap Under(const Names& names, const std::string& folder)
{
    SpriteMap map;
    for (const auto& n : names)
        map.emplace_back(n, folder + n);
    return map;
}

const SpriteMap& SandAtlas()
{
    static const SpriteMap map = []
    {
        SpriteMap m;
        AddMaskSprites(m, "sand1_", "Sand/");
        AddMaskSprites(m, "sand2_", "Sand/");
        return m;
    }();
    return map;
}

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
        if (batch.AtlasList.count(path)) continue; // an atlas shared by several kinds comes once
        auto& paths = batch.AtlasList[path];
        for (const auto& [name, sprite] : sprites)
            paths[name] = AssetUtility::GetMatchRuntimeSprite(sprite);
    }
}

void AppendTileType(BoardTileType type, AssetsDepend& batch)
{
    if (const MatchDependRow* row = FindInOrderedMap(MatchAssetDepend::MatchDepends(), type)) AppendRow(*row, batch);
}
} // namespace

const Names& MatchAssetDepend::MatchAssetNameList()
{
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

const OrderedMap<BoardTileType, MatchDependRow>& MatchAssetDepend::MatchDepends()
{
    using T = BoardTileType;
    static const OrderedMap<T, MatchDependRow> rows = []
    {
        OrderedMap<T, MatchDependRow> r;
        auto add = [&r](T type, Names sprites, Names animations, Names prefabs, Names particles,
                        OrderedMap<std::string, SpriteMap> atlases = {})
        {
            r.emplace_back(type, MatchDependRow{std::move(sprites), std::move(animations), std::move(prefabs),
                                                std::move(particles), std::move(atlases)});
        };
        const Names effigyAnim = {"Effigy/EffigyAnim"};
        add(T::Sand, {}, {}, {},
            Fs({"Effect_qianseshazi_posui", "Effect_shenseshazi_chuxian", "Effect_shenseshazi_posui"}),
            {{"Sprites/Atlas/atlas_Sand", SandAtlas()}});
        add(T::Box, {}, effigyAnim, {"BlockerBox"}, AllF(Numbered("Effect_xiangzi_posui_", 1, 5, 2)),
            {{"Sprites/Atlas/atlas_Box", Under(Numbered("box", 1, 5), "Box/")}});
        add(T::Pony, {"Pony_1", "Pony_2", "Pony_3"}, {}, {"Pony"},
            AllF(Numbered("Effect_caihongxiaoma_posui_", 1, 3, 2)));
        {
            SpriteMap grass;
            AddMaskSprites(grass, "grass1_", "Grass/");
            add(T::Flower, {}, effigyAnim, {"Flower", "Grass"},
                Fs({"Effect_huapen_dianji_02", "Effect_huapen_posui_02", "Effect_huapen_posui_01",
                    "Effect_qianlvsecao_click", "Effect_qianlvsecao_posui"}),
                {{"Sprites/Atlas/atlas_Grass", grass}});
        }
        add(T::BoomBox, {"BoomBox/boombox2"}, effigyAnim, {"BlockerBoomBox"},
            Fs({"Effect_baozhaxiangzi_yan", "Effect_baomihua_posui"}));
        add(T::SurfBoard, {}, {}, {"SurfBoard"}, {},
            {{"Sprites/Atlas/atlas_SurfBoard", Under({"SurfBoard_white", "SurfBoard_blue"}, "")}});
        add(T::Effigy, {"effigy_1", "effigy_2", "effigy_3"}, effigyAnim, {},
            Fs({"Effect_diaoxiang_posui_01", "Effect_diaoxiang_posui_02"}));
        add(T::Louver, {"Louver/BottomShadow", "Louver/LARShadow", "Louver/LouverTop"}, {}, {"Louver", "LouverAnim"},
            {"Louver/Effect_baiyechuang_posui"});
        add(T::Coconut, {"coconut_01", "coconut_02"}, {}, {"Coconut"},
            {"Coconut/Effect_yezi_posui_01", "Coconut/Effect_yezi_posui_02"});
        add(T::Conch, {"Conch"}, {}, {"DoubleConch"}, {"Conch/Effect_hailuoke_posui"});
        add(T::MailBox, {"mailBox", "mailBox_Stop"}, {}, {"IceBox"}, {});
        add(T::Jam, {}, {}, {"Jam"}, {});
        add(T::Plate, {"plateChess"}, {}, {"Plate"}, {});
        add(T::Water, {"water"}, {}, {"Sea"}, {});
        add(T::FishPole, {"fishPole"}, {},
            {"FishPole_fish_collect", "FishPole_YG_XZ", "FishPole_YG_XZF", "gan_g", "gan_gd"},
            Fs({"Effect_yugan_posui"}));
        {
            Names particles;
            for (int n = 1; n <= 5; ++n)
                for (const char* colour : {"blue", "green", "purple", "red", "yellow"})
                    particles.push_back(
                        fmt::format("Effect_xiangzi_posui_0{0}/Effect_xiangzi_posui_0{0}_{1}", n, colour));
            add(T::ColorBox, {}, {"Common/CommonAnim"}, {"BlockerBox"}, particles);
        }
        add(T::JewelCase, {}, {"Common/CommonAnim"}, {"JewelCase"}, Fs({"Effect_shoushihe_posui"}));
        add(T::Oven, Numbered("oven_", 1, 5), {"Oven/kaoxiang_Click"}, {"Oven"},
            AllF(Numbered("Effect_kaoxiang_posui_", 1, 5, 2)));
        add(T::WishBottle, {"wishBottle", "doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"},
            {"wishBottle", "DoubleConch"},
            {F("Effect_xuyuanping_shazi"), F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui",
             F("Effect_hailuo_tuowei"), F("Effect_hailuo_light")});
        add(T::DoubleConch, {"doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"}, {"DoubleConch"},
            {F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui"});
        add(T::SandTown, Numbered("sandTown_", 1, 5), {}, {"SandTown"},
            Fs({"Effect_shabao_posui_01", "Effect_shabao_posui_02", "Effect_shabao_posui_03",
                "Effect_shabao_posui_dianji", "Effect_shenseshazi_shazi", "Effect_qianseshazi_posui",
                "Effect_shenseshazi_chuxian", "Effect_shenseshazi_posui"}),
            {{"Sprites/Atlas/atlas_Sand", SandAtlas()}});
        add(T::Curtain, Join({Numbered("Curtain/Base", 1, 6), Names{"Curtain/Shadow"}}), {},
            {"CurtainItem/TargetItem", "CurtainItem/Rope"},
            Fs({"Effect_chuanglian_shouji", "Effect_chuanglianshengzi_posui", "Effect_chuanglian_yuanpan"}),
            {{"Sprites/Atlas/atlas_Curtain",
              Under(Join({Numbered("", 1, 9), Names{"1_1", "2_2", "3_3"}}), "Curtain/")}});
        add(T::BlackBag, {}, {}, {"BlackBagAfter", "BlackBagFront"},
            Fs({"Effect_heipibao_light_01", "Effect_heipibao_light_02", "Effect_heipibao_tuowei"}));
        add(T::Shovel, {}, {}, {"Shovel"},
            Join({Names{F("Effect_chuanglian_shouji")}, AllF(Numbered("Effect_tuituji_huoxing_", 1, 4, 2))}));
        {
            SpriteMap donut;
            AddMaskSprites(donut, "donut_", "Donut/");
            add(T::Donut, {"donut"}, {"Donut/sway", "Donut/donutHit"}, {}, Fs({"Effect_tiantianquan_panzi"}),
                {{"Sprites/Atlas/atlas_Donut", donut}});
        }
        add(T::Crab, {}, {}, {"BlockCrab"}, Fs({"Effect_pangxie_qipao", "Effect_pangxieshadongposui"}));
        add(T::CandleHolder, {}, {}, {"CandleHolder"},
            Fs({"Effect_lazhu_light_big", "Effect_lazhu_light_small", "Effect_lazhu_posui"}));
        add(T::Ore, {"ore_1"}, {}, {"Ore", "OreFly"}, Fs({"Effect_kuangshi_posui", "Effect_kuangshi_tuowei"}));
        add(T::PlateMaker, {"plateChess"}, {"PlateMaker/plateScale"}, {"PlateMaker", "Plate"},
            Fs({"Effect_panzizhizaoji_posui_01", "Effect_panzizhizaoji_posui_02", "Effect_panzizhizaoji_tuowei",
                "Effect_panzizhizaoji_yan_01", "Effect_panzizhizaoji_yan_02"}));
        add(T::Camera, {}, {}, {"Camera"}, Fs({"Effect_camera_light"}));
        add(T::ButterflyBalloon, {"butterflyBottom"}, {}, {"ButterflyBalloon"}, Fs({"Effect_hudieqiqiu_posui_01"}));
        add(T::MetalLouver,
            {"MetalLouver/1", "MetalLouver/2", "MetalLouver/3", "MetalLouver/metalLouver", "MetalLouver/metalLouverBg",
             "MetalLouver/metalLouverTop", "MetalLouver/LARShadow", "MetalLouver/BottomShadow"},
            {"MetalLouver/An_metalLouverClick"}, {"MetalLouver", "MetalLouverAnim"},
            Fs({"Effect_MetalLouver_Destroy"}));
        add(T::ButterflyLightBox, {}, {}, {"ButterflyLightBox"}, Fs({"Effect_ButterflyBox_Destroy"}));
        add(T::BabyElephant, {"BabyElephant1", "BabyElephant2"}, {}, {"BabyElephant", "ElephantFly"}, {});
        add(T::LuckyEgg, {"LuckyEgg_1", "LuckyEgg_2", "LuckyEgg_3"}, {"LuckyEgg/LuckyEgg", "Effigy/EffigyAnim"},
            {"LuckyEgg"}, AllF(Numbered("Effec_caidan_posui_", 1, 3, 2)));
        add(T::Chain, {"Chain1", "Chain2"}, {}, {"Chain"}, Fs({"Effect_suolian_posui"}));
        return r;
    }();
    return rows;
}

bool MatchAssetDepend::AppendLevelAssets(const LevelDetailDefinition& level, AssetsDepend& batch)
{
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
    MatchDependRow common;
    common.Atlases = MatchAtlasNameList();
    AppendRow(common, batch);
    for (const auto& a : MatchAnimationAssetName())
        batch.AnimationList.push_back(AssetUtility::GetMatchRuntimeAnimation(a));

    // 2. The tile art of the difficulty.
    static const char* const tileAtlases[] = {"atlas_TileEasy", "atlas_TileNormal", "atlas_TileHard"};
    MatchDependRow tiles;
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

const AssetsDepend& LevelAssetsDepend::LevelAssets()
{
    static const AssetsDepend assets = []
    {
        AssetsDepend b;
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
