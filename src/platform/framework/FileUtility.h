#pragma once
// Whole-file reads and atomic writes for the framework's stores. Nothing here throws:
// a failure gives none or false.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::FileUtility
{
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);
// The whole file as text; a UTF-8 byte-order mark is skipped.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// Saves through Platform::WriteFileAtomic (a synced temporary of its own in the same folder,
// renamed over path); a failure is logged.
bool WriteBytesAtomic(const std::filesystem::path& path, const void* data, size_t size);
bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
} // namespace Platform::FileUtility
