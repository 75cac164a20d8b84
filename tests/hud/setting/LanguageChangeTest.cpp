/*
 * Drives the LanguageChange singleton through a language switch, with the town's close and reopen
 * steps replaced by lambdas that write to a shared order list. ChangeLanguage switches the
 * language at once, but the steps run only in later frames, after the dictionary read has ended.
 * The tests therefore check the list before and after pumping the root. Since the singleton
 * outlives each test, the steps are installed in SetUp and taken out in TearDown.
 */
#include "hud/setting/LanguageChange.h"

#include "platform/framework/LocalizationEvents.h"
#include "support/LogCapture.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{
class LanguageChangeTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Orvik::LanguageChange::Instance().SetSteps({[this]
                                                    {
                                                        // The close step's return value tells whether the
                                                        // town was up; when it is false, the reopen step is
                                                        // not run.
                                                        order.push_back("close");
                                                        return townOpen;
                                                    },
                                                    [this] { order.push_back("reopen"); }});
    }
    void TearDown() override
    {
        // The installed lambdas capture this fixture, so they must be gone before it is destroyed;
        // otherwise a later change would call into a dead object.
        Orvik::LanguageChange::Instance().SetSteps({});
        FrameworkFixture::TearDown();
    }
    void Pump(int n = 5)
    {
        for (int i = 0; i < n; ++i)
            Root().Update(0.016f, 0.016f);
    }
    std::vector<std::string> order;
    bool townOpen = true;
};

TEST_F(LanguageChangeTest, TheTownReopensOnlyOnceTheDictionaryReadHasEnded)
{
    Testing::LogCapture log;
    // A string planted under the old language shows that the old dictionary is dropped during the
    // ChangeLanguage call itself, before any frame runs.
    Root().Localization().AddRawString("Old.Key", "old text");
    ASSERT_TRUE(Orvik::LanguageChange::Instance().ChangeLanguage(Platform::Language::French));
    EXPECT_EQ(Root().Localization().GetLanguage(), Platform::Language::French);
    EXPECT_FALSE(Root().Localization().HasRawString("Old.Key"));
    EXPECT_EQ(Root().Setting().GetString("Setting.Language"), "French");
    EXPECT_TRUE(order.empty()); // nothing closes or reopens while the read is out
    EXPECT_FALSE(Orvik::LanguageChange::Instance().ChangeLanguage(Platform::Language::German)); // one at a time
    // Another dictionary's read does not end the wait.
    Root().Event().FireNow(nullptr, Platform::LoadDictionarySuccessEventArgs::Create("Other", 0.0f, nullptr));
    EXPECT_TRUE(order.empty());
    Pump(30);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "reopen"}));
    EXPECT_FALSE(Orvik::LanguageChange::Instance().IsWaiting());
}

TEST_F(LanguageChangeTest, ChosenOverTheOpeningComicTheTownIsNotOpened)
{
    Testing::LogCapture log;
    townOpen = false; // the opening comic plays: the town's screen is not up
    ASSERT_TRUE(Orvik::LanguageChange::Instance().ChangeLanguage(Platform::Language::German));
    Pump(30);
    EXPECT_EQ(order, std::vector<std::string>{"close"});
    EXPECT_EQ(Root().Setting().GetString("Setting.Language"), "German");
}

TEST_F(LanguageChangeTest, AChangeCutShortByARestartDoesNotHoldTheNextOne)
{
    ASSERT_TRUE(Orvik::LanguageChange::Instance().ChangeLanguage(Platform::Language::French));
    ASSERT_TRUE(Orvik::LanguageChange::Instance().IsWaiting());
    Orvik::LanguageChange::Instance().Reset(); // the game goes before the read has ended
    EXPECT_FALSE(Orvik::LanguageChange::Instance().IsWaiting());
    Orvik::LanguageChange::Instance().SetSteps({[this]
                                                {
                                                    order.push_back("close");
                                                    return townOpen;
                                                },
                                                [this] { order.push_back("reopen"); }});
    EXPECT_TRUE(Orvik::LanguageChange::Instance().ChangeLanguage(Platform::Language::German));
    Pump(30);
    // Exactly one pair is expected: had the French change survived Reset, its end would have added
    // steps of its own to the list.
    EXPECT_EQ(order, (std::vector<std::string>{"close", "reopen"})) << "only the new change reopens the town";
    EXPECT_EQ(Root().Setting().GetString("Setting.Language"), "German");
}

TEST_F(LanguageChangeTest, AnUnknownLanguageChangesNothing)
{
    Testing::LogCapture log;
    // 999 is cast past the known languages, so the call must refuse it with one logged error and
    // run neither step.
    EXPECT_FALSE(Orvik::LanguageChange::Instance().ChangeLanguage(static_cast<Platform::Language>(999)));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}
} // namespace
