/*
 * Parses a small subset of XML into a tree of elements with names and attributes, in a single
 * forward pass. Parse hands the text to a Reader, whose Run skips what may precede the root, lets
 * ReadElement recurse through the tree and then refuses further content. The helpers share the
 * position m_Pos and report failure as false or null after storing a message in m_Error, which Run
 * turns into a result with an offset and no root. Text between tags is dropped, though entities in
 * it are still checked.
 */
#include "frame/localization/MiniXml.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace Orvik::MiniXml
{

// Scans in document order for an exact, case-sensitive match. Null means the attribute is absent,
// while a present but empty one gives a pointer to an empty string. The pointer leads into this
// element and lasts only as long as its attribute list is unchanged.
const std::string* Element::Attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return &value;
    return nullptr;
}

namespace
{
// Bounds the recursion of ReadElement and so the use of the call stack. The root has depth 0 and
// the test is "greater than", so 65 nested levels pass and the 66th fails.
constexpr int kMaxDepth = 64;

// Good for one Run, since position and error are never reset. It holds only a view, so the text
// must outlive it.
class Reader
{
public:
    explicit Reader(std::string_view text) : m_Text(text) {}

    ParseResult Run()
    {
        ParseResult result;
        // A UTF-8 byte order mark is stepped over but still counts in the reported offsets.
        if (m_Text.substr(0, 3) == "\xEF\xBB\xBF") m_Pos = 3;
        if (!SkipMisc()) return Fail(std::move(result));
        if (AtEnd() || Peek() != '<') return Fail(std::move(result), "no root element");
        auto root = ReadElement(0);
        if (!root) return Fail(std::move(result));
        if (!SkipMisc()) return Fail(std::move(result));
        if (!AtEnd()) return Fail(std::move(result), "content after the root element");
        result.root = std::move(root);
        return result;
    }

private:
    // A message already stored by a helper wins over the one passed in. The offset is where
    // reading stopped: an empty text gives "no root element at offset 0".
    ParseResult Fail(ParseResult result, std::string_view why = {})
    {
        if (!why.empty() && m_Error.empty()) m_Error = std::string(why);
        result.root.reset();
        result.error = fmt::format("{0} at offset {1}", m_Error.empty() ? "malformed XML" : m_Error, m_Pos);
        return result;
    }

    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    // Must not be called at the end of the text; callers test AtEnd() first.
    char Peek() const { return m_Text[m_Pos]; }
    // Works at the end of the text too, where the remainder is empty and simply doesn't match.
    bool StartsWith(std::string_view s) const { return m_Text.substr(m_Pos, s.size()) == s; }
    // Keeps the first message, the one closest to the cause. It returns false so that bool helpers
    // can report and leave in one statement.
    bool SetError(std::string_view why)
    {
        if (m_Error.empty()) m_Error = std::string(why);
        return false;
    }

    void SkipSpace()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
            ++m_Pos;
    }

    // On failure the position doesn't move, so the reported offset points at the construct that
    // was never closed.
    bool SkipPast(std::string_view terminator)
    {
        const size_t at = m_Text.find(terminator, m_Pos);
        if (at == std::string_view::npos) return SetError(fmt::format("missing '{0}'", terminator));
        m_Pos = at + terminator.size();
        return true;
    }

    // Whitespace, comments and processing instructions between top-level items.
    bool SkipMisc()
    {
        for (;;)
        {
            SkipSpace();
            if (StartsWith("<!--"))
            {
                if (!SkipPast("-->")) return false;
            }
            else if (StartsWith("<?"))
            {
                if (!SkipPast("?>")) return false;
            }
            else if (StartsWith("<!DOCTYPE"))
            {
                // With no document type there are no declared entities, which is why ReadEntity
                // can manage with the five predefined names and character references.
                return SetError("document type declarations are not accepted");
            }
            else
            {
                return true;
            }
        }
    }

    static bool IsNameChar(char c)
    {
        // Bytes from 0x80 up are accepted whole, so UTF-8 names pass without being decoded. The
        // cast matters where char is signed and such bytes would compare as negative.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == ':';
    }

    bool ReadName(std::string& out)
    {
        const size_t start = m_Pos;
        while (!AtEnd() && IsNameChar(Peek()))
            ++m_Pos;
        if (m_Pos == start) return SetError("expected a name");
        out.assign(m_Text.substr(start, m_Pos - start));
        return true;
    }

    // Expects a code point already checked by ReadEntity. For example, 0x20AC takes the three-byte
    // branch and becomes E2 82 AC.
    static void AppendUtf8(std::string& out, uint32_t cp)
    {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads an entity starting at '&' and appends its text.
    bool ReadEntity(std::string& out)
    {
        const size_t semi = m_Text.find(';', m_Pos);
        // At most 11 characters may stand between '&' and ';', enough for the longest name and for
        // "#x10FFFF". A stray '&' is thus reported here instead of pairing with a distant
        // semicolon.
        if (semi == std::string_view::npos || semi - m_Pos > 12) return SetError("unterminated entity");
        const std::string_view body = m_Text.substr(m_Pos + 1, semi - m_Pos - 1);
        if (body == "lt")
            out += '<';
        else if (body == "gt")
            out += '>';
        else if (body == "amp")
            out += '&';
        else if (body == "quot")
            out += '"';
        else if (body == "apos")
            out += '\'';
        else if (body.size() >= 2 && body[0] == '#')
        {
            uint32_t cp = 0;
            const bool hex = body[1] == 'x' || body[1] == 'X';
            // Skips "#x" or "#", so "#x41" and "#65" both come to 65.
            const std::string_view digits = body.substr(hex ? 2 : 1);
            if (digits.empty()) return SetError("empty character reference");
            for (char c : digits)
            {
                uint32_t d;
                if (c >= '0' && c <= '9')
                    d = static_cast<uint32_t>(c - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    d = static_cast<uint32_t>(c - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    d = static_cast<uint32_t>(c - 'A' + 10);
                else
                    return SetError("bad character reference");
                cp = cp * (hex ? 16 : 10) + d;
                // Tested after every digit, so cp is at most 0x10FFFF before the next
                // multiplication and cannot overflow 32 bits.
                if (cp > 0x10FFFF) return SetError("character reference out of range");
            }
            // Zero and the surrogate range are not characters that may be written as UTF-8 here.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return SetError("character reference out of range");
            AppendUtf8(out, cp);
        }
        else
        {
            return SetError(fmt::format("unknown entity '{0}'", body));
        }
        // Moved only on success, so an error is reported at the '&'.
        m_Pos = semi + 1;
        return true;
    }

    // Appends the decoded value to out, which should start empty. The other kind of quote is
    // ordinary text inside the value, and line breaks and tabs are kept as they are.
    bool ReadAttributeValue(std::string& out)
    {
        if (AtEnd() || (Peek() != '"' && Peek() != '\'')) return SetError("expected a quoted attribute value");
        const char quote = Peek();
        ++m_Pos;
        // Only the first three characters are searched for; the view below is given that length
        // explicitly.
        const char stops[] = {quote, '<', '&', '\0'};
        while (!AtEnd() && Peek() != quote)
        {
            if (Peek() == '<') return SetError("'<' in an attribute value");
            if (Peek() == '&')
            {
                if (!ReadEntity(out)) return false;
                continue;
            }
            // the plain run up to the next quote, '<' or '&' in one piece
            const size_t end = std::min(m_Text.find_first_of(std::string_view(stops, 3), m_Pos), m_Text.size());
            // With no stop character left, end is the size of the text, and the loop ends in the
            // "unterminated" error. The run is never empty, because the current character was
            // found to be none of the three.
            out.append(m_Text.substr(m_Pos, end - m_Pos));
            m_Pos = end;
        }
        if (AtEnd()) return SetError("unterminated attribute value");
        ++m_Pos;
        return true;
    }

    // Called with the position on '<' and returns with it just past "/>" or the matching end tag.
    // Null means that m_Error is set, and each level passes it up without adding to it.
    std::unique_ptr<Element> ReadElement(int depth)
    {
        if (depth > kMaxDepth)
        {
            SetError("elements nested too deeply");
            return nullptr;
        }
        ++m_Pos; // '<'
        auto element = std::make_unique<Element>();
        if (!ReadName(element->name)) return nullptr;
        // Names seen in this start tag, as views into the text: a few are compared in turn;
        // past that a set keeps a tag with thousands of attributes linear.
        constexpr size_t kFewAttributes = 8;
        std::unordered_set<std::string_view> seen;
        std::string_view few[kFewAttributes];
        // Counts by the attributes already stored, so it must run before the new one is appended.
        // The ninth name moves the first eight into the set, and from then on only the set is
        // consulted.
        const auto firstSeen = [&](std::string_view name)
        {
            const size_t count = element->attributes.size();
            if (count < kFewAttributes)
            {
                for (size_t i = 0; i < count; ++i)
                    if (few[i] == name) return false;
                few[count] = name;
                return true;
            }
            if (count == kFewAttributes) seen.insert(std::begin(few), std::end(few));
            return seen.insert(name).second;
        };
        for (;;)
        {
            SkipSpace();
            if (AtEnd())
            {
                SetError("unterminated start tag");
                return nullptr;
            }
            if (StartsWith("/>"))
            {
                m_Pos += 2;
                return element;
            }
            if (Peek() == '>')
            {
                ++m_Pos;
                break;
            }
            std::string key, value;
            const size_t keyStart = m_Pos;
            if (!ReadName(key)) return nullptr;
            // A view into the text rather than of key, whose string is moved into the element
            // below.
            const std::string_view keyInText = m_Text.substr(keyStart, key.size());
            SkipSpace();
            if (AtEnd() || Peek() != '=')
            {
                SetError("expected '=' after an attribute name");
                return nullptr;
            }
            ++m_Pos;
            SkipSpace();
            if (!ReadAttributeValue(value)) return nullptr;
            if (!firstSeen(keyInText))
            {
                SetError(fmt::format("attribute '{0}' given twice", key));
                return nullptr;
            }
            element->attributes.emplace_back(std::move(key), std::move(value));
        }
        // Content: text is skipped (dictionaries keep their texts in attributes).
        for (;;)
        {
            if (AtEnd())
            {
                SetError(fmt::format("element '{0}' is not closed", element->name));
                return nullptr;
            }
            if (StartsWith("</"))
            {
                m_Pos += 2;
                std::string closing;
                if (!ReadName(closing)) return nullptr;
                SkipSpace();
                // Names must match exactly; space is allowed before the '>', as in "</a >".
                if (closing != element->name || AtEnd() || Peek() != '>')
                {
                    SetError(fmt::format("element '{0}' closed by '{1}'", element->name, closing));
                    return nullptr;
                }
                ++m_Pos;
                return element;
            }
            if (StartsWith("<!--"))
            {
                if (!SkipPast("-->")) return nullptr;
            }
            else if (StartsWith("<![CDATA["))
            {
                if (!SkipPast("]]>")) return nullptr;
            }
            else if (StartsWith("<?"))
            {
                if (!SkipPast("?>")) return nullptr;
            }
            else if (StartsWith("<!"))
            {
                // Has to come after the tests for comments and CDATA, which also begin with "<!".
                SetError("declarations are not accepted inside elements");
                return nullptr;
            }
            else if (Peek() == '<')
            {
                auto child = ReadElement(depth + 1);
                if (!child) return nullptr;
                element->children.push_back(std::move(child));
            }
            else if (Peek() == '&')
            {
                // Read only to check it and step past it: an unknown entity fails the parse even
                // in text that is thrown away.
                std::string ignored;
                if (!ReadEntity(ignored)) return nullptr;
            }
            else
            {
                ++m_Pos;
            }
        }
    }

    std::string_view m_Text;
    // Byte offset of the next unread character, never beyond the size of the text; StartsWith
    // relies on that, since substr throws past the end.
    size_t m_Pos = 0;
    std::string m_Error;
};
} // namespace

// The text is needed only during the call, because names and values are copied into the elements.
ParseResult Parse(std::string_view text)
{
    return Reader(text).Run();
}

} // namespace Orvik::MiniXml
