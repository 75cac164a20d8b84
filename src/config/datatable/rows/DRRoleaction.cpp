#include "config/datatable/rows/DRRoleaction.h"

namespace Orvik
{

template <typename Reader>
bool DRRoleaction::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ActionType", m_ActionType);
    reader.Read("ActionWeight", m_ActionWeight);
    reader.Read("ActionParam1", m_ActionParam1);
    reader.Read("ActionParam2", m_ActionParam2);
    reader.Read("ActionParam3", m_ActionParam3);
    reader.Read("ActionParam4", m_ActionParam4);
    reader.Read("ActionParam5", m_ActionParam5);
    reader.Read("ActionParam6", m_ActionParam6);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    m_ActionParamGroup = {{1, m_ActionParam1}, {2, m_ActionParam2}, {3, m_ActionParam3}, {4, m_ActionParam4}, {5, m_ActionParam5}, {6, m_ActionParam6}};
    return true;
}

bool DRRoleaction::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRoleaction::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRoleaction::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ActionType);
    out.Write(m_ActionWeight);
    out.Write(m_ActionParam1);
    out.Write(m_ActionParam2);
    out.Write(m_ActionParam3);
    out.Write(m_ActionParam4);
    out.Write(m_ActionParam5);
    out.Write(m_ActionParam6);
}

} // namespace Orvik
