/*
 * Reads whole files into memory and writes them out by way of ReadWholeFile and WriteFileAtomic,
 * returning an empty optional for a failed read so that callers can tell it from empty content.
 */
#include "platform/framework/FileUtility.h"

#include "platform/engine/Folders.h"

#include <cstdio>
#include <fstream>

namespace Platform::FileUtility
{
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path)
{
    std::string text;
    if (!ReadWholeFile(path, text)) return std::nullopt;
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::string text;
    if (!ReadWholeFile(path, text)) return std::nullopt;
    // The size test guards the three index reads. The casts matter where plain char is signed:
    // 0xEF would then compare as -17 and never match.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

bool WriteBytesAtomic(const std::filesystem::path& path, const void* data, size_t size)
{
    return WriteFileAtomic(path, std::string_view(static_cast<const char*>(data), size));
}

bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text)
{
    return WriteBytesAtomic(path, text.data(), text.size());
}
} // namespace Platform::FileUtility
