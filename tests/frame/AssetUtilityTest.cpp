/*
 * Pins the mapping from short asset names to full paths under Assets/GameMain, and the refusal of
 * names that would leave those folders. The first test gives worked results for the path builders,
 * the second shows that dictionary paths depend on a language kept as static state in
 * AssetUtility. The last one feeds bad names to the builders and expects an empty path plus a
 * logged error, so a caller can recognise a refusal by the empty string.
 */
#include "frame/asset/AssetUtility.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(AssetUtilityTest, WorkedPaths)
{
    const std::string tpl(AssetUtility::TemplateExtension);
    // The folder is the part of the name before the underscore, so "sofa_02" lands in sofa/. A
    // name without one, such as "lamp", serves as both folder and file name.
    EXPECT_EQ(AssetUtility::GetMapFurniturePrefab("sofa_02"),
              "Assets/GameMain/Map/Furniture/FurniturePrefab/sofa/sofa_02" + tpl);
    EXPECT_EQ(AssetUtility::GetMapFurniturePrefab("lamp"),
              "Assets/GameMain/Map/Furniture/FurniturePrefab/lamp/lamp" + tpl);
    EXPECT_EQ(AssetUtility::GetUGUISpriteAtlas("Common"),
              "Assets/GameMain/UI/UguiAtlas/CommonAtlas" + std::string(AssetUtility::AtlasExtension));
    EXPECT_EQ(AssetUtility::GetSpriteFileAsset("icon", "Task"), "Assets/GameMain/Sprites/Task/icon.png");
    EXPECT_EQ(AssetUtility::GetMatchSpriteAsset("Tile/tile_mask"),
              AssetUtility::GetMatchRuntimeSprite("Tile/tile_mask"));
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Item", false), "Assets/GameMain/DataTables/Item.txt");
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Item", true), "Assets/GameMain/DataTables/Item.bytes");
    EXPECT_EQ(AssetUtility::GetConfigAsset("levelConfigA", true), "Assets/GameMain/Configs/levelConfigA.bytes");
    EXPECT_EQ(AssetUtility::GetJsonConfigAsset("Constants"), "Assets/GameMain/Configs/Constants.json");
    EXPECT_EQ(AssetUtility::GetPrefabAsset("Box", "Event"), "Assets/GameMain/Prefabs/Event/Box" + tpl);
    EXPECT_EQ(AssetUtility::GetParticleAsset("Fx", "Star"), "Assets/GameMain/Particle/Fx/Prefabs/Star" + tpl);
    EXPECT_EQ(AssetUtility::GetUISoundAsset("click"), "Assets/GameMain/UI/UISounds/click.wav");
    EXPECT_EQ(AssetUtility::GetMatchBgSpriteAsset("3"), "Assets/GameMain/VBBranch/Town/Sprites/chapter3bg.png");
}

TEST(AssetUtilityTest, DictionaryPathFollowsTheCurrentLanguage)
{
    AssetUtility::SetCurrentLanguageName("French");
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", false),
              "Assets/GameMain/Localization/French/Dictionaries/Default.xml");
    // The language is read when a path is built: the same call moves from French to English with
    // no other setup.
    AssetUtility::SetCurrentLanguageName("English");
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", true),
              "Assets/GameMain/Localization/English/Dictionaries/Default.bytes");
}

TEST(AssetUtilityTest, NamesThatLeaveTheAssetFoldersAreRefused)
{
    // Covers parent steps, absolute paths, drive prefixes with and without a slash, a backslash
    // and a control character.
    const char* bad[] = {"../secret", "a/../../b", "..", "/etc/passwd", "C:/x", "c:evil", "a\\b", "x\ny"};
    for (const char* name : bad)
    {
        Testing::LogCapture log;
        EXPECT_FALSE(AssetUtility::IsSafeAssetName(name)) << name;
        EXPECT_EQ(AssetUtility::GetSpriteAsset(name), "") << name;
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << name;
    }
    Testing::LogCapture log;
    EXPECT_EQ(AssetUtility::GetSpriteFileAsset("ok", "../up"), "");
    EXPECT_TRUE(AssetUtility::IsSafeAssetName("CG/0"));
    // Dots are refused as a whole ".." segment, not as part of a longer name, so "a..b" and "c."
    // pass.
    EXPECT_TRUE(AssetUtility::IsSafeAssetName("a..b/c."));
    EXPECT_TRUE(AssetUtility::IsConfinedAssetPath("Assets/GameMain/Sprites/x.png"));
    EXPECT_FALSE(AssetUtility::IsConfinedAssetPath(""));
}

} // namespace
} // namespace Orvik
