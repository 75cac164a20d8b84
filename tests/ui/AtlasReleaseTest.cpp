/*
 * Checks how long sprite atlases stay cached after the panels using them close. Closing the last
 * open panel that shows an atlas makes its release pending, and the release runs 300 frames later
 * unless a panel that needs the atlas opens first. The tests watch both the pending list kept by
 * the UI and the contents of SpriteCacheManager, because a list entry outlives its sprites by a
 * frame.
 */
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "ui/UIFixture.h"
#include "ui/core/DependTables.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Layer = UIConfig::UILayer;

class AtlasReleaseTest : public Testing::UIFixture
{
protected:
    const std::string level = AssetUtility::GetUGUISpriteAtlas("Level");
    bool LevelSpritesCached()
    {
        // The first sprite listed for Level speaks for the rest, so that list must not be empty.
        // Sprites are looked up by their own names, apart from the atlas, so both have to be
        // checked.
        return SpriteCacheManager::Instance().Contains(UIAtlasDepend::UIAtlasNameList().at("Level").front().second);
    }
};

TEST_F(AtlasReleaseTest, AClosedPanelsAtlasGoesAfterThreeHundredFrames)
{
    Open(UIName::GameStartPanel);
    EXPECT_TRUE(SpriteCacheManager::Instance().ContainsAtlas(level));
    EXPECT_TRUE(LevelSpritesCached());
    EXPECT_TRUE(SpriteCacheManager::Instance().Contains(PanelOtherDepend::TargetAssetMap().front().second));
    UI().Close(UIName::GameStartPanel);
    ASSERT_EQ(UI().PendingAtlasReleases().count(level), 1u);
    // 299 frames and then one more pin the release to the 300th frame exactly.
    EngineFrames(299);
    EXPECT_TRUE(SpriteCacheManager::Instance().ContainsAtlas(level));
    EngineFrames(1);
    EXPECT_FALSE(SpriteCacheManager::Instance().ContainsAtlas(level));
    EXPECT_FALSE(LevelSpritesCached());
    EXPECT_TRUE(SpriteCacheManager::Instance().Contains(PanelOtherDepend::TargetAssetMap().front().second))
        << "the goal icons are shared and stay";
    EXPECT_TRUE(Logs().Contains("Atlas released: GameStartPanel"));
    EngineFrames(1);
    EXPECT_TRUE(UI().PendingAtlasReleases().empty()) << "the next sweep drops the emptied entry";
}

TEST_F(AtlasReleaseTest, ReopeningAPanelOfTheFolderCancelsTheRelease)
{
    Open(UIName::GameStartPanel);
    UI().Close(UIName::GameStartPanel);
    EngineFrames(100);
    // A different panel from the one closed: the release belongs to the atlas, so any panel that
    // uses it can cancel it.
    Open(UIName::AddStepPanel);
    EXPECT_TRUE(UI().PendingAtlasReleases().empty());
    // The cancelled release would have come due 200 of these frames in, so 400 run well past it.
    EngineFrames(400);
    EXPECT_TRUE(SpriteCacheManager::Instance().ContainsAtlas(level));
    EXPECT_TRUE(LevelSpritesCached());
}

TEST_F(AtlasReleaseTest, AnAtlasShownByAnotherOpenPanelIsHeldUntilItCloses)
{
    Open(UIName::AddStepPanel);
    Open(UIName::BuyPropPanel, Layer::Tips);
    UI().Close(UIName::AddStepPanel);
    EXPECT_TRUE(UI().PendingAtlasReleases().empty());
    EngineFrames(400);
    EXPECT_TRUE(LevelSpritesCached()) << "the open panel keeps its sprites";
    UI().Close(UIName::BuyPropPanel);
    EXPECT_EQ(UI().PendingAtlasReleases().count(level), 1u);
    // The wait counts from this second close; the 400 frames before it do not shorten it.
    EngineFrames(300);
    EXPECT_FALSE(LevelSpritesCached());
}

TEST_F(AtlasReleaseTest, APanelWithTwoAtlasesReleasesBothInOneRun)
{
    Open(UIName::FullLevelPanel);
    UI().Close(UIName::FullLevelPanel);
    const auto& pending = UI().PendingAtlasReleases();
    ASSERT_EQ(pending.size(), 2u);
    // Reading the second entry is valid only because the size was asserted to be 2.
    EXPECT_EQ(pending.begin()->second, std::next(pending.begin())->second) << "one release for both";
    EngineFrames(300);
    EXPECT_FALSE(SpriteCacheManager::Instance().ContainsAtlas(AssetUtility::GetUGUISpriteAtlas("MasterChef")));
    EXPECT_FALSE(SpriteCacheManager::Instance().ContainsAtlas(AssetUtility::GetUGUISpriteAtlas("FullLevel")));
    int lines = 0;
    for (const auto& r : Logs().Records())
        lines += r.message.find("Atlas released: FullLevelPanel") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AtlasReleaseTest, APanelOfAFolderWithoutAnAtlasLoadsNone)
{
    Open(UIName::CommonPopWindow, Layer::Tips);
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
    // Having no atlas is a normal state for a folder and must not be logged as a failed load.
    EXPECT_FALSE(Logs().Contains("No atlas to load for"));
    UI().Close(UIName::CommonPopWindow);
    EXPECT_TRUE(UI().PendingAtlasReleases().empty());
}
} // namespace
} // namespace Orvik
