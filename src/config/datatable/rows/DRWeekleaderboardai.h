/*
 * Declares a row whose id is an integer and whose three Ai_ values are kept as strings, all filled
 * by the parse overloads through one private template.
 */
#pragma once
// Row of the data table "Weekleaderboardai" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRWeekleaderboardai final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRWeekleaderboardai";

    int32_t Id() const override { return m_Id; }
    // These getters hand out references to the row's own strings; copy the text if it must survive
    // the row or a second parse.
    const std::string& Ai_initial() const { return m_Ai_initial; }
    const std::string& Ai_change() const { return m_Ai_change; }
    const std::string& Ai_peak() const { return m_Ai_peak; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Ai_initial;
    std::string m_Ai_change;
    std::string m_Ai_peak;
};

} // namespace Orvik
