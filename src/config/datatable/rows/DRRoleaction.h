#pragma once
// Row of the data table "Roleaction" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRoleaction final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRoleaction";

    int32_t Id() const override { return m_Id; }
    int32_t ActionType() const { return m_ActionType; }
    int32_t ActionWeight() const { return m_ActionWeight; }
    const std::string& ActionParam1() const { return m_ActionParam1; }
    const std::string& ActionParam2() const { return m_ActionParam2; }
    const std::string& ActionParam3() const { return m_ActionParam3; }
    const std::string& ActionParam4() const { return m_ActionParam4; }
    const std::string& ActionParam5() const { return m_ActionParam5; }
    const std::string& ActionParam6() const { return m_ActionParam6; }

    int ActionParamCount() const { return static_cast<int>(m_ActionParamGroup.size()); }
    const std::string& GetActionParam(int id) const { return GetNumberedColumn(m_ActionParamGroup, "ActionParam", id); }
    const std::string& GetActionParamAt(int index) const { return GetNumberedColumnAt(m_ActionParamGroup, "ActionParam", index); }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_ActionType = 0;
    int32_t m_ActionWeight = 0;
    std::string m_ActionParam1;
    std::string m_ActionParam2;
    std::string m_ActionParam3;
    std::string m_ActionParam4;
    std::string m_ActionParam5;
    std::string m_ActionParam6;
    std::vector<NumberedColumn<std::string>> m_ActionParamGroup;
};

} // namespace Orvik
