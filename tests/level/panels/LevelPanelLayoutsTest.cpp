// The shipped layouts of the level screens hold every child the views bind, at the exact path.
#include "level/LayoutPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Orvik
{
namespace
{

// One prefab and the nodes expected in it, as pairs of path and kind.
struct LayoutCase
{
    const char* asset;
    // Paths are compared as whole strings, so letter case and spaces count.
    std::vector<std::pair<const char*, UILayoutKind>> children;
};

// The check goes one way: each path listed must exist with its kind, while extra nodes in a prefab
// are accepted. A child that is renamed or moved in a layout needs the same change here.
TEST(LevelPanelLayouts, BoundChildrenAreAtTheirPaths)
{
    using K = UILayoutKind;
    // A few names end in a space, such as "_RewardTxt ", "_SelectBg " and the "_Fish " of
    // PassLevelPanel, while MaxPassLevelPanel has "_Fish" without one. The space is part of the
    // key, so trimming it makes the lookup miss.
    const LayoutCase cases[] = {
        {"Assets/GameMain/UI/UguiGen/GamePlay/GameView.prefab",
         {{"_Panel", K::Node},
          {"_Panel/_BottomUI/_ItemContent/_Prop1", K::Template},
          {"_Panel/_BottomUI/_ItemContent/_Prop4", K::Template},
          {"_Panel/_BottomUI/_settingbg/_Setting/_setingRotate", K::Image},
          {"_Panel/_Shape", K::Image},
          {"_Panel/_TopUI/_HeadView", K::Node},
          {"_Panel/_TopUI/_Target/_targetContent", K::Node},
          {"_Panel/_TopUI/_Target/_CoinAnim/_tarCoinNum", K::Text},
          {"_Panel/_TopUI/_Moves/_MovesNum", K::Text},
          {"_Panel/_TopUI/_copySeedBtn/_seedLabel", K::Text},
          {"_Panel/_TopUI/_awesome", K::Node},
          {"_Panel/_yezidown", K::Node},
          {"_Panel/_SettingMask", K::Button},
          {"_Panel/_QuitBtn/_QuiteIcon", K::Image},
          {"_Panel/_SoundBtn/_SoundIconOff", K::Image},
          {"_Panel/_MusicBtn/_MusicIconOn", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/GamePlay/GamePropItem.prefab",
         {{"_bgby/_bgBtn", K::Button},
          {"_bgby/_bgBtn/_framew", K::Image},
          {"_bgby/_bgBtn/_icon", K::Image},
          {"_bgby/_bgBtn/_PropNumBg/_PropNum", K::Text},
          {"_bgby/_bgBtn/_Add/pluse", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/GamePlay/PropMaskPanel.prefab",
         {{"Panel/_mask", K::Button},
          {"Panel/_refreshBtn/_refreshTxt", K::Text},
          {"Panel/_TextCard", K::Image},
          {"Panel/_TextCard/_PropTitle", K::Text},
          {"Panel/_TextCard/_PropDes", K::Text},
          {"Panel/_UseItem", K::Node},
          {"Panel/_UseItemEff", K::Node},
          {"BottomUI/ItemContent/_SelectItem/_effPoint", K::Node},
          {"BottomUI/ItemContent/_SelectItem/_bg/_ItemIcon", K::Image},
          {"BottomUI/ItemContent/a", K::Image},
          {"BottomUI/ItemContent/c", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/Level/BuyPropPanel.prefab",
         {{"Panel/ye", K::Image},
          {"Panel/_TopFrame/_CloseBtn", K::Button},
          {"Panel/_TopFrame/_Title", K::Text},
          {"Panel/_MainFrame/_ContentIma/_Icon/_Num", K::Text},
          {"Panel/_MainFrame/_TipTxt2", K::Text},
          {"Panel/_PlayOnBtn/_CostTxt", K::Text},
          {"Panel/_PlayOnBtn/GoldIcon", K::Image},
          {"Panel/_GoldBtn1", K::Template}}},
        {"Assets/GameMain/UI/UguiGen/Level/CrabBottomUI.prefab",
         {{"_n4/_athBtn", K::Button},
          {"_n4/CrabSlider/_CrabSlider1/Fill Area/Fill", K::Image},
          {"_n4/CrabSlider/_CrabSlider2", K::Node},
          {"_n4/CrabSlider/_Percent", K::Text},
          {"_n4/_GitInfo", K::Text},
          {"_n4/_prop4", K::Image},
          {"_n4/_CrabBtn", K::Button},
          {"_GuideMask/n41/_GuideTip", K::Text},
          {"_GuideMask/n41/n15", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/Level/CrabPanel.prefab",
         {{"Panel/_CloseMask", K::Button},
          {"Panel/crabBg/_Slogan/_Des", K::Text},
          {"Panel/crabBg/_PlayBtn", K::Template},
          {"Panel/crabBg/_CloseBtn/icon", K::Image},
          {"Panel/crabBg/_RedBox", K::Node},
          {"Panel/crabBg/_Check3", K::Image},
          {"Panel/crabBg/_Crab", K::Node}}},
        {"Assets/GameMain/UI/UguiGen/Level/GameStartPanel.prefab",
         {{"Panel/_MovePanel", K::Node},
          {"Panel/_MovePanel/_TopFrame/_CloseBtn", K::Button},
          {"Panel/_MovePanel/_TopFrame/_DoubleSpine/_Gold/_GoldNum", K::Text},
          {"Panel/_MovePanel/_TopFrame/_DoubleSpine/_Reward/_RewardTxt ", K::Text},
          {"Panel/_MovePanel/_TopFrame/_DoubleSpine/_Reward/_DoubleTipBtn", K::Button},
          {"Panel/_MovePanel/_TopFrame/_DoubleSpine/_TimeClock/_DoubleCountTime", K::Text},
          {"Panel/_MovePanel/_TopFrame/_DoubleSpine/_TimeClock/Clock/_Pointer", K::Image},
          {"Panel/_MovePanel/_MainFrame/_TargetContent", K::Node},
          {"Panel/_MovePanel/_MainFrame/_PlayOnBtn", K::Template},
          {"Panel/_MovePanel/_MainFrame/_TipTxt2", K::Text},
          {"Panel/_MovePanel/_MainFrame/_BostersContent", K::Node},
          {"Panel/_MovePanel/_MainFrame/_DiffBg/_DiffTxt", K::Text},
          {"Panel/_Booster", K::Template},
          {"Panel/_CommonItem", K::Template}}},
        {"Assets/GameMain/UI/UguiGen/Level/Booster.prefab",
         {{"_ContentBg", K::Button},
          {"_SelectBg ", K::Button},
          {"_selecticon/check", K::Image},
          {"_frame/_TimeTxt", K::Text},
          {"_numbg/_numTxt", K::Text},
          {"_numbg1/_numTxt1", K::Text},
          {"_Add/pluse", K::Image},
          {"_Advertising/icon", K::Image},
          {"_LockBg/lockicon", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/Level/PassLevelPanel.prefab",
         {{"_Panel/_ExitBtn", K::Button},
          {"_Panel/Top/_taskCoin/_TaskNum", K::Text},
          {"_Panel/Top/_Coin/_GoldNum", K::Text},
          {"_Panel/_Bottom/_CoinPng/_Num", K::Text},
          {"_Panel/_Bottom/_FishPng/_task", K::Text},
          {"_Panel/_Bottom/_FishPng/_Fish ", K::Node},
          {"_Panel/_Bottom/_VideoBtn/_VideoIcon", K::Image},
          {"_Panel/_Bottom/_VideoGoldCoin/_VideoCoinNum", K::Text},
          {"_Panel/_Star", K::Node}}},
        {"Assets/GameMain/UI/UguiGen/Level/MaxPassLevelPanel.prefab",
         {{"_Panel/_ExitBtn", K::Button},
          {"_Panel/Top/_Coin/_GoldNum", K::Text},
          {"_Panel/Bottom/_CoinPng/_Num", K::Text},
          {"_Panel/Bottom/_FishPng/_CupNum", K::Text},
          {"_Panel/Bottom/_FishPng/_Fish", K::Node},
          {"_Panel/_Star", K::Node}}},
        {"Assets/GameMain/UI/UguiGen/MiniGame/PassMiniGame.prefab",
         {{"_Panel/_ExitBtn", K::Button},
          {"_Panel/Top/_Coin/_GoldNum", K::Text},
          {"_Panel/Bottom/_CoinPng/_Num", K::Text},
          {"_Panel/_Star", K::Node}}},
        {"Assets/GameMain/UI/UguiGen/Town/BalanceFailPanel.prefab",
         {{"Panel/_GoldBtn1", K::Template},
          {"Panel/_MainFrame/_TargetContent/_Icon/_Num", K::Text},
          {"Panel/_MainFrame/_RefillBtn/_CostTxt", K::Text},
          {"Panel/_MainFrame/_LifeBag/_NoFreeLifes/_NoLifes", K::Template},
          {"Panel/_MainFrame/_LifeBag/_HasFreeLifes/_FreeCount/_LifesCount", K::Text},
          {"Panel/_MainFrame/_LifeBag/_RefillBtn1/_CostTxt1", K::Text},
          {"Panel/_MainFrame/GameObject/_Time", K::Text},
          {"Panel/_MainFrame/GameObject/Clock/_Pointer", K::Image},
          {"Panel/_LifeGift", K::Template},
          {"Panel/_FlyParent", K::Node}}},
    };
    for (const LayoutCase& c : cases)
    {
        // Read once for each prefab and then searched for all of its listed children.
        const auto paths = Testing::LayoutPaths(c.asset);
        for (const auto& [path, kind] : c.children)
        {
            // A missing path ends the whole test, because there is no entry to read a kind from;
            // prefabs further down the table are then not looked at. A wrong kind is only
            // recorded, and the loop goes on.
            auto it = paths.find(path);
            ASSERT_NE(it, paths.end()) << c.asset << ": " << path;
            EXPECT_EQ(it->second, kind) << c.asset << ": " << path;
        }
    }
}

// The setting drawer's buttons carry no picture: each needs a caption, in every language.
TEST(LevelPanelLayouts, SettingDrawerButtonsHaveDictionaryCaptions)
{
    // Holds the keys that have text in both languages. A key with just one of them is left out, so
    // it counts as untranslated below.
    std::set<std::string> translated;
    // If this file can't be opened, the loop doesn't run and the set stays empty. The caption
    // checks at the end then fail instead of passing unnoticed.
    std::ifstream keys(std::filesystem::path(ORVIK_CONTENT_DIR) / "i18n" / "keys.tsv");
    for (std::string line; std::getline(keys, line);)
    {
        // Blank lines and lines starting with # carry no key.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        // Declared inside the loop, so a short row can't inherit cells from the row before. A row
        // with a key and one text leaves the last string empty and is not inserted.
        std::string key, english, chinese;
        // Columns are split at tabs, not spaces, so a text may contain spaces. Their order is key,
        // English, Chinese; columns after the third are ignored.
        std::getline(cells, key, '\t');
        std::getline(cells, english, '\t');
        std::getline(cells, chinese, '\t');
        if (!english.empty() && !chinese.empty()) translated.insert(key);
    }
    // Opened as binary so that the parser gets the bytes unchanged, with no line end conversion.
    std::ifstream file(std::string(ORVIK_CONTENT_DIR) + "/Assets/GameMain/UI/UguiGen/GamePlay/GameView.prefab",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // A layout that can't be parsed gives an empty result and a reason in error. The assert stops
    // here because the tree is walked next.
    auto layout = ParseUILayout(text.str(), error);
    ASSERT_TRUE(layout) << error;
    std::map<std::string, std::string> captions; // button path -> key of a text child
    // Walks the whole tree once and notes captions by parent path, so the buttons can be looked up
    // afterwards without another search.
    ForEachUILayoutNode(layout->root,
                        [&](const UILayoutNode& node, const std::string& path)
                        {
                            // Cuts the last part off to get the parent: a text at
                            // "_Panel/_QuitBtn/X" is stored under "_Panel/_QuitBtn". A node
                            // without a slash has no parent path and is skipped. Only direct
                            // children count for a button, and if it has several texts with keys,
                            // the last one visited stays.
                            const auto slash = path.rfind('/');
                            if (node.kind == UILayoutKind::Text && !node.textKey.empty() && slash != std::string::npos)
                                captions[path.substr(0, slash)] = node.textKey;
                        });
    // Two things can fail for a button: it has no text child with a key, or the key lacks one of
    // the languages. The first ends the test, since there is no key to look up.
    for (const char* button : {"_Panel/_QuitBtn", "_Panel/_SoundBtn", "_Panel/_MusicBtn"})
    {
        SCOPED_TRACE(button);
        auto it = captions.find(button);
        ASSERT_NE(it, captions.end());
        // A set holds a key at most once, so the count is 1 for a translated caption and 0
        // otherwise.
        EXPECT_EQ(translated.count(it->second), 1u) << it->second;
    }
}

} // namespace
} // namespace Orvik
