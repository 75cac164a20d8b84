#include "config/datatable/rows/DRSystem.h"

namespace Orvik
{

template <typename Reader>
bool DRSystem::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ConditionID", m_ConditionID);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRSystem::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRSystem::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRSystem::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ConditionID);
}

} // namespace Orvik
