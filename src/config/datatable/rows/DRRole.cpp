/*
 * Loads a role row of thirteen columns, covering its resources, task data, scale, speed and
 * actions, from text or bytes, and writes it back in that column order. The parse overloads differ
 * in the reader they build; ReadColumns does the rest.
 */
#include "config/datatable/rows/DRRole.h"

namespace Orvik
{

template <typename Reader>
bool DRRole::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ResName", m_ResName);
    reader.Read("Lang", m_Lang);
    reader.Read("Icon", m_Icon);
    reader.Read("TaskSystemStatus", m_TaskSystemStatus);
    reader.Read("TaskOrder", m_TaskOrder);
    reader.Read("TaskId", m_TaskId);
    reader.Read("ConditionId", m_ConditionId);
    reader.Read("Scale", m_Scale);
    reader.Read("MoveSpeed", m_MoveSpeed);
    reader.Read("Type", m_Type);
    reader.Read("ActionArray", m_ActionArray);
    reader.Read("RoleName", m_RoleName);
    if (!reader.Ok())
    {
        // Members read before the error keep their new values, so a row that returned false should
        // not be used as loaded data.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRole::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRole::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// With thirteen unnamed values, a column added, dropped or moved in ReadColumns needs the same
// change here at the same position.
void DRRole::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ResName);
    out.Write(m_Lang);
    out.Write(m_Icon);
    out.Write(m_TaskSystemStatus);
    out.Write(m_TaskOrder);
    out.Write(m_TaskId);
    out.Write(m_ConditionId);
    out.Write(m_Scale);
    out.Write(m_MoveSpeed);
    out.Write(m_Type);
    out.Write(m_ActionArray);
    out.Write(m_RoleName);
}

} // namespace Orvik
