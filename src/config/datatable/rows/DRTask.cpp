#include "config/datatable/rows/DRTask.h"

namespace Orvik
{

template <typename Reader>
bool DRTask::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ChapterID", m_ChapterID);
    reader.Read("TaskType", m_TaskType);
    reader.Read("SplitTask", m_SplitTask);
    reader.Read("TriggerTyep", m_TriggerTyep);
    reader.Read("PreposeTaskList", m_PreposeTaskList);
    reader.Read("Item", m_Item);
    reader.Read("Name", m_Name);
    reader.Skip();
    reader.Read("Icon", m_Icon);
    reader.Read("StoryID", m_StoryID);
    reader.Read("Furniture", m_Furniture);
    reader.Read("ConditionId", m_ConditionId);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRTask::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRTask::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRTask::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ChapterID);
    out.Write(m_TaskType);
    out.Write(m_SplitTask);
    out.Write(m_TriggerTyep);
    out.Write(m_PreposeTaskList);
    out.Write(m_Item);
    out.Write(m_Name);
    out.Write(m_Icon);
    out.Write(m_StoryID);
    out.Write(m_Furniture);
    out.Write(m_ConditionId);
}

} // namespace Orvik
