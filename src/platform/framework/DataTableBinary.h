#pragma once
// Binary cell codec of data tables: 7-bit encoded 32-bit integers (least significant
// group first, high bit = more bytes follow, at most five bytes), little-endian floats,
// one-byte bools and length-prefixed UTF-8 strings. The reader never reads past its
// range and reports failure instead.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// Appends the 7-bit encoding of value (negative numbers take five bytes).
void Write7BitEncodedInt32(std::vector<uint8_t>& out, int32_t value);

// Decodes at data[pos], advancing pos; false for a truncated number or a fifth byte
// with its high bit set (pos is then unspecified).
bool Read7BitEncodedInt32(const uint8_t* data, size_t size, size_t& pos, int32_t& value);

class DataTableBinaryReader
{
public:
    DataTableBinaryReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    bool ReadInt32(int32_t& value) { return Read7BitEncodedInt32(m_Data, m_Size, m_Pos, value); }
    bool ReadFloat(float& value);
    bool ReadBool(bool& value);
    bool ReadString(std::string& value);

    size_t Position() const { return m_Pos; }
    size_t Size() const { return m_Size; }

private:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    size_t m_Pos = 0;
};

class DataTableBinaryWriter
{
public:
    void WriteInt32(int32_t value) { Write7BitEncodedInt32(m_Bytes, value); }
    void WriteFloat(float value);
    void WriteBool(bool value) { m_Bytes.push_back(value ? 1 : 0); }
    void WriteString(std::string_view value);

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    void Clear() { m_Bytes.clear(); }

    // Appends one table record: the row length, then the row bytes.
    static void AppendRecord(std::vector<uint8_t>& table, const std::vector<uint8_t>& row);

private:
    std::vector<uint8_t> m_Bytes;
};

} // namespace Platform
