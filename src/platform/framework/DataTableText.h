#pragma once
// Text form of data tables: lines split at CR, LF or CR LF; empty lines and lines whose
// first character is '#' are skipped; columns are TAB-separated with every leading and
// trailing double quote removed. Column 0 is never read, column 1 is the Id.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

inline constexpr char DataSplitSeparator = '\t';
inline constexpr char DataTrimSeparator = '"';

// Calls fn(lineNumber from 1, line) for every row line; stops early when fn returns false.
void ForEachDataTableLine(std::string_view text, const std::function<bool(int, std::string_view)>& fn);

// Splits a row line into its columns (empty columns kept), quotes trimmed.
std::vector<std::string_view> SplitDataRowColumns(std::string_view line);

// Cell parsers of the text form; false when the text does not parse.
bool ParseInt32Cell(std::string_view text, int32_t& value); // optional sign, surrounding blanks
bool ParseFloatCell(std::string_view text, float& value);
bool ParseBoolCell(std::string_view text, bool& value); // "True"/"False", any letter case

} // namespace Platform
