/*
 * Turns table cells into bytes and back. The writer appends to its own buffer, and AppendRecord
 * puts a finished row behind its byte length; the reader moves one position forward through a
 * range it does not own. No type marks are stored between cells, so a row must be read in the same
 * order and with the same types as it was written.
 */
#include "platform/framework/DataTableBinary.h"

#include <cstring>

namespace Platform
{

void Write7BitEncodedInt32(std::vector<uint8_t>& out, int32_t value)
{
    // The unsigned form makes the shift bring in zeros, so the loop also ends for negative input.
    // Example: 300 gives 0xAC (low seven bits 0x2C plus the high bit), then 0x02.
    uint32_t v = static_cast<uint32_t>(value);
    while (v >= 0x80)
    {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

bool Read7BitEncodedInt32(const uint8_t* data, size_t size, size_t& pos, int32_t& value)
{
    uint32_t result = 0;
    // Five passes, with shifts 0 to 28; value is written only once a final byte is found.
    for (int shift = 0; shift < 35; shift += 7)
    {
        if (pos >= size) return false;
        const uint8_t b = data[pos++];
        result |= static_cast<uint32_t>(b & 0x7F) << shift; // bits above the 32nd drop out
        if ((b & 0x80) == 0)
        {
            value = static_cast<int32_t>(result);
            return true;
        }
    }
    return false; // a fifth byte that says another one follows
}

bool DataTableBinaryReader::ReadFloat(float& value)
{
    if (m_Size - m_Pos < 4 || m_Pos > m_Size) return false;
    uint32_t bits = static_cast<uint32_t>(m_Data[m_Pos]) | (static_cast<uint32_t>(m_Data[m_Pos + 1]) << 8) |
                    (static_cast<uint32_t>(m_Data[m_Pos + 2]) << 16) | (static_cast<uint32_t>(m_Data[m_Pos + 3]) << 24);
    std::memcpy(&value, &bits, sizeof(value));
    m_Pos += 4;
    return true;
}

bool DataTableBinaryReader::ReadBool(bool& value)
{
    if (m_Pos >= m_Size) return false;
    value = m_Data[m_Pos++] != 0;
    return true;
}

bool DataTableBinaryReader::ReadString(std::string& value)
{
    int32_t length = 0;
    if (!ReadInt32(length)) return false;
    // A successful ReadInt32 leaves m_Pos within m_Size, so the subtraction cannot wrap. A refused
    // length leaves the position behind the prefix.
    if (length < 0 || static_cast<size_t>(length) > m_Size - m_Pos) return false;
    value.assign(reinterpret_cast<const char*>(m_Data + m_Pos), static_cast<size_t>(length));
    m_Pos += static_cast<size_t>(length);
    return true;
}

void DataTableBinaryWriter::WriteFloat(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    // Shifting fixes the byte order whatever the host uses: 1.0f (0x3F800000) is written as 00 00
    // 80 3F.
    for (int i = 0; i < 4; ++i)
        m_Bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void DataTableBinaryWriter::WriteString(std::string_view value)
{
    WriteInt32(static_cast<int32_t>(value.size()));
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void DataTableBinaryWriter::AppendRecord(std::vector<uint8_t>& table, const std::vector<uint8_t>& row)
{
    // An empty row still adds a record, the single length byte 0.
    Write7BitEncodedInt32(table, static_cast<int32_t>(row.size()));
    table.insert(table.end(), row.begin(), row.end());
}

} // namespace Platform
