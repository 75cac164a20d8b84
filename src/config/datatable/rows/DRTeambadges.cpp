#include "config/datatable/rows/DRTeambadges.h"

namespace Orvik
{

template <typename Reader>
bool DRTeambadges::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Res", m_Res);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRTeambadges::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRTeambadges::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRTeambadges::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Res);
}

} // namespace Orvik
