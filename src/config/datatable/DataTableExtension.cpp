/*
 * Converts list, colour and vector cells between table text and values. Composite texts are cut by
 * Split, and the pieces go to the platform's number parsers. The two list item types tolerate a
 * bad number, logging it and storing 0, while the colour and vector parsers give up the whole
 * cell.
 */
#include "config/datatable/DataTableExtension.h"

#include "platform/core/Log.h"
#include "platform/framework/DataTableText.h"

#include <vector>

namespace Orvik
{
namespace
{
// Returns one piece more than there are separators, so the result is never empty and ReadValue may
// use pieces[0] unchecked. Neighbouring separators give empty pieces: "1||2" cut at '|' gives "1",
// "" and "2". The pieces are views into text and must not outlive its buffer.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// With N = 3, "1,2" gives nullopt and "1,2,3,4" keeps the first three. A late parse failure
// discards the values already stored, so callers never see a partly filled array.
template <size_t N> std::optional<std::array<float, N>> ParseFloats(std::string_view value)
{
    auto parts = Split(value, ',');
    if (parts.size() < N) return std::nullopt;
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i)
        if (!Platform::ParseFloatCell(parts[i], out[i])) return std::nullopt;
    return out;
}
} // namespace

SingleArrayItemInfoRef::SingleArrayItemInfoRef(std::string_view strValue)
{
    // The empty middle part of "1||2" stops here and becomes an all-zero item without an error
    // line.
    if (!strValue.empty()) ReadValue(strValue);
}

// A field whose piece is absent keeps its value: reading "7" into an item holding 5,2,30 gives
// 7,2,30.
void SingleArrayItemInfoRef::ReadValue(std::string_view strValue)
{
    auto pieces = Split(strValue, ',');
    if (!Platform::ParseInt32Cell(pieces[0], itemId))
    {
        Platform::Log::Error("SingleArrayItemInfoRef itemId parse error {0}", pieces[0]);
        itemId = 0;
    }
    // The amount and seconds errors name the first piece, as the messages always have.
    if (pieces.size() > 1 && !Platform::ParseInt32Cell(pieces[1], num))
    {
        Platform::Log::Error("SingleArrayItemInfoRef num parse error {0}", pieces[0]);
        num = 0;
    }
    if (pieces.size() > 2 && !Platform::ParseInt32Cell(pieces[2], second))
    {
        Platform::Log::Error("SingleArrayItemInfoRef num parse error {0}", pieces[0]);
        second = 0;
    }
}

// Writes all three fields even when the source had fewer, so an item read from "5" becomes
// "5,0,0".
std::string SingleArrayItemInfoRef::ToText() const
{
    return fmt::format("{0},{1},{2}", itemId, num, second);
}

SingleArrayItemIdRef::SingleArrayItemIdRef(std::string_view strValue)
{
    if (!strValue.empty()) ReadValue(strValue);
}

void SingleArrayItemIdRef::ReadValue(std::string_view strValue)
{
    if (!Platform::ParseInt32Cell(strValue, itemId))
    {
        Platform::Log::Error("SingleArrayItemIdRef itemId parse error {0}", strValue);
        itemId = 0;
    }
}

std::string SingleArrayItemIdRef::ToText() const
{
    return std::to_string(itemId);
}

namespace DataTableExtension
{

// '|' is cut here and ',' inside each item: "1,5|2" gives 1,5,0 and 2,0,0.
SingleArrayItemInfoRefList ParseSingleArrayItemInfoRef(std::string_view value)
{
    if (value.empty()) return std::nullopt;
    std::vector<SingleArrayItemInfoRef> items;
    for (std::string_view part : Split(value, '|'))
        items.emplace_back(part);
    return items;
}

SingleArrayItemIdRefList ParseSingleArrayItemIdRef(std::string_view value)
{
    if (value.empty()) return std::nullopt;
    std::vector<SingleArrayItemIdRef> items;
    for (std::string_view part : Split(value, '|'))
        items.emplace_back(part);
    return items;
}

template <typename List> static std::string ListText(const List& list)
{
    if (!list) return {};
    std::string out;
    for (size_t i = 0; i < list->size(); ++i)
    {
        if (i > 0) out += '|';
        out += (*list)[i].ToText();
    }
    return out;
}

std::string ToText(const SingleArrayItemInfoRefList& list)
{
    return ListText(list);
}
std::string ToText(const SingleArrayItemIdRefList& list)
{
    return ListText(list);
}

// The range is checked on the 32-bit value before narrowing, since 256 would otherwise wrap to 0.
std::optional<std::array<uint8_t, 4>> ParseColor32(std::string_view value)
{
    auto parts = Split(value, ',');
    if (parts.size() < 4) return std::nullopt;
    std::array<uint8_t, 4> out{};
    for (size_t i = 0; i < 4; ++i)
    {
        int32_t v = 0;
        if (!Platform::ParseInt32Cell(parts[i], v) || v < 0 || v > 255) return std::nullopt;
        out[i] = static_cast<uint8_t>(v);
    }
    return out;
}

std::optional<std::array<float, 4>> ParseColor(std::string_view value)
{
    return ParseFloats<4>(value);
}
std::optional<std::array<float, 4>> ParseQuaternion(std::string_view value)
{
    return ParseFloats<4>(value);
}
std::optional<std::array<float, 4>> ParseRect(std::string_view value)
{
    return ParseFloats<4>(value);
}
std::optional<std::array<float, 2>> ParseVector2(std::string_view value)
{
    return ParseFloats<2>(value);
}
std::optional<std::array<float, 3>> ParseVector3(std::string_view value)
{
    return ParseFloats<3>(value);
}
std::optional<std::array<float, 4>> ParseVector4(std::string_view value)
{
    return ParseFloats<4>(value);
}

} // namespace DataTableExtension
} // namespace Orvik
