/*
 * Reads the text form of data tables in three stages: text into lines, a line into columns, and a
 * column into a typed value. Lines and columns are views into the caller's buffer, so nothing is
 * copied and that buffer must outlive them. The cell parsers write their output only on success,
 * so a failed parse leaves the caller's value as it was.
 */
#include "platform/framework/DataTableText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Platform
{
namespace
{
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Drops one leading '+', which from_chars does not take. A sign after it ("+-5") is a
// second sign, so the text is refused rather than read as negative.
bool DropPlusSign(std::string_view& s)
{
    // Text without a plus passes unchanged, even when empty, so callers test for empty text
    // afterwards. A lone "+" is refused.
    if (s.empty() || s.front() != '+') return true;
    s.remove_prefix(1);
    return s.empty() || (s.front() != '-' && s.front() != '+');
}
} // namespace

void ForEachDataTableLine(std::string_view text, const std::function<bool(int, std::string_view)>& fn)
{
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        ++lineNumber;
        pos = end;
        if (pos < text.size())
        {
            // CR LF counts as one break; a lone CR or LF is one break too.
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        }
        // Only a truly empty line is skipped; one holding just a space or tab reaches fn.
        if (line.empty() || line.front() == '#') continue;
        if (!fn(lineNumber, line)) return;
    }
}

std::vector<std::string_view> SplitDataRowColumns(std::string_view line)
{
    std::vector<std::string_view> columns;
    size_t start = 0;
    // Runs once more than there are tabs, so a trailing tab yields a last empty column and an
    // empty line yields one empty column. Quotes do not shield a tab: the split comes first, the
    // trimming after.
    while (true)
    {
        size_t tab = line.find(DataSplitSeparator, start);
        std::string_view column =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        while (!column.empty() && column.front() == DataTrimSeparator)
            column.remove_prefix(1);
        while (!column.empty() && column.back() == DataTrimSeparator)
            column.remove_suffix(1);
        columns.push_back(column);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return columns;
}

bool ParseInt32Cell(std::string_view text, int32_t& value)
{
    text = TrimBlanks(text);
    if (!DropPlusSign(text) || text.empty()) return false;
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer must reach the end
    // of the text: "12x" is refused. 2147483648 is refused through ec as out of range.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

bool ParseFloatCell(std::string_view text, float& value)
{
    text = TrimBlanks(text);
    if (!DropPlusSign(text) || text.empty()) return false;
    float v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "inf" and "nan", so the finite check is what keeps them out of the
    // tables.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseBoolCell(std::string_view text, bool& value)
{
    text = TrimBlanks(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b)
    {
        if (a.size() != b.size()) return false;
        // Only the first argument is lowered, so the second must be given in lower case. The cast
        // matters because tolower is undefined for negative char values.
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsNoCase(text, "true"))
        value = true;
    else if (equalsNoCase(text, "false"))
        value = false;
    else
        return false;
    return true;
}

} // namespace Platform
