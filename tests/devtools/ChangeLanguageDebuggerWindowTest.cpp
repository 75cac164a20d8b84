#include "devtools/ChangeLanguageDebuggerWindow.h"

#include "platform/framework/Language.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{
class ChangeLanguageDebuggerWindowTest : public Testing::FrameworkFixture
{
};

TEST_F(ChangeLanguageDebuggerWindowTest, AChoiceIsStoredAndTheNextUpdateRestartsOnce)
{
    const struct
    {
        int index;
        Platform::Language language;
        const char* stored;
    } cases[] = {
        {.index = 0, .language = Platform::Language::ChineseSimplified, .stored = "ChineseSimplified"},
        {.index = 1, .language = Platform::Language::ChineseTraditional, .stored = "ChineseTraditional"},
        {.index = 2, .language = Platform::Language::English, .stored = "English"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        int restarts = 0;
        Orvik::ChangeLanguageDebuggerWindow window([&restarts] { ++restarts; });
        window.OnUpdate(0.016f, 0.016f);
        EXPECT_EQ(restarts, 0) << "nothing chosen, nothing restarts";
        window.Choose(c.index);
        EXPECT_EQ(Root().Localization().GetLanguage(), c.language);
        // The device-wide setting is what start-up reads after the restart.
        EXPECT_EQ(Root().Setting().GetString("Setting.Language"), c.stored);
        EXPECT_EQ(PlayerSetting().GetString("Setting.Language"), c.stored);
        EXPECT_EQ(restarts, 0) << "the restart waits for the next update";
        window.OnUpdate(0.016f, 0.016f);
        window.OnUpdate(0.016f, 0.016f);
        EXPECT_EQ(restarts, 1);
        EXPECT_FALSE(window.NeedsRestart());
    }
}

TEST_F(ChangeLanguageDebuggerWindowTest, AChoiceOutsideTheThreeChangesNothing)
{
    int restarts = 0;
    Orvik::ChangeLanguageDebuggerWindow window([&restarts] { ++restarts; });
    Root().Localization().SetLanguage(Platform::Language::German);
    for (int index : {-1, 3})
        window.Choose(index);
    window.OnUpdate(0.016f, 0.016f);
    EXPECT_EQ(Root().Localization().GetLanguage(), Platform::Language::German);
    EXPECT_EQ(restarts, 0);
}
} // namespace
