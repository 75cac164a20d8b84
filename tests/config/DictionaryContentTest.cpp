// The shipped dictionaries parse for their language, carry the same keys, and keep the
// built-in keys apart.
#include "frame/localization/XmlLocalizationHelper.h"
#include "platform/engine/Folders.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Platform;

namespace
{
// Connects the store to the XML parser: the store's language name goes in with the text, and each
// parsed pair comes back through AddRawString, whose result the parser receives. The language
// therefore has to be set before ParseData is called.
class Helper final : public ILocalizationHelper
{
public:
    bool ParseData(LocalizationComponent& store, std::string_view text, UserData) override
    {
        return Orvik::XmlLocalizationHelper::ParseData(store.LanguageName(), text,
                                                       [&store](const std::string& k, const std::string& v)
                                                       { return store.AddRawString(k, v); });
    }
};

// Uses EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a
// function that returns a string. A failed read is reported with its path.
std::string Read(const std::string& relative)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(std::string(ORVIK_GENERATED_CONTENT_DIR) + "/" + relative, text)) << relative;
    return text;
}
} // namespace

TEST(DictionaryContentTest, DefaultAndBuiltinParseInEnglishAndChinese)
{
    for (Language language : {Language::English, Language::ChineseSimplified})
    {
        // Each language gets a fresh store, so a key loaded for English cannot hide one that is
        // lacking in Chinese.
        EventComponent events;
        ResourceComponent resources(events);
        LocalizationComponent localization(events, resources);
        localization.SetHelper(std::make_unique<Helper>());
        localization.SetLanguage(language);
        const std::string name(LanguageName(language));
        SCOPED_TRACE(name);
        ASSERT_TRUE(localization.ParseData(Read("Assets/GameMain/Configs/BuiltinDictionary.xml")));
        ASSERT_TRUE(localization.ParseData(Read("Assets/GameMain/Localization/" + name + "/Dictionaries/Default.xml")));
        // A result equal to the key is taken to mean that no text was found, so these checks need
        // no knowledge of the wording.
        EXPECT_NE(localization.GetString("Item.Title.1001"), "Item.Title.1001");
        EXPECT_NE(localization.GetString("error_code_108"), "error_code_108");
        EXPECT_NE(localization.GetString("error_code_100"), "error_code_100");
        // The codes the error panel meets on the level and purchase roads have texts.
        for (const char* key : {"error_code_5", "error_code_500", "error_code_110", "error_code_113"})
            EXPECT_NE(localization.GetString(key), key);
    }
    // Compares one entry with its actual Chinese text. The loop above would also accept an English
    // text in the Chinese dictionary, since it only asks for something other than the key.
    EventComponent events;
    ResourceComponent resources(events);
    LocalizationComponent zh(events, resources);
    zh.SetHelper(std::make_unique<Helper>());
    zh.SetLanguage(Language::ChineseSimplified);
    zh.ParseData(Read("Assets/GameMain/Localization/ChineseSimplified/Dictionaries/Default.xml"));
    EXPECT_EQ(zh.GetString("Item.Title.1001"), "金币");
}
