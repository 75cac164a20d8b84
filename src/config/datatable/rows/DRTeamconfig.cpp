#include "config/datatable/rows/DRTeamconfig.h"

namespace Orvik
{

template <typename Reader>
bool DRTeamconfig::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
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

bool DRTeamconfig::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRTeamconfig::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRTeamconfig::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Key);
    out.Write(m_Value);
    out.Write(m_Description);
}

} // namespace Orvik
