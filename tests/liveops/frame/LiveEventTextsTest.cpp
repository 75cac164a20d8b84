// The shipped texts of the live-event screens: every key a panel shows reads in both
// languages, buttons read as buttons, and the level-target event speaks of collecting.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace
{
struct Texts
{
    std::string english;
    std::string chinese;
};

std::map<std::string, Texts> ShippedTexts()
{
    std::map<std::string, Texts> texts;
    std::ifstream file(std::filesystem::path(ORVIK_CONTENT_DIR) / "i18n" / "keys.tsv");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string key;
        Texts t;
        std::getline(cells, key, '\t');
        std::getline(cells, t.english, '\t');
        std::getline(cells, t.chinese, '\t');
        texts[key] = t;
    }
    return texts;
}

TEST(LiveEventTextsTest, ButtonsReadAsButtonsInBothLanguages)
{
    const std::map<std::string, Texts> texts = ShippedTexts();
    ASSERT_FALSE(texts.empty());
    // The one-hour match's claim bar, the pass's VIP entry and the remark panel's button.
    for (const char* key : {"Beach.Volly.Button_2", "Beach.Volly.Button_3", "battle_pass_13", "Event_Notice_0003_5"})
    {
        SCOPED_TRACE(key);
        const auto found = texts.find(key);
        ASSERT_NE(found, texts.end());
        EXPECT_FALSE(found->second.english.empty());
        EXPECT_FALSE(found->second.chinese.empty());
        EXPECT_NE(found->second.english.back(), ':') << "a countdown label, not a button";
        EXPECT_EQ(found->second.english.find("ends in"), std::string::npos);
    }
}

TEST(LiveEventTextsTest, TheLevelTargetEventSpeaksOfCollectingNotOfPushingRivalsOffAStage)
{
    const std::map<std::string, Texts> texts = ShippedTexts();
    for (const char* key : {"Event_Notice_0001_1", "Event_Notice_0001_2", "Event_Notice_0001_3", "Event_Notice_0002_1",
                            "Event_Notice_0002_2", "Event_Guide_0001_1", "Event_Guide_0002_1"})
    {
        SCOPED_TRACE(key);
        const auto found = texts.find(key);
        ASSERT_NE(found, texts.end());
        for (const char* word : {"push", "Push", "stage", "rival"})
            EXPECT_EQ(found->second.english.find(word), std::string::npos) << found->second.english;
        for (const char* word : {"推", "舞台", "对手"})
            EXPECT_EQ(found->second.chinese.find(word), std::string::npos) << found->second.chinese;
        EXPECT_FALSE(found->second.chinese.empty());
    }
}
// The season-end panel's Continue pays what the season earned, VIP pass or not: its text does not
// ask for the pass.
TEST(LiveEventTextsTest, TheSeasonEndSpeaksOfCollectingNotOfUnlockingThePass)
{
    const std::map<std::string, Texts> texts = ShippedTexts();
    const auto found = texts.find("battle_pass_8");
    ASSERT_NE(found, texts.end());
    for (const char* word : {"Unlock", "unlock", "VIP"})
        EXPECT_EQ(found->second.english.find(word), std::string::npos) << found->second.english;
    for (const char* word : {"解锁", "VIP"})
        EXPECT_EQ(found->second.chinese.find(word), std::string::npos) << found->second.chinese;
}

// The names the rank rows give a player without a nickname and the stand-in rivals.
TEST(LiveEventTextsTest, RankRowNamesReadInBothLanguages)
{
    const std::map<std::string, Texts> texts = ShippedTexts();
    for (const char* key : {"Rank.You", "Rank.Player", "Rank.Racer"})
    {
        SCOPED_TRACE(key);
        const auto found = texts.find(key);
        ASSERT_NE(found, texts.end());
        EXPECT_FALSE(found->second.english.empty());
        EXPECT_FALSE(found->second.chinese.empty());
        EXPECT_NE(found->second.english, found->second.chinese);
    }
    for (const char* key : {"Rank.Player", "Rank.Racer"})
    {
        EXPECT_NE(texts.at(key).english.find("{0}"), std::string::npos) << key;
        EXPECT_NE(texts.at(key).chinese.find("{0}"), std::string::npos) << key;
    }
}
} // namespace

// A countdown of whole days shows the days text with the count alone ("1 days" read wrong on
// the town's buttons): it carries no plural a count of one would break, and stays as short as
// the days-and-hours form beside it.
TEST(LiveEventTextsTest, WholeDaysReadRightForOneDayAndFitBesideDaysAndHours)
{
    const std::map<std::string, Texts> texts = ShippedTexts();
    const auto days = texts.find("System.Time.Days"), d = texts.find("System.Time.D");
    ASSERT_NE(days, texts.end());
    ASSERT_NE(d, texts.end());
    for (const std::string* text : {&days->second.english, &days->second.chinese})
    {
        SCOPED_TRACE(*text);
        const size_t at = text->find("{0}");
        ASSERT_NE(at, std::string::npos);
        const std::string one = text->substr(0, at) + "1" + text->substr(at + 3);
        EXPECT_EQ(one.find("days"), std::string::npos);
        EXPECT_LE(text->size(), d->second.english.size() + 2);
    }
}
