#pragma once
// Row of the data table "Task" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRTask final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRTask";

    int32_t Id() const override { return m_Id; }
    int32_t ChapterID() const { return m_ChapterID; }
    int32_t TaskType() const { return m_TaskType; }
    int32_t SplitTask() const { return m_SplitTask; }
    int32_t TriggerTyep() const { return m_TriggerTyep; }
    const SingleArrayItemIdRefList& PreposeTaskList() const { return m_PreposeTaskList; }
    const SingleArrayItemInfoRefList& Item() const { return m_Item; }
    const std::string& Name() const { return m_Name; }
    const std::string& Icon() const { return m_Icon; }
    int32_t StoryID() const { return m_StoryID; }
    int32_t Furniture() const { return m_Furniture; }
    int32_t ConditionId() const { return m_ConditionId; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_ChapterID = 0;
    int32_t m_TaskType = 0;
    int32_t m_SplitTask = 0;
    int32_t m_TriggerTyep = 0;
    SingleArrayItemIdRefList m_PreposeTaskList;
    SingleArrayItemInfoRefList m_Item;
    std::string m_Name;
    std::string m_Icon;
    int32_t m_StoryID = 0;
    int32_t m_Furniture = 0;
    int32_t m_ConditionId = 0;
};

} // namespace Orvik
