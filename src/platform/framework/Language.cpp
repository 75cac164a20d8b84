/*
 * Converts Language values to names and back through one table, and checks raw numbers against the
 * table's size. The position in the table is the numeric value, so all three functions depend on
 * its order.
 */
#include "platform/framework/Language.h"

#include <array>

namespace Platform
{
namespace
{
// Must match the enumeration entry by entry: English is 14 and stands at index 14. A new language
// needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 51> Names = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};
} // namespace

std::string_view LanguageName(Language language)
{
    // A negative value becomes a huge unsigned index, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

std::optional<Language> LanguageFromInt(int32_t value)
{
    // The sign is tested before the cast; 50 passes, 51 and -1 do not.
    if (value < 0 || static_cast<size_t>(value) >= Names.size()) return std::nullopt;
    return static_cast<Language>(value);
}
} // namespace Platform
