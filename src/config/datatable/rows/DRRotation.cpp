#include "config/datatable/rows/DRRotation.h"

namespace Orvik
{

template <typename Reader>
bool DRRotation::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("RotationMin", m_RotationMin);
    reader.Read("RotationMax", m_RotationMax);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRotation::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRotation::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRotation::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_RotationMin);
    out.Write(m_RotationMax);
}

} // namespace Orvik
