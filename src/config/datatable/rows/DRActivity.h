/*
 * Declares a row of twelve columns that one of the ParseDataRow overloads fills and const
 * accessors then expose. There are no setters, so outside code changes the fields only by parsing
 * again.
 */
#pragma once
// Row of the data table "Activity" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRActivity final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRActivity";

    int32_t Id() const override { return m_Id; }
    const std::string& Activity_name() const { return m_Activity_name; }
    const std::string& Linksheet() const { return m_Linksheet; }
    int32_t Switch() const { return m_Switch; }
    int32_t Active_condition() const { return m_Active_condition; }
    int32_t Order() const { return m_Order; }
    int32_t Type() const { return m_Type; }
    // Handed out as the column's text; this class does not turn it into a time. Activity_time and
    // Period, in contrast, are plain integers.
    const std::string& Start_time() const { return m_Start_time; }
    int32_t Activity_time() const { return m_Activity_time; }
    int32_t Period() const { return m_Period; }
    const std::string& Test_type() const { return m_Test_type; }
    const std::string& Plat() const { return m_Plat; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Defined in the .cpp, which is enough because both callers that instantiate it are there too.
    // Calling it from a member defined in another source file would fail to link.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Activity_name;
    std::string m_Linksheet;
    int32_t m_Switch = 0;
    int32_t m_Active_condition = 0;
    int32_t m_Order = 0;
    int32_t m_Type = 0;
    std::string m_Start_time;
    int32_t m_Activity_time = 0;
    int32_t m_Period = 0;
    std::string m_Test_type;
    std::string m_Plat;
};

} // namespace Orvik
