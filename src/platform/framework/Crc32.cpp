/*
 * Computes CRC-32 a byte at a time from a table built at compile time, and hashes files in 64 KB
 * pieces by feeding each result into the next call.
 */
#include "platform/framework/Crc32.h"

#include <array>
#include <fstream>

namespace Platform
{
namespace
{
constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> Table = MakeTable();
} // namespace

uint32_t Crc32(const void* data, size_t size, uint32_t previous)
{
    // Undoes the final inversion of the previous call, so hashing "ab" and then "c" equals hashing
    // "abc"; 0 starts afresh.
    uint32_t crc = ~previous;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        crc = Table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::optional<uint32_t> FileCrc32(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    uint32_t crc = 0;
    char buffer[64 * 1024];
    while (in)
    {
        in.read(buffer, sizeof(buffer));
        // The last read usually comes up short and ends the loop, yet its bytes still count.
        const std::streamsize got = in.gcount();
        if (got > 0) crc = Crc32(buffer, static_cast<size_t>(got), crc);
    }
    if (in.bad()) return std::nullopt;
    return crc;
}
} // namespace Platform
