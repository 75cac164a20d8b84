/*
 * Loads and saves a row that pairs a key with a value and a description, sharing one set of reads
 * between text and binary input.
 */
#include "config/datatable/rows/DRBasic.h"

namespace Orvik
{

template <typename Reader>
bool DRBasic::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // Key is an ordinary column beside Id. Nothing here checks that it is unique or filled in,
    // since a row sees only its own data.
    reader.Read("Key", m_Key);
    reader.Read("Value", m_Value);
    reader.Read("Description", m_Description);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRBasic::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRBasic::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRBasic::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Key);
    out.Write(m_Value);
    out.Write(m_Description);
}

} // namespace Orvik
