#pragma once
// CRC-32 (the common reflected 0xEDB88320 polynomial) of resource files, the hash the
// version list and the local resource list carry for each resource.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Platform
{
uint32_t Crc32(const void* data, size_t size, uint32_t previous = 0);
// Of a whole file; none when it cannot be read.
std::optional<uint32_t> FileCrc32(const std::filesystem::path& path);
} // namespace Platform
