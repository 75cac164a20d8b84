/*
 * Feeds small XML texts to the dictionary parser and collects the strings it hands out. The parser
 * is given a language and a callback; the callback's result decides whether parsing goes on. Texts
 * cover the choice of language, refused keys, malformed documents and what remains after a
 * failure.
 */
#include "frame/localization/XmlLocalizationHelper.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>

namespace Orvik
{
namespace
{
// Stands in for the real string table: it refuses empty and repeated keys by returning false,
// which the parser must treat as an error. The adder captures this, so the store has to outlive
// the parse.
struct Store
{
    std::map<std::string, std::string> entries;
    XmlLocalizationHelper::AddRawString Adder()
    {
        return [this](const std::string& k, const std::string& v)
        {
            if (k.empty() || entries.count(k)) return false;
            entries[k] = v;
            return true;
        };
    }
};

// The XML declaration follows the opening delimiter directly, because XML allows nothing before
// it, not even a line break.
constexpr const char* kTwoLanguages = R"(<?xml version="1.0" encoding="utf-8"?>
<Dictionaries>
  <!-- two languages -->
  <Dictionary Language="English">
    <String Key="Hello" Value="Hello" />
  </Dictionary>
  <Dictionary Language="French">
    <String Key="Hello" Value="Bonjour &amp; salut" Extra="x" />
    <string Key="Skipped" Value="lower case" />
    <Other Key="Skipped2" Value="x" />
    <String Key="Wave" Value="&#x1F44B;&#233;" />
  </Dictionary>
</Dictionaries>)";

TEST(XmlLocalizationHelperTest, ReadsOnlyTheCurrentLanguage)
{
    Store store;
    EXPECT_TRUE(XmlLocalizationHelper::ParseData("French", kTwoLanguages, store.Adder()));
    // Checked first because operator[] below would insert a missing key. Two entries remain: the
    // lower-case string and the Other element are passed over, and the Extra attribute does no
    // harm.
    ASSERT_EQ(store.entries.size(), 2u);
    EXPECT_EQ(store.entries["Hello"], "Bonjour & salut");
    // The references are decoded to UTF-8: U+1F44B takes four bytes, and 233 (U+00E9) takes two.
    EXPECT_EQ(store.entries["Wave"], "\xF0\x9F\x91\x8B\xC3\xA9");
}

TEST(XmlLocalizationHelperTest, DuplicateKeyStopsTheParse)
{
    Testing::LogCapture log;
    Store store;
    const char* text = R"(<Dictionaries><Dictionary Language="English">
        <String Key="A" Value="1"/><String Key="A" Value="2"/><String Key="B" Value="3"/>
        </Dictionary></Dictionaries>)";
    EXPECT_FALSE(XmlLocalizationHelper::ParseData("English", text, store.Adder()));
    // The first A stays; its repeat is refused, and B after it is never reached.
    EXPECT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(store.entries["A"], "1");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "Can not add raw string with key 'A' which may be invalid or duplicate."));
}

TEST(XmlLocalizationHelperTest, EmptyDictionariesIsTrue)
{
    Store store;
    EXPECT_TRUE(XmlLocalizationHelper::ParseData("English", "<Dictionaries/>", store.Adder()));
    EXPECT_TRUE(store.entries.empty());
}

TEST(XmlLocalizationHelperTest, BrokenDocumentsFailWithTheWarning)
{
    // Each text breaks one rule: no content, an unclosed or wrongly named root, a missing
    // Language, Value or Key, a mismatched end tag, a DOCTYPE, an unknown entity, a second root.
    const char* broken[] = {
        "",
        "<Dictionaries>",
        "<Root><Dictionary Language=\"English\"/></Root>",
        "<Dictionaries><Dictionary><String Key=\"A\" Value=\"1\"/></Dictionary></Dictionaries>",
        "<Dictionaries><Dictionary Language=\"English\"><String Key=\"A\"/></Dictionary></Dictionaries>",
        "<Dictionaries><Dictionary Language=\"English\"><String Value=\"1\"/></Dictionary></Dictionaries>",
        "<Dictionaries><Dictionary Language=\"English\"></Dictionaryx></Dictionaries>",
        "<!DOCTYPE x [<!ENTITY a \"b\">]><Dictionaries/>",
        "<Dictionaries a=\"&bogus;\"/>",
        "<Dictionaries/><Dictionaries/>",
    };
    for (const char* text : broken)
    {
        // A fresh capture for each text, so a warning from an earlier one cannot satisfy the
        // check.
        Testing::LogCapture log;
        Store store;
        EXPECT_FALSE(XmlLocalizationHelper::ParseData("English", text, store.Adder())) << text;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Can not parse dictionary data with exception '"))
            << text;
    }
}

TEST(XmlLocalizationHelperTest, EntriesBeforeAFailureStay)
{
    Testing::LogCapture log;
    Store store;
    const char* text = R"(<Dictionaries><Dictionary Language="English">
        <String Key="A" Value="1"/><String Key="B"/></Dictionary></Dictionaries>)";
    EXPECT_FALSE(XmlLocalizationHelper::ParseData("English", text, store.Adder()));
    // Nothing is rolled back: A was handed over before B turned out to lack its value. A false
    // result can leave a partly filled table.
    EXPECT_EQ(store.entries.count("A"), 1u);
}

} // namespace
} // namespace Orvik
