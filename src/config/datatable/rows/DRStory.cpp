#include "config/datatable/rows/DRStory.h"

namespace Orvik
{

template <typename Reader>
bool DRStory::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ResID", m_ResID);
    reader.Read("FurnitureDie", m_FurnitureDie);
    reader.Read("FurnitureBorn", m_FurnitureBorn);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRStory::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRStory::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRStory::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ResID);
    out.Write(m_FurnitureDie);
    out.Write(m_FurnitureBorn);
}

} // namespace Orvik
