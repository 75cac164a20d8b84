#pragma once
// Helpers shared by the row classes and the table loader: list-cell conversions, the
// small vector/colour parsers, and the start of one table load.

#include "config/datatable/SingleArrayItemRef.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
class DataTableComponent;
}

namespace Orvik
{
namespace DataTableExtension
{
inline constexpr std::string_view DataRowClassPrefixName = "Orvik.DR";
inline constexpr char DataSplitSeparators = '\t';
inline constexpr char DataTrimSeparators = '"';

// Null for a null or empty text; else one item per "|"-separated part, in order.
SingleArrayItemInfoRefList ParseSingleArrayItemInfoRef(std::string_view value);
SingleArrayItemIdRefList ParseSingleArrayItemIdRef(std::string_view value);
// The text form of a list (empty for no list); parses back to the same items.
std::string ToText(const SingleArrayItemInfoRefList& list);
std::string ToText(const SingleArrayItemIdRefList& list);

// "," separated numbers; fewer parts or a malformed number gives nullopt, extra parts are ignored.
std::optional<std::array<uint8_t, 4>> ParseColor32(std::string_view value);  // r, g, b, a (0..255)
std::optional<std::array<float, 4>> ParseColor(std::string_view value);      // r, g, b, a
std::optional<std::array<float, 4>> ParseQuaternion(std::string_view value); // x, y, z, w
std::optional<std::array<float, 4>> ParseRect(std::string_view value);       // x, y, width, height
std::optional<std::array<float, 2>> ParseVector2(std::string_view value);
std::optional<std::array<float, 3>> ParseVector3(std::string_view value);
std::optional<std::array<float, 4>> ParseVector4(std::string_view value);

// Starts loading one table ("Name" or "Name_Variant") from an asset with priority 100.
// Bad names and unknown row classes log a warning and start nothing (no load notice follows).
void LoadDataTable(Platform::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                   const std::string& dataTableAssetName, const void* userData);
} // namespace DataTableExtension
} // namespace Orvik
