#include "config/datatable/rows/DRSign.h"

namespace Orvik
{

template <typename Reader>
bool DRSign::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Rewards", m_Rewards);
    reader.Read("Name", m_Name);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRSign::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRSign::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRSign::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Rewards);
    out.Write(m_Name);
}

} // namespace Orvik
