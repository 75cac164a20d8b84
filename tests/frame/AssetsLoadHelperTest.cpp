/*
 * Runs batches of sprites, prefabs, animation controllers and atlases through AssetsLoadHelper and
 * checks its callbacks, its counters and what ends up in the caches. A batch is built with
 * AppendAsset, started with LoadAsset, and moved on by Pump, since assets that are not cached
 * finish in a later resources update. Cached entries finish inside LoadAsset itself. The three
 * cache managers are singletons shared by the loader and the tests, so a test seeds them
 * beforehand and inspects them afterwards.
 */
#include "frame/asset/AssetsLoadHelper.h"

#include "frame/asset/AssetCaches.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class AssetsLoadHelperTest : public Testing::FrameworkFixture
{
protected:
    void TearDown() override
    {
        // The caches are singletons and would carry their entries into the next test, so they are
        // dropped before the framework goes down.
        SpriteCacheManager::DestroyInstance();
        GameObjectCacheManager::DestroyInstance();
        AnimCacheManager::DestroyInstance();
        FrameworkFixture::TearDown();
    }
    // A cached entry that no loader owns (the resource component never sees it).
    static Platform::Asset* Fake()
    {
        // Being static, the asset has one address for the whole run, so a test can tell a seeded
        // entry from a loaded one by comparing pointers.
        static Platform::Asset asset("fake", Platform::AssetKind::Object, {}, {});
        return &asset;
    }
    int process = 0, starts = 0, ends = 0;
    void Hook(AssetsLoadHelper& loader)
    {
        loader.StartLoad = [this] { ++starts; };
        loader.LoadProcess = [this] { ++process; };
        loader.EndLoad = [this] { ++ends; };
    }
};

TEST_F(AssetsLoadHelperTest, AllCachedEndsInsideLoadAssetWithItsCount)
{
    SpriteCacheManager::Instance().AddSprite("Assets/GameMain/Sprites/a.png", Fake());
    GameObjectCacheManager::Instance().AddGameObject("Assets/GameMain/Prefabs/b.prefab", Fake());
    AnimCacheManager::Instance().AddAnimController("Assets/GameMain/Animation/c.controller", Fake());
    AssetsDepend d;
    d.AssetList = {"Assets/GameMain/Sprites/a.png"};
    d.PrefabList = {"Assets/GameMain/Prefabs/b.prefab"};
    d.AnimationList = {"Assets/GameMain/Animation/c.controller"};
    AssetsLoadHelper loader;
    EXPECT_EQ(loader.AppendAsset(d), 3);
    // Starts at -1 so that a StartLoad that never ran cannot be mistaken for a batch with a count
    // of 0.
    int countAtStart = -1;
    // Reads the count from inside the callback, because a fully cached batch is already over when
    // LoadAsset returns.
    loader.StartLoad = [&] { countAtStart = loader.LoadAssetCount(); };
    loader.LoadProcess = [this] { ++process; };
    loader.EndLoad = [this] { ++ends; };
    EXPECT_TRUE(loader.LoadAsset());
    EXPECT_EQ(countAtStart, 3) << "the total is known before the first completion";
    EXPECT_EQ(process, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loader.ResidueCount(), 0);
}

TEST_F(AssetsLoadHelperTest, EndWaitsForTheLastListAndRepeatsArePendingOnce)
{
    SpriteCacheManager::Instance().AddSprite("Assets/GameMain/Sprites/cached.png", Fake());
    AssetsDepend first, second;
    first.AssetList = {"Assets/GameMain/Sprites/cached.png"};
    // The same path twice in one list must give one load and one completion.
    second.AssetList = {"Assets/GameMain/Sprites/new.png", "Assets/GameMain/Sprites/new.png"};
    second.PrefabList = {"Assets/GameMain/Prefabs/box.prefab"};
    AssetsLoadHelper loader;
    loader.AppendAsset(first);
    loader.AppendAsset(second);
    Hook(loader);
    loader.LoadAsset();
    // Three distinct assets: cached.png, new.png counted once, and box.prefab. The cached one
    // finishes at once, which leaves a residue of 2 and holds EndLoad back although the first list
    // is already done.
    EXPECT_EQ(loader.LoadAssetCount(), 3);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(loader.ResidueCount(), 2);
    Pump(); // loads complete in the next resources update
    EXPECT_EQ(ends, 1);
    EXPECT_NE(SpriteCacheManager::Instance().GetSprite("Assets/GameMain/Sprites/new.png"), nullptr);
    EXPECT_NE(GameObjectCacheManager::Instance().GetGameObject("Assets/GameMain/Prefabs/box.prefab"), nullptr);
    // Further updates must not fire EndLoad again once the residue has reached zero.
    Pump(2);
    EXPECT_EQ(ends, 1) << "EndLoad runs once per batch";
}

TEST_F(AssetsLoadHelperTest, AFailedLoadIsCountedAsFinished)
{
    AssetsDepend d;
    // The second path steps out of the asset folders, so its load fails while the first one can
    // succeed.
    d.AssetList = {"Assets/GameMain/Sprites/ok.png", "../outside.png"};
    AssetsLoadHelper loader;
    loader.AppendAsset(d);
    Hook(loader);
    loader.LoadAsset();
    Pump(2);
    // If a failure were not counted, the residue would stay at 1 and whoever waits for EndLoad
    // would hang. The error is logged and nothing is cached under the bad path.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "load ../outside.png error"));
    EXPECT_EQ(SpriteCacheManager::Instance().GetSprite("../outside.png"), nullptr);
}

TEST_F(AssetsLoadHelperTest, NothingAppendedIsRefused)
{
    AssetsLoadHelper loader;
    // An empty batch returns false instead of ending at once, so a caller that waits for EndLoad
    // has to check the result.
    EXPECT_FALSE(loader.LoadAsset());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "The loaded content is empty"));
}

TEST_F(AssetsLoadHelperTest, AtlasKeepsAnOlderSpriteAndClearTargetReleasesForEveryone)
{
    // Seeds one of the two sprites the atlas also lists, so the load meets an entry that is
    // already there.
    SpriteCacheManager::Instance().AddSprite("Assets/GameMain/Sprites/old.png", Fake());
    AssetsDepend d;
    d.AtlasList["Assets/GameMain/MatchRuntime/Sprites/Atlas/atlas_TileEasy.spriteatlas"] = {
        {"old", "Assets/GameMain/Sprites/old.png"}, {"tile", "Assets/GameMain/Sprites/tile.png"}};
    AssetsLoadHelper loader;
    loader.AppendAsset(d);
    Hook(loader);
    loader.LoadAsset();
    Pump();
    ASSERT_EQ(ends, 1);
    SpriteCacheManager& sprites = SpriteCacheManager::Instance();
    // The pointer is still the seeded asset: loading an atlas adds the missing sprites and does
    // not replace existing ones.
    EXPECT_EQ(sprites.GetSprite("Assets/GameMain/Sprites/old.png"), Fake());
    EXPECT_NE(sprites.GetSprite("Assets/GameMain/Sprites/tile.png"), nullptr);
    // Releases everything the batch named, including old.png, which was cached before the batch
    // began. Other users of that sprite lose it too.
    loader.ClearTargetAssets();
    EXPECT_FALSE(sprites.Contains("Assets/GameMain/Sprites/old.png"));
    EXPECT_FALSE(sprites.Contains("Assets/GameMain/Sprites/tile.png"));
    EXPECT_FALSE(sprites.ContainsAtlas("Assets/GameMain/MatchRuntime/Sprites/Atlas/atlas_TileEasy.spriteatlas"));
}

TEST_F(AssetsLoadHelperTest, ClearLoadedAssetsReleasesOnlyWhatThisBatchLoaded)
{
    SpriteCacheManager::Instance().AddSprite("Assets/GameMain/Sprites/theirs.png", Fake());
    AssetsDepend d;
    d.AssetList = {"Assets/GameMain/Sprites/theirs.png", "Assets/GameMain/Sprites/mine.png"};
    AssetsLoadHelper loader;
    loader.AppendAsset(d);
    Hook(loader);
    loader.LoadAsset();
    Pump();
    // The narrower release: theirs.png was cached before the load and stays, while mine.png was
    // brought in by this batch and goes.
    loader.ClearLoadedAssets();
    EXPECT_TRUE(SpriteCacheManager::Instance().Contains("Assets/GameMain/Sprites/theirs.png"));
    EXPECT_FALSE(SpriteCacheManager::Instance().Contains("Assets/GameMain/Sprites/mine.png"));
}
} // namespace
} // namespace Orvik
