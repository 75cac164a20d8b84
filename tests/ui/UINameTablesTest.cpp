/*
 * Pins the panel, template, atlas and preload tables to literal numbers and paths, so that a
 * shifted enum value or a lost row fails here. The name tests go from an enum value to its view,
 * text or path, while the atlas test walks the maps from a folder to its sprites and from a panel
 * to its atlas. A last small test reads path arrays by index. No engine fixture is needed; the one
 * object the panel lookups share is the view kept per panel.
 */
#include "ui/core/UINameTables.h"

#include "ui/core/DependTables.h"
#include "ui/core/ViewBase.h"

#include <gtest/gtest.h>
#include <numeric>

namespace Orvik
{
namespace
{
TEST(UINameTablesTest, PanelsAreNumberedByPathAndShareOneView)
{
    // None is a legal argument with an empty answer, a null view and an empty text, so callers
    // have to test the view before using it.
    EXPECT_EQ(UguiIHelp::GetUITypeEnum(UIName::None), nullptr);
    EXPECT_EQ(UguiIHelp::GetUIEnumToString(UIName::None), "");
    ViewBase* task = UguiIHelp::GetUITypeEnum(UIName::TaskPanel);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task, UguiIHelp::GetUITypeEnum(UIName::TaskPanel)) << "one view per panel for the process";
    EXPECT_EQ(static_cast<int>(task->GetEnum()), 79);
    EXPECT_EQ(task->GetFullPath(), "Assets/GameMain/UI/UguiGen/Task/TaskPanel.prefab");
    EXPECT_EQ(UguiIHelp::GetUIEnumToString(UIName::TownMainUI), "TownMainUI");
    // One more than the highest panel value, 89 for TurnPlateShopPanel, so a new panel changes
    // this number together with the values after it.
    EXPECT_EQ(UINameCount, 90);
}

TEST(UINameTablesTest, PanelValuesFollowTheFolderTable)
{
    // The samples run from 1 to 89. A panel inserted in the middle moves the values after it, and
    // the first name that fails shows roughly where.
    const std::pair<UIName, int> cases[] = {
        {UIName::SkipUI, 1},
        {UIName::CommonGetRewardPanel, 2},
        {UIName::ErrorCodePanel, 6},
        {UIName::SailingRaceAnimPanel, 8},
        {UIName::GameView, 24},
        {UIName::GameStartPanel, 31},
        {UIName::NoMatchFailLevelPanel, 34},
        {UIName::Menu, 50},
        {UIName::SettingHeadPanel, 69},
        {UIName::BuyGoldConfirmPanl, 72},
        {UIName::TipPanelUI, 81},
        {UIName::TownMainAnim, 86},
        {UIName::TownMainUI, 87},
        {UIName::TurnPlateShopPanel, 89},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(static_cast<int>(name), value) << UguiIHelp::GetUIEnumToString(name);
}

TEST(UINameTablesTest, TemplatesAreNumberedByPath)
{
    EXPECT_EQ(UguiIPrefabNameCount, 169);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::BlueBtnTriangle), 17);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::Clock), 71);
    // The 109 at the end belongs to the name; the entry's value is 8.
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::BlueBtnHasIconNoFH_109), 8);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::TeamChatHelpSelf), 134);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::Spree1), 120);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::TurnPlatePropItem), 165);
    EXPECT_EQ(static_cast<int>(UguiIPrefabName::WonStars), 168); // the won screens' frame, after every older one
    EXPECT_EQ(UIPrefabNameGen::GetPath(UguiIPrefabName::GoldBtn1), "Assets/GameMain/UI/UguiGen/Common/GoldBtn1.prefab");
    // None has no path and the result tests false, so check it before reading the path.
    EXPECT_FALSE(UIPrefabNameGen::GetPath(UguiIPrefabName::None));
}

TEST(UINameTablesTest, AtlasTablesCarryTheFolderAtlasesAndTheirSprites)
{
    const auto& atlases = UIAtlasDepend::UIAtlasNameList();
    EXPECT_EQ(atlases.size(), 25u);
    // The start value is size_t{0} because accumulate keeps its running sum in the type of that
    // argument.
    const size_t sprites = std::accumulate(atlases.begin(), atlases.end(), size_t{0},
                                           [](size_t n, const auto& a) { return n + a.second.size(); });
    EXPECT_EQ(sprites, 588u);
    // These six atlases hold 252 of the 588 sprites. Counting them one by one catches a sprite
    // that moved between folders, which leaves the total as it was.
    const std::pair<const char*, size_t> counts[] = {{"CommonBtns", 66}, {"CommonIcons", 89}, {"Level", 17},
                                                     {"MasterChef", 19}, {"FullLevel", 17},   {"Town", 44}};
    for (const auto& [name, count] : counts)
        EXPECT_EQ(atlases.at(name).size(), count) << name;
    const AtlasSprites& btns = atlases.at("CommonBtns");
    EXPECT_NE(std::find(btns.begin(), btns.end(),
                        std::pair<std::string, std::string>(
                            "crc_blue_btn", "Assets/GameMain/UI/UguiSprite/CommonBtns/crc_blue_btn.png")),
              btns.end());
    int jpg = 0;
    // Each bool adds 0 or 1. Paths carry their own extension, so code can't assume .png for every
    // sprite.
    for (const auto& [name, path] : atlases.at("FullLevel"))
        jpg += path.ends_with(".jpg");
    EXPECT_EQ(jpg, 2) << "startBg and window";

    const auto& panels = PrefabAtlasDepend::PanelAtlasNameList();
    EXPECT_EQ(panels.size(), 89u);
    EXPECT_EQ(panels.at(UIName::GameStartPanel), "Level");
    EXPECT_EQ(panels.at(UIName::TownMainUI), "Town");
    EXPECT_EQ(panels.at(UIName::SkipUI), "CG");
    EXPECT_EQ(PanelOtherDepend::TargetAssetMap().size(), 36u);
    // The first row is pinned as well as the size, so the order of this table matters.
    EXPECT_EQ(PanelOtherDepend::TargetAssetMap().front().second,
              "Assets/GameMain/MatchRuntime/Sprites/TargetItem/Blocker_boombox_1.png");

    const auto& preload = UguiPreload::Map();
    // The sizes are asserted before the list is read, because front() on an empty list is
    // undefined.
    ASSERT_EQ(preload.size(), 1u);
    ASSERT_EQ(preload.at(UIName::TeamMainPanel).size(), 9u);
    EXPECT_EQ(preload.at(UIName::TeamMainPanel).front(), "Assets/GameMain/UI/UguiGen/Team/TeamChat.prefab");
}
} // namespace
} // namespace Orvik

#include "ui/core/StaticData.h"

namespace Orvik
{
namespace
{
TEST(StaticDataTest, PathsUnderTheirFolders)
{
    // The entries are C strings: EXPECT_STREQ compares their characters, where EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(StaticData::difficultyTopBg[0], "Assets/GameMain/UI/UguiSprite/CommonFrames/SysFrame3.png");
    EXPECT_STREQ(StaticData::heartState[1], "Assets/GameMain/Sprites/Item/icon5.png");
    EXPECT_STREQ(StaticData::OutLineItems[12], "Assets/GameMain/Sprites/EndlessTreasureItem/icon23.png");
    EXPECT_STREQ(StaticData::Coin[3], "Assets/GameMain/Sprites/Item/coin4.png");
}
} // namespace
} // namespace Orvik
