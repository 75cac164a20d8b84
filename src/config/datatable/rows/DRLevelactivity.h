/*
 * Holds one table row and offers two of its columns, Uiname1 and Uiname2, both singly and as a
 * numbered group. ReadColumns fills the plain members first and then builds the group, so the
 * group accessors depend on a successful parse. WriteDataRow stores the plain columns only.
 */
#pragma once
// Row of the data table "Levelactivity" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLevelactivity final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLevelactivity";

    int32_t Id() const override { return m_Id; }
    const std::string& Activity_name() const { return m_Activity_name; }
    const std::string& Title() const { return m_Title; }
    const std::string& Picture() const { return m_Picture; }
    const std::string& Statement() const { return m_Statement; }
    const std::string& Uiname1() const { return m_Uiname1; }
    const std::string& Uiname2() const { return m_Uiname2; }
    int32_t Layout() const { return m_Layout; }
    const std::string& Reward_statement() const { return m_Reward_statement; }

    // Gives 0 on a row that has not been parsed and 2 after a successful parse.
    int UinameCount() const { return static_cast<int>(m_UinameGroup.size()); }
    // Looks up by the number in the column name, so id 2 means Uiname2; GetUinameAt passes a
    // position in the group instead.
    const std::string& GetUiname(int id) const { return GetNumberedColumn(m_UinameGroup, "Uiname", id); }
    const std::string& GetUinameAt(int index) const { return GetNumberedColumnAt(m_UinameGroup, "Uiname", index); }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Activity_name;
    std::string m_Title;
    std::string m_Picture;
    std::string m_Statement;
    std::string m_Uiname1;
    std::string m_Uiname2;
    int32_t m_Layout = 0;
    std::string m_Reward_statement;
    // Derived from m_Uiname1 and m_Uiname2; code that changes either one must rebuild this too, or
    // the two views disagree.
    std::vector<NumberedColumn<std::string>> m_UinameGroup;
};

} // namespace Orvik
