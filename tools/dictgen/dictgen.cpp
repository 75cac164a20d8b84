// dictgen: writes the "Default" dictionary of every accepted language and the built-in
// dictionary (parsed at launch, before "Default") from the readable key lists, into the
// generated content folder. Languages without a column of their own get the English text,
// so every file carries the same keys.
//
//   dictgen --keys content/i18n/keys.tsv --builtin content/i18n/builtin.tsv --out DIR
//
// Each list line is "key<TAB>English<TAB>ChineseSimplified"; lines starting with '#' and
// empty lines are skipped. A malformed line, a key given twice, or a built-in key that is
// also in the default list stops the build (a key twice stops the dictionary load).

#include "ToolKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
const char* const Languages[] = {"ChineseSimplified",
                                 "ChineseTraditional",
                                 "English",
                                 "French",
                                 "German",
                                 "Italian",
                                 "Korean",
                                 "PortuguesePortugal",
                                 "Russian",
                                 "Spanish"};

struct Entry
{
    std::string key;
    std::string english;
    std::string chinese;
};

std::optional<std::vector<Entry>> ReadList(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "dictgen: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::set<std::string> keys;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields.size() != 3)
        {
            std::fprintf(stderr, "%s:%d: expected key, English and Chinese separated by TABs\n", path.c_str(),
                         lineNumber);
            return std::nullopt;
        }
        if (!keys.insert(fields[0]).second)
        {
            std::fprintf(stderr, "%s:%d: the key \"%s\" is given twice\n", path.c_str(), lineNumber, fields[0].c_str());
            return std::nullopt;
        }
        entries.push_back(Entry{fields[0], fields[1], fields[2]});
    }
    return entries;
}

// An XML attribute value with its quotes: double quotes unless the text has some and no
// single ones; control white space as character references so it survives parsing.
std::string QuoteAttribute(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '\n':
            escaped += "&#10;";
            break;
        case '\r':
            escaped += "&#13;";
            break;
        case '\t':
            escaped += "&#9;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    if (escaped.find('"') == std::string::npos) return "\"" + escaped + "\"";
    if (escaped.find('\'') == std::string::npos) return "'" + escaped + "'";
    std::string quoted = "\"";
    for (char c : escaped)
        quoted += c == '"' ? std::string("&quot;") : std::string(1, c);
    return quoted + "\"";
}

using Texts = std::vector<std::pair<std::string, std::string>>; // key, text

std::string Dictionaries(const std::vector<std::pair<std::string, Texts>>& languages)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Dictionaries>\n";
    for (const auto& [language, texts] : languages)
    {
        xml += "  <Dictionary Language=" + QuoteAttribute(language) + ">\n";
        for (const auto& [key, value] : texts)
            xml += "    <String Key=" + QuoteAttribute(key) + " Value=" + QuoteAttribute(value) + " />\n";
        xml += "  </Dictionary>\n";
    }
    return xml + "</Dictionaries>\n";
}

Texts TextsOf(const std::vector<Entry>& entries, const std::string& language)
{
    Texts texts;
    for (const Entry& e : entries)
        texts.emplace_back(e.key, language == "ChineseSimplified" ? e.chinese : e.english);
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    std::string keysPath;
    std::string builtinPath;
    std::string outDir;
    ToolKit::Options options("dictgen --keys FILE --builtin FILE --out DIR");
    options.Value("--keys", keysPath, true).Value("--builtin", builtinPath, true).Value("--out", outDir, true);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    const auto keys = ReadList(keysPath);
    const auto builtin = ReadList(builtinPath);
    if (!keys || !builtin) return 1;
    std::set<std::string> defaultKeys;
    for (const Entry& e : *keys)
        defaultKeys.insert(e.key);
    for (const Entry& e : *builtin)
        if (defaultKeys.count(e.key))
        {
            std::fprintf(stderr, "%s: the built-in key \"%s\" must stay out of %s\n", builtinPath.c_str(),
                         e.key.c_str(), keysPath.c_str());
            return 1;
        }

    const std::filesystem::path out(outDir);
    bool ok = true;
    std::vector<std::pair<std::string, Texts>> builtinLanguages;
    for (const char* language : Languages)
    {
        ok = ToolKit::WriteIfChanged(out / "Localization" / language / "Dictionaries" / "Default.xml",
                                     Dictionaries({{language, TextsOf(*keys, language)}}), "dictgen") &&
             ok;
        builtinLanguages.emplace_back(language, TextsOf(*builtin, language));
    }
    ok =
        ToolKit::WriteIfChanged(out / "Configs" / "BuiltinDictionary.xml", Dictionaries(builtinLanguages), "dictgen") &&
        ok;
    return ok ? 0 : 1;
}
