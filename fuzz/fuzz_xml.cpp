// Dictionary XML: "<Language>\n" then the document, read as the localisation component
// reads it, and the document tree of the XML reader under it. A tree that parses, written
// back as XML, parses to the same tree.

#include "FuzzSupport.h"
#include "frame/localization/MiniXml.h"
#include "frame/localization/XmlLocalizationHelper.h"

#include <map>

using namespace Orvik;

namespace
{
// Tab, newline and carriage return go out as character references because an XML reader may turn
// the bare characters in an attribute value into spaces, and the tree read back would then differ.
// A value of a, quote, newline comes out as a&quot;&#10;.
void WriteEscaped(std::string& out, const std::string& text)
{
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            out += c;
            break;
        }
    }
}

// Appends the element and, by recursion, its subtree to out. Names go out unescaped, just as the
// parser gave them; only attribute values pass through WriteEscaped.
void Write(std::string& out, const MiniXml::Element& element)
{
    out += '<';
    out += element.name;
    for (const auto& [name, value] : element.attributes)
    {
        out += ' ';
        out += name;
        out += "=\"";
        WriteEscaped(out, value);
        out += '"';
    }
    // An element written as <a></a> comes back as <a/>; Same sees no difference, since both have
    // zero children.
    if (element.children.empty())
    {
        out += "/>";
        return;
    }
    out += '>';
    for (const auto& child : element.children)
        Write(out, *child);
    out += "</";
    out += element.name;
    out += '>';
}

// Sibling order counts. The child counts are compared first, so the loop's index stays in range
// for both lists.
bool Same(const MiniXml::Element& a, const MiniXml::Element& b)
{
    if (a.name != b.name || a.attributes != b.attributes || a.children.size() != b.children.size()) return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!Same(*a.children[i], *b.children[i])) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::string_view language, text;
    if (!OrvikFuzz::SplitFirstLine(OrvikFuzz::AsText(data, size), language, text)) return 0;

    // A repeated key keeps its first value, and the callback then returns false.
    std::map<std::string, std::string> store;
    (void)XmlLocalizationHelper::ParseData(language, text,
                                           [&](const std::string& key, const std::string& value)
                                           { return store.emplace(key, value).second; });

    MiniXml::ParseResult parsed = MiniXml::Parse(text);
    // Exactly one of the two must hold: a root, or an error text.
    FUZZ_REQUIRE((parsed.root == nullptr) == !parsed.error.empty());
    if (!parsed.root) return 0;
    std::string written;
    Write(written, *parsed.root);
    MiniXml::ParseResult again = MiniXml::Parse(written);
    FUZZ_REQUIRE(again.root != nullptr);
    FUZZ_REQUIRE(Same(*parsed.root, *again.root));
    return 0;
}
