/*
 * Checks when the settings drawer agrees to open and in which order its hooks fire. The fixture
 * gives the drawer hooks that append to one list of strings, so a test compares a whole sequence
 * instead of single calls.
 */
#include "level/panels/hud/SettingDrawer.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

struct DrawerFixture
{
    // Declared before the drawer because members are built in this order: the hooks reach these
    // fields through the captured pointer.
    std::vector<std::string> calls;
    bool guide = false;
    SettingDrawer drawer{SettingDrawer::Hooks{
        [this] { return guide; },
        [this](bool open) { calls.push_back(open ? "state true" : "state false"); },
        [this] { calls.push_back("pause"); },
        [this] { calls.push_back("resume"); },
        [this](const std::string& name) { calls.push_back(name); },
        [this](const std::string& action, bool quit, bool closing)
        { calls.push_back(action + (quit ? " quit" : "") + (closing ? " closing" : "")); },
    }};
};

TEST(SettingDrawer, StaysShutDuringATutorialAndAfterTheCelebration)
{
    DrawerFixture f;
    f.guide = true;
    EXPECT_FALSE(f.drawer.SettingBtnClick());
    f.guide = false;
    f.drawer.isGameOver = true;
    EXPECT_FALSE(f.drawer.SettingBtnClick());
    EXPECT_FALSE(f.drawer.isShowSetting());
    EXPECT_TRUE(f.calls.empty());
}

TEST(SettingDrawer, QuitAsksForTheConfirmationBeforeTheBoardResumes)
{
    DrawerFixture f;
    ASSERT_TRUE(f.drawer.SettingBtnClick());
    f.calls.clear();
    // The callback must land between the disappear animation and "resume", while the board is
    // still paused.
    f.drawer.QuitBtnClick([&] { f.calls.push_back("quit panel"); });
    const std::vector<std::string> expected = {"Ani_GameView_Btn_disappear", "quit panel", "resume", "state false",
                                               "closeLevelSetting quit closing"};
    EXPECT_EQ(f.calls, expected);
    EXPECT_FALSE(f.drawer.isShowSetting());
    f.calls.clear();
    // Opening again shows that quitting left the drawer usable, with the full opening sequence
    // replayed.
    f.drawer.SettingBtnClick();
    const std::vector<std::string> reopened = {"state true", "pause", "Ani_GameView_Btn_appear", "openLevelSetting"};
    EXPECT_EQ(f.calls, reopened);
}

} // namespace
} // namespace Orvik::Level
