/*
 * Guards the child paths that panels use to look up their controls. A table pairs a panel name
 * with its paths; the loop turns the name into a prefab path, gets that layout's paths from
 * Testing::LayoutPaths and tests each listed path for membership. The test itself opens no panel,
 * so a renamed or moved control shows up as a missing string with the panel's name beside it.
 */
#include "level/LayoutPaths.h"

#include <gtest/gtest.h>
#include <string>

namespace Orvik::Level
{
namespace
{

// The child paths the panels look their controls up by; each must be in its layout as written.
TEST(FailPanelLayoutTest, ChildPathsAreInTheLayouts)
{
    // Paths match as whole strings, with case and underscores. The first segment differs between
    // panels: QuitLevelPanel starts at "Panel", ContinuePanel at "_Panel", and some entries such
    // as "_PropItem/_icon3" or "_play" start at neither, so a prefix can't be carried over from
    // one panel to another.
    const struct
    {
        // Prefab file name without folder or extension; it also labels a failure.
        const char* panel;
        std::vector<const char*> paths;
    } cases[] = {
        {"NoStepPanel", {"Panel/_frame", "Panel/_frame/_tip"}},
        {"AddStepPanel",
         {"Panel/_panel",
          "Panel/_panel/ye",
          "Panel/_panel/_TopFrame/_CloseBtn",
          "Panel/_panel/_TopFrame/_Title",
          "Panel/_panel/_MainFrame/_ContentIma",
          "Panel/_panel/_MainFrame/_TargetContent",
          "Panel/_panel/_MainFrame/_targetTxt",
          "Panel/_panel/_MainFrame/_Tip",
          "Panel/_panel/_MainFrame/_PlayOnBtn/_PlayOnTxt",
          "Panel/_panel/_MainFrame/_PlayOnBtn/_CostTxt/GoldIcon",
          "Panel/_panel/_MainFrame/_PlayBtn/_PlayTxt",
          "Panel/_panel/_MainFrame/_Pluse",
          "Panel/_panel/_MainFrame/_Advertising/_AdvertisingBtn/_freeTex",
          "Panel/_panel/_MainFrame/_AddContent",
          "Panel/_GiftFrameIce/_info",
          "Panel/_GiftFrameIce/_ButBtnIce",
          "Panel/_GiftFrameIce/clock/_TimeIce",
          "Panel/_GiftFrameIce/clock/Clock/_Pointer",
          "Panel/_GiftFrameIce/TitleBg/_TitletxtIce",
          "Panel/_GiftFrameIce/_itemContentIce",
          "Panel/_GiftFrameIce/itemContent/_BigGoldIce",
          "Panel/_BattlePass/staticPanel/_desc",
          "Panel/_BattlePass/staticPanel/title/_text",
          "Panel/_BattlePass/staticPanel/_CommonHeadFrame",
          "Panel/_BattlePass/staticPanel/_Image4",
          "Panel/_BattlePass/actBtn/_ClickBtn/_TextInfo",
          "Panel/_IceBagsItem/_Infinite",
          "Panel/_panel/_TopFrame/_gold/_GoldBtn1",
          "_PropItem/_addFive",
          "_PropItem/_numbg/_numTxt",
          "_PropItem/_icon3",
          "_CommonItem"}},
        {"ContinuePanel",
         {"_Panel/_TopFrame/_CloseBtn", "_Panel/_MainFrame/_ContentIma/error'", "_Panel/_MainFrame/_Tip",
          "_Panel/_MainFrame/_ItemContent/_Crab/CrabSlider/_CrabSlider1/Fill Area/_Fill1",
          "_Panel/_MainFrame/_ItemContent/_Crab/CrabSlider/_CrabSlider2/Fill Area/_Fill2",
          "_Panel/_MainFrame/_ItemContent/_Crab/CrabSlider/_Percent",
          "_Panel/_MainFrame/_ItemContent/_LossGoldTwo/_lossGoldTextTwo", "_Panel/_MainFrame/_PlayOnBtn/_CostTxt"}},
        {"QuitLevelPanel",
         {"Panel/_TopFrame/_Title", "Panel/_MainFrame/ItemContent/_Crab/CrabSlider/_Effect",
          "Panel/_MainFrame/ItemContent/_LossGold/_lossGoldText", "Panel/_MainFrame/_NoStrength",
          "Panel/_MainFrame/_QuiteBtn", "Panel/_MainFrame/PluseIcon"}},
        {"NoMatchFailLevelPanel",
         {"_Panel/_TopFrame/_CloseBtn", "_Panel/_MainFrame/_ContentIma/_Tip", "_play", "_quite"}},
        {"LevelGetRewardPanel",
         {"_Panel/_AnimRoot", "_Panel/_FlyRoot", "_Panel/_CoinRoot", "_TailingParent", "Prefab/_Item"}},
        {"TryAgainPanel",
         {"Panel/_MainFrame/_TipFailed", "Panel/_MainFrame/_PlayOnBtn", "Panel/_MainFrame/_BostersContent",
          "Panel/_MainFrame/_DiffBg/_DiffTxt", "Panel/CrabBottomUI/GuideMask/n41/_GuideTip",
          "Panel/CrabBottomUI/n4/CrabSlider/_CrabSlider2", "Panel/CrabBottomUI/n4/_GitInfo",
          "Panel/CrabBottomUI/n4/_prop4", "Panel/CrabBottomUI/n4/_CrabBtn", "Panel/_Booster", "Panel/_CommonItem"}},
    };
    for (const auto& c : cases)
    {
        // "NoStepPanel" becomes "Assets/GameMain/UI/UguiGen/Level/NoStepPanel.prefab". The
        // std::string comes first because two C strings can't be joined with +. The lookup runs
        // once per panel, ahead of the inner loop.
        const auto paths = Testing::LayoutPaths(std::string("Assets/GameMain/UI/UguiGen/Level/") + c.panel + ".prefab");
        // EXPECT lets the loop go on, so one run reports every missing path. A layout that yields
        // no paths fails all its entries instead of passing.
        for (const char* path : c.paths)
            EXPECT_TRUE(paths.count(path)) << c.panel << ": " << path;
    }
}

} // namespace
} // namespace Orvik::Level
