/*
 * Tests the text store: adding and parsing keyed strings, formatting them, numbering and naming
 * languages, and reporting a dictionary that cannot be loaded. Parsing is delegated to a helper,
 * here a small "key=value" reader that feeds AddRawString and gives up at the first key the store
 * refuses. The load test goes through all three components of the fixture, from ReadData over the
 * resource update to an event handler.
 */
#include "platform/framework/LocalizationComponent.h"

#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationEvents.h"
#include "platform/framework/ResourceComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace
{
using namespace Platform;

// Lines "key=value"; a refused key stops the parse.
class LineHelper final : public ILocalizationHelper
{
public:
    // Adds entries one by one with no rollback: when a key is refused, those before it stay in the
    // store and the lines after it are not read. The return value tells the caller whether the
    // whole text went in.
    bool ParseData(LocalizationComponent& store, std::string_view text, UserData) override
    {
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line))
        {
            // Splits at the first equals sign, so a value may contain more of them: "a=b=c" gives
            // key "a" and value "b=c". A line without one is skipped and does not count as a
            // failure.
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            if (!store.AddRawString(line.substr(0, eq), line.substr(eq + 1))) return false;
        }
        return true;
    }
};

class LocalizationComponentTest : public ::testing::Test
{
protected:
    void SetUp() override { localization.SetHelper(std::make_unique<LineHelper>()); }
    // The order of these members matters. Each one takes references to those above it, so they
    // must be constructed first and destroyed last.
    EventComponent events;
    ResourceComponent resources{events};
    LocalizationComponent localization{events, resources};
};

TEST(LanguageTest, NumberingAndNames)
{
    // Pins the numeric values, so that inserting or moving an enumerator fails here instead of
    // silently changing which language a number means.
    EXPECT_EQ(static_cast<int>(Language::ChineseSimplified), 8);
    EXPECT_EQ(static_cast<int>(Language::ChineseTraditional), 9);
    EXPECT_EQ(static_cast<int>(Language::English), 14);
    EXPECT_EQ(static_cast<int>(Language::French), 18);
    EXPECT_EQ(static_cast<int>(Language::German), 20);
    EXPECT_EQ(static_cast<int>(Language::Italian), 26);
    EXPECT_EQ(static_cast<int>(Language::Korean), 28);
    EXPECT_EQ(static_cast<int>(Language::PortuguesePortugal), 37);
    EXPECT_EQ(static_cast<int>(Language::Russian), 39);
    EXPECT_EQ(static_cast<int>(Language::Spanish), 45);
    EXPECT_EQ(ParseLanguage("Korean"), Language::Korean);
    EXPECT_EQ(ParseLanguage("Japanese"), Language::Japanese);
    // Names must match exactly, including case, and an unknown name or number gives nullopt, not a
    // default language.
    EXPECT_EQ(ParseLanguage("korean"), std::nullopt);
    EXPECT_EQ(LanguageName(Language::PortuguesePortugal), "PortuguesePortugal");
    EXPECT_EQ(LanguageFromInt(51), std::nullopt);
}

TEST_F(LocalizationComponentTest, AddRawStringRefusesEmptyAndDuplicateKeys)
{
    EXPECT_TRUE(localization.AddRawString("A", "1"));
    EXPECT_FALSE(localization.AddRawString("A", "2"));
    EXPECT_FALSE(localization.AddRawString("", "x"));
    // The first value stays: a refused duplicate does not overwrite it, and neither refused call
    // adds to the count.
    EXPECT_EQ(localization.GetString("A"), "1");
    EXPECT_EQ(localization.DictionaryCount(), 1);
}

TEST_F(LocalizationComponentTest, ParseStopsAtRefusedKeyKeepingEarlierEntries)
{
    // Stores a=1 and b=2, then meets a=3, whose key exists already. Parsing stops there, so b can
    // be read while c was not reached.
    EXPECT_FALSE(localization.ParseData("a=1\nb=2\na=3\nc=4\n"));
    EXPECT_EQ(localization.GetString("b"), "2");
    EXPECT_FALSE(localization.HasRawString("c"));
    localization.RemoveAllRawStrings();
    EXPECT_EQ(localization.DictionaryCount(), 0);
}

TEST_F(LocalizationComponentTest, GetStringFormatsAndMissingKeyWarnsOnce)
{
    localization.AddRawString("Greeting", "Hello {0}, you have {1} coins");
    // Placeholders are filled by position, {0} with the first argument and {1} with the second,
    // whatever their types.
    EXPECT_EQ(localization.GetString("Greeting", "Ann", 12), "Hello Ann, you have 12 coins");
    Testing::LogCapture capture;
    EXPECT_EQ(localization.GetString("Missing.Key"), "Missing.Key");
    // A missing key comes back as its own text, with or without arguments. Both lookups use the
    // same key, so the second one must not add another warning.
    EXPECT_EQ(localization.GetString("Missing.Key", 1), "Missing.Key");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(LocalizationComponentTest, ReadDataOfAMissingAssetPublishesFailureWithUserData)
{
    struct Recorder
    {
        int failures = 0;
        UserData userData = nullptr;
        void OnFailure(EventSender, const EventArgsBase& e)
        {
            failures++;
            // The unchecked cast relies on the handler being subscribed under this event type's id
            // only.
            userData = static_cast<const LoadDictionaryFailureEventArgs&>(e).UserData;
        }
    } recorder;
    events.Subscribe(LoadDictionaryFailureEventArgs::EventId, &recorder, &Recorder::OnFailure);
    Testing::LogCapture capture;
    localization.ReadData("Assets/GameMain/Localization/English/Dictionaries/NoSuch.xml", &recorder);
    // The resource update ends the load and reports the failure; updating events afterwards
    // dispatches a failure event queued by it. In the opposite order, a queued event would still
    // be waiting when the counts are checked.
    resources.Update(0, 0);
    events.Update(0, 0);
    EXPECT_EQ(recorder.failures, 1);
    // The recorder's address is passed to ReadData as user data and must arrive in the event
    // unchanged.
    EXPECT_EQ(recorder.userData, &recorder);
    EXPECT_TRUE(capture.Contains("load Assets/GameMain/Localization/English/Dictionaries/NoSuch.xml error"));
}
} // namespace
