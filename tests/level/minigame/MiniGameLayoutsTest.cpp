// The shipped layouts of the mini-game screens hold every child the views bind, at the exact path.
#include "level/LayoutPaths.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{

// Works in one direction: each listed child has to exist with its kind, while further children in
// a layout do no harm. When a view binds another child, add it here, or its path stays untested.
TEST(MiniGameLayouts, BoundChildrenAreAtTheirPaths)
{
    using K = UILayoutKind;
    // Paths are relative to the root of the prefab and are compared as exact strings, including
    // the underscores and odd spellings such as _setingRotate and _CookPaly.
    struct Case
    {
        const char* asset;
        std::vector<std::pair<const char*, UILayoutKind>> children;
    };
    // Parents are listed beside their children where they are bound too. Plain containers such as
    // Top or Bg appear just as parts of longer paths, so their own kind is not checked.
    const Case cases[] = {
        {"Assets/GameMain/UI/UguiGen/MiniGame/MiniGameView.prefab",
         {{"_Panel", K::Node},
          {"_Panel/Top/_ItemContent", K::Node},
          {"_Panel/_BottomUI", K::Node},
          {"_Panel/_BottomUI/_settingbg", K::Node},
          {"_Panel/_BottomUI/_settingbg/Bg/_SettingMask", K::Button},
          {"_Panel/_BottomUI/_settingbg/_Setting", K::Button},
          {"_Panel/_BottomUI/_settingbg/_Setting/_setingRotate", K::Image},
          {"_Panel/Btn/_QuitBtn", K::Button},
          {"_Panel/Btn/_QuitBtn/_QuiteIcon", K::Image},
          {"_Panel/Btn/_SoundBtn/_SoundIconOn", K::Image},
          {"_Panel/Btn/_SoundBtn/_SoundIconOff", K::Image},
          {"_Panel/Btn/_MusicBtn/_MusicIconOn", K::Image},
          {"_Panel/Btn/_MusicBtn/_MusicIconOff", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/MiniGame/MiniGameItem.prefab",
         {{"SliderBg/_Slider", K::Image},
          {"SliderBg/IconBg/_Icon", K::Image},
          {"SliderBg/IconBg/_Num", K::Text},
          {"SliderBg/IconBg/_Check", K::Image}}},
        {"Assets/GameMain/UI/UguiGen/MiniGame/MiniGameStart.prefab",
         {{"Panel/_TopFrame", K::Image},
          {"Panel/_TopFrame/_CloseBtn", K::Button},
          {"Panel/_TopFrame/_Title", K::Text},
          {"Panel/_MainFrame", K::Image},
          {"Panel/_MainFrame/_Play", K::Template},
          {"Panel/_MainFrame/_Skip", K::Template},
          {"Panel/_MainFrame/Reward/_RewardInfo", K::Text},
          {"Panel/_MainFrame/Reward/_RewardIcon", K::Image},
          {"Panel/_MainFrame/Reward/_RewardNum", K::Text}}},
        {"Assets/GameMain/UI/UguiGen/Task/MiniGameTaskItem.prefab",
         {{"_MomeBg", K::Node},
          {"_MomeBg/_Cook", K::Image},
          {"_MomeBg/_Cook/_CookPaly", K::Button},
          {"_MomeBg/_Cook/_CookPaly/_CookGo", K::Text},
          {"_MomeBg/_Cook/_CookIcon", K::Node},
          {"_MomeBg/_Cook/_CookDesInfo", K::Text},
          {"_MomeBg/_Cook/_CookheadIcon", K::Image}}},
    };
    for (const Case& c : cases)
    {
        const auto paths = Testing::LayoutPaths(c.asset);
        for (const auto& [path, kind] : c.children)
        {
            auto it = paths.find(path);
            // A missing path ends the test here, since the iterator could not be read on the next
            // line.
            ASSERT_NE(it, paths.end()) << c.asset << ": " << path;
            // A wrong kind does not stop the loop, so one run reports all of them up to the first
            // missing path.
            EXPECT_EQ(it->second, kind) << c.asset << ": " << path;
        }
    }
}

} // namespace
} // namespace Orvik
