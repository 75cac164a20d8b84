#pragma once
// The one place where the small save files are read and written as whole texts, by full
// path. Saves are UTF-8 with a byte-order mark, written through Platform::WriteFileAtomic
// (a synced temporary file renamed over the old one), so a crash never leaves a half-written file.
// Nothing here throws: file errors become a warning and a none or false result.

#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{

class LocalCacheUtility
{
public:
    static bool IsExist(const std::string& path);
    // The whole text without a byte-order mark; none when missing (no log) or unreadable.
    static std::optional<std::string> Load(const std::string& path);
    static bool Save(const std::string& path, std::string_view text);
    // A missing file in an existing folder is no error; a missing folder is.
    static bool Delete(const std::string& path);
};

} // namespace Orvik
