/*
 * Turns one dictionary text into store entries for the current language. MiniXml builds the whole
 * tree first, so malformed XML is rejected before the first entry is added. The tree is then
 * walked in document order, and each entry goes through the caller's callback.
 */
#include "frame/localization/XmlLocalizationHelper.h"

#include "frame/localization/MiniXml.h"
#include "platform/core/Log.h"

namespace Orvik
{

bool XmlLocalizationHelper::ParseData(std::string_view currentLanguageName, std::string_view dictionaryText,
                                      const AddRawString& addRawString)
{
    auto fail = [](std::string_view why)
    {
        Platform::Log::Warning("Can not parse dictionary data with exception '{0}'.", why);
        return false;
    };

    MiniXml::ParseResult parsed = MiniXml::Parse(dictionaryText);
    if (!parsed.root) return fail(parsed.error);
    if (parsed.root->name != "Dictionaries") return fail("the node 'Dictionaries' is missing");

    for (const auto& dictionary : parsed.root->children)
    {
        if (dictionary->name != "Dictionary") continue;
        const std::string* language = dictionary->Attribute("Language");
        if (language == nullptr) return fail("a 'Dictionary' has no attribute 'Language'");
        // Dictionaries of other languages are skipped before their entries are checked. When none
        // matches, nothing is added and the result is still true.
        if (*language != currentLanguageName) continue;

        for (const auto& entry : dictionary->children)
        {
            if (entry->name != "String") continue;
            const std::string* key = entry->Attribute("Key");
            const std::string* value = entry->Attribute("Value");
            if (key == nullptr) return fail("a 'String' has no attribute 'Key'");
            if (value == nullptr) return fail("a 'String' has no attribute 'Value'");
            // An empty callback counts as a refusal, and the first refusal ends the read.
            if (!addRawString || !addRawString(*key, *value))
            {
                Platform::Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                                       *key);
                return false;
            }
        }
    }
    return true;
}

} // namespace Orvik
