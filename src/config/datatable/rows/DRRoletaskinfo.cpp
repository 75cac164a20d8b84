#include "config/datatable/rows/DRRoletaskinfo.h"

namespace Orvik
{

template <typename Reader>
bool DRRoletaskinfo::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Job", m_Job);
    reader.Read("Profile", m_Profile);
    reader.Read("TaskId", m_TaskId);
    reader.Read("TaskOrder", m_TaskOrder);
    reader.Read("Lang", m_Lang);
    reader.Read("Icon", m_Icon);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRoletaskinfo::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRoletaskinfo::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRoletaskinfo::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Job);
    out.Write(m_Profile);
    out.Write(m_TaskId);
    out.Write(m_TaskOrder);
    out.Write(m_Lang);
    out.Write(m_Icon);
}

} // namespace Orvik
