/*
 * Checks which art a level asks to have loaded, and with it some small helpers of the match code.
 * Most tests build a tiny level with LevelWith, pass it through AppendLevelAssets by way of Batch,
 * and then count or look up entries in the resulting lists. Paths are built with the same
 * AssetUtility calls that the lists are expected to use, so the comparisons are on full paths. The
 * MatchUtility test works on a shared instance and a static path, and therefore resets both around
 * its checks.
 */
#include "match/session/level/MatchAssetDepend.h"

#include "frame/asset/AssetUtility.h"
#include "match/session/level/MatchUtility.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Constant;

// Puts all the given tile types on the single cell 0. Their extensions are null, so the assets
// have to be found from the tile type alone.
LevelDetailDefinition LevelWith(std::vector<BoardTileType> types, int difficulty = 0)
{
    LevelDetailDefinition d;
    d.numStep = 10;
    d.difficulty = difficulty;
    d.colors = {BoardColorType::Red};
    LevelTileDefinition group{{0}, {}};
    for (auto t : types)
        group.properties.push_back(TilePropertyDefinition{t, nullptr});
    d.tiles.push_back(group);
    return d;
}

// For levels whose art must exist: a refusal is recorded as a failure, but the batch is still
// returned.
AssetsDepend Batch(const LevelDetailDefinition& d)
{
    AssetsDepend batch;
    EXPECT_TRUE(MatchAssetDepend::AppendLevelAssets(d, batch));
    return batch;
}

// Size of a whole batch in one number. An atlas counts once for itself and once for each of its
// sprites, so one with 24 sprites adds 25.
size_t Count(const AssetsDepend& b)
{
    size_t n = b.AssetList.size() + b.AnimationList.size() + b.PrefabList.size() + b.ParticleList.size();
    for (const auto& [atlas, sprites] : b.AtlasList)
        n += 1 + sprites.size();
    return n;
}

size_t CountOf(const std::vector<std::string>& list, const std::string& path)
{
    return static_cast<size_t>(std::count(list.begin(), list.end(), path));
}

// Pins the table sizes, so that an entry lost or added by accident is noticed even when no level
// in these tests uses it.
TEST(MatchAssetDependTest, TablesHaveTheirSizes)
{
    EXPECT_EQ(MatchAssetDepend::MatchParticleAssetName().size(), 41u);
    EXPECT_EQ(MatchAssetDepend::MatchPrefabNameList().size(), 23u);
    EXPECT_EQ(MatchAssetDepend::MatchDepends().size(), 36u);
    EXPECT_EQ(FindInOrderedMap(MatchAssetDepend::MatchAtlasNameList(), std::string("Sprites/Atlas/atlas_Base"))->size(),
              24u);
    const auto* sand = FindInOrderedMap(MatchAssetDepend::MatchDepends(), BoardTileType::Sand);
    // Fatal, because the next line dereferences the pointer, which is null when the tile type has
    // no entry.
    ASSERT_TRUE(sand);
    EXPECT_EQ(sand->Atlases[0].second.size(), 30u);
    const auto* colorBox = FindInOrderedMap(MatchAssetDepend::MatchDepends(), BoardTileType::ColorBox);
    ASSERT_TRUE(colorBox);
    EXPECT_EQ(colorBox->Particles.size(), 25u);
    EXPECT_EQ(colorBox->Particles[0], "Effect_xiangzi_posui_01/Effect_xiangzi_posui_01_blue");
}

TEST(MatchAssetDependTest, PlainLevelLoadsOnlyCommonAndDifficultyArt)
{
    const auto plain = Batch(LevelWith({BoardTileType::Base, BoardTileType::ExploderRow, BoardTileType::PortalEnter}));
    const auto empty = Batch(LevelWith({}));
    // Equal totals show that the three tile types add nothing of their own to what a level without
    // tiles already loads.
    EXPECT_EQ(Count(plain), Count(empty));
    ASSERT_EQ(plain.AtlasList.size(), 3u);
    const auto easy = plain.AtlasList.find(AssetUtility::GetMatchRuntimeAtlas("Sprites/Atlas/atlas_TileEasy"));
    ASSERT_NE(easy, plain.AtlasList.end());
    EXPECT_EQ(easy->second.at("qipan0001"), "Assets/GameMain/MatchRuntime/Sprites/Tile/easy/qipan0001.png");
    EXPECT_TRUE(
        Batch(LevelWith({}, 2)).AtlasList.count(AssetUtility::GetMatchRuntimeAtlas("Sprites/Atlas/atlas_TileHard")));
}

// Atlases are keyed by path, so the three sand tiles share one entry. The particle list is a plain
// vector and gets an entry for each of the three properties, repeats included.
TEST(MatchAssetDependTest, SharedAtlasIsAddedOnceAndListsKeepRepeats)
{
    const auto batch = Batch(LevelWith({BoardTileType::Sand, BoardTileType::SandTown, BoardTileType::Sand}));
    size_t sandAtlases = 0;
    for (const auto& [path, sprites] : batch.AtlasList)
        sandAtlases += path.find("atlas_Sand") != std::string::npos;
    EXPECT_EQ(sandAtlases, 1u);
    EXPECT_EQ(CountOf(batch.ParticleList,
                      AssetUtility::GetMatchRuntimeParticle("Effect_qianseshazi_posui/Effect_qianseshazi_posui")),
              3u);
}

TEST(MatchAssetDependTest, ProducedItemsBringTheirArt)
{
    auto d = LevelWith({BoardTileType::Base});
    ProducerPresetDefintion preset;
    // Coconut1 must bring the prefab called "Coconut", without the number, while DoubleConch must
    // not add a prefab under its own name.
    preset.ProducerItem = {{1,
                            {ProducerPresetItemDefintion{ProducerItemType::Coconut1, 1, 0, nullptr},
                             ProducerPresetItemDefintion{ProducerItemType::DoubleConch, 1, 0, nullptr},
                             ProducerPresetItemDefintion{ProducerItemType::BaseRed, 1, 0, nullptr}}}};
    d.produce = {preset};
    const auto batch = Batch(d);
    EXPECT_EQ(CountOf(batch.PrefabList, AssetUtility::GetMatchRuntimePrefab("Coconut")), 1u);
    EXPECT_EQ(CountOf(batch.PrefabList, AssetUtility::GetMatchRuntimePrefab("DoubleConch")), 0u);
}

TEST(MatchAssetDependTest, DifficultyWithoutArtBuildsNoBatch)
{
    // Calls the function directly, because Batch expects success. After the refusal the batch must
    // still be empty, with no half-filled lists for a caller to load.
    AssetsDepend batch;
    EXPECT_FALSE(MatchAssetDepend::AppendLevelAssets(LevelWith({}, 3), batch));
    EXPECT_EQ(Count(batch), 0u);
}

TEST(MatchAssetDependTest, LevelFrameAssetsAreBuiltOnce)
{
    const AssetsDepend& first = LevelAssetsDepend::LevelAssets();
    // Comparing addresses shows that both calls return the same object and not two equal ones.
    EXPECT_EQ(&first, &LevelAssetsDepend::LevelAssets());
    EXPECT_EQ(Count(first), 13u);
}

// The least a tree needs for FindChildByName: a Name and a list of Children. The child pointers
// own nothing, so the nodes must outlive the search, which locals of the test do.
struct Node
{
    std::string name;
    std::vector<Node*> children;
    const std::string& Name() const { return name; }
    const std::vector<Node*>& Children() const { return children; }
};

TEST(MatchUtilityTest, FindChildByNameIsPreOrder)
{
    Node deep{"target", {}}, shallow{"target", {}};
    Node a{"a", {&deep}}, b{"b", {&shallow}};
    Node root{"target", {&a, &b}};
    // The root is called "target" too but is not returned, since only descendants count. The
    // subtree of a is searched before that of b, so deep wins over shallow.
    EXPECT_EQ(MatchUtility::FindChildByName(&root, "target"), &deep);
    EXPECT_EQ(MatchUtility::FindChildByName(&root, "none"), nullptr);
    // The node type has to be written out, as nullptr gives the template nothing to deduce it
    // from.
    EXPECT_EQ(MatchUtility::FindChildByName<Node>(nullptr, "a"), nullptr);
}

TEST(MatchUtilityTest, HooksAreOptionalAndEntriesJoinWithoutSeparator)
{
    // Drops an instance another test may have left with hooks, because the next checks need one
    // without them.
    MatchUtility::DestroyInstance();
    auto& utility = MatchUtility::Instance();
    EXPECT_EQ(utility.GetBlockIdleCount(), 0);
    utility.PlusAnimBlockCount();
    utility.MinusAnimBlockCount();
    EXPECT_EQ(utility.InfoText(), "");
    int count = 0;
    // These hooks capture the local count by reference, so they must not stay registered after the
    // test has ended.
    utility.RegPlusCount([&] { ++count; });
    utility.RegGetCount([&] { return count; });
    utility.PlusAnimBlockCount();
    EXPECT_EQ(utility.GetBlockIdleCount(), 1);
    Match::BoardIdleHooks hooks;
    hooks.blockIdleCount = [] { return 7; };
    // Registering board hooks replaces the whole set, not just the ones given: the idle count now
    // comes from here, and the earlier plus hook is gone.
    utility.RegBoardHooks(std::move(hooks));
    EXPECT_EQ(utility.GetBlockIdleCount(), 7);
    utility.PlusAnimBlockCount(); // no hook for it any more: nothing happens
    utility.AddStackInfoAndRandom("a\"b", 3);
    utility.AddStackInfoAndRandom("c", -1);
    // Each entry is a JSON object of its own with the quote in its text escaped, and the objects
    // follow one another with nothing between them.
    EXPECT_EQ(utility.InfoText(), "{\"info:\":\"a\\\"b\",\"random:\":3}{\"info:\":\"c\",\"random:\":-1}");
    utility.Clear();
    EXPECT_TRUE(utility.Infos.empty());
    // Backslashes come back as forward slashes in both file paths.
    MatchUtility::SetPersistentDataPath("C:\\data");
    EXPECT_EQ(MatchUtility::FilePath(), "C:/data/Stack.json");
    EXPECT_EQ(MatchUtility::ReplayFilePath(), "C:/data/ReplayStack.json");
    // The path belongs to the class and not to the instance, so it is set again here to keep this
    // folder out of later tests.
    MatchUtility::SetPersistentDataPath("");
    MatchUtility::DestroyInstance();

    LevelLimit limit(3009, "plane", 12);
    EXPECT_EQ(limit.Id(), 3009);
    EXPECT_EQ(limit.Level(), 12);
}
} // namespace
} // namespace Orvik
