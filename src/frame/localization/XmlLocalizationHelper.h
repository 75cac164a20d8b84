#pragma once
// The dictionary parser of the localisation component: XML "Dictionaries" /
// "Dictionary Language=..." / "String Key=... Value=...". Only the dictionary of the
// current language is read.

#include <functional>
#include <string>
#include <string_view>

namespace Orvik
{

class XmlLocalizationHelper
{
public:
    // Adds one raw string to the store; false when the store refuses it (invalid key,
    // or a key already present).
    using AddRawString = std::function<bool(const std::string& key, const std::string& value)>;

    // True when the whole text was read; false after a refused entry or a parse failure.
    // Entries added before a failure stay in the store.
    static bool ParseData(std::string_view currentLanguageName, std::string_view dictionaryText,
                          const AddRawString& addRawString);
};

} // namespace Orvik
