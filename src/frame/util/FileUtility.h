#pragma once
// Byte counts as the download screens show them.

#include <cstdint>
#include <string>

namespace Orvik
{
class FileUtility
{
public:
    // "{0} Bytes" below 1024, else "{0:F2} KB" ... "{0:F2} EB" by powers of 1024. A screen in
    // another language gives its own text for the bytes ("{0}" holds the count's place).
    static std::string GetByteLengthString(int64_t byteCount, const std::string& bytesText = "{0} Bytes");
};
} // namespace Orvik
