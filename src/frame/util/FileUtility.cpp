/*
 * Turns a byte count into a short text with a unit, filling a translatable pattern for small
 * counts and scaling larger ones.
 */
#include "frame/util/FileUtility.h"

#include <fmt/format.h>

namespace Orvik
{
std::string FileUtility::GetByteLengthString(int64_t byteCount, const std::string& bytesText)
{
    if (byteCount < 1024)
    {
        // Replaced by hand rather than by fmt, so other braces in a translated text can not raise
        // a format error. Only the first "{0}" is filled.
        const size_t at = bytesText.find("{0}");
        if (at == std::string::npos) return fmt::format("{0} {1}", byteCount, bytesText);
        return bytesText.substr(0, at) + std::to_string(byteCount) + bytesText.substr(at + 3);
    }
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    int unit = 0;
    int shift = 10;
    // 1536 stays at KB and gives "1.50 KB"; 1048576 moves on to "1.00 MB". Stopping at unit 5
    // keeps the index inside kUnits and the shift at 60 or less, within int64_t.
    while (unit < 5 && byteCount >= (int64_t{1} << (shift + 10)))
    {
        ++unit;
        shift += 10;
    }
    const float value = static_cast<float>(static_cast<double>(byteCount) / static_cast<double>(int64_t{1} << shift));
    return fmt::format("{0:.2f} {1}", value, kUnits[unit]);
}
} // namespace Orvik
