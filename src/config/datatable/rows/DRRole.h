#pragma once
// Row of the data table "Role" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRole final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRole";

    int32_t Id() const override { return m_Id; }
    const std::string& ResName() const { return m_ResName; }
    const std::string& Lang() const { return m_Lang; }
    const std::string& Icon() const { return m_Icon; }
    int32_t TaskSystemStatus() const { return m_TaskSystemStatus; }
    int32_t TaskOrder() const { return m_TaskOrder; }
    int32_t TaskId() const { return m_TaskId; }
    int32_t ConditionId() const { return m_ConditionId; }
    float Scale() const { return m_Scale; }
    float MoveSpeed() const { return m_MoveSpeed; }
    int32_t Type() const { return m_Type; }
    const SingleArrayItemIdRefList& ActionArray() const { return m_ActionArray; }
    const std::string& RoleName() const { return m_RoleName; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_ResName;
    std::string m_Lang;
    std::string m_Icon;
    int32_t m_TaskSystemStatus = 0;
    int32_t m_TaskOrder = 0;
    int32_t m_TaskId = 0;
    int32_t m_ConditionId = 0;
    float m_Scale = 0.0f;
    float m_MoveSpeed = 0.0f;
    int32_t m_Type = 0;
    SingleArrayItemIdRefList m_ActionArray;
    std::string m_RoleName;
};

} // namespace Orvik
