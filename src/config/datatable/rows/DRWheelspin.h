/*
 * Declares a wheel spin row with integer counts and limits and two string columns, read through
 * getters and changed only by parsing.
 */
#pragma once
// Row of the data table "Wheelspin" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRWheelspin final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRWheelspin";

    int32_t Id() const override { return m_Id; }
    const std::string& Tag() const { return m_Tag; }
    int32_t SpinCount() const { return m_SpinCount; }
    // Kept as the raw column text, unlike the integer columns around it; a caller has to split or
    // convert it. The reference is tied to the lifetime of the row.
    const std::string& LevelNums() const { return m_LevelNums; }
    int32_t VideoSpin() const { return m_VideoSpin; }
    int32_t LevelLimit() const { return m_LevelLimit; }
    int32_t VideoSpinCount() const { return m_VideoSpinCount; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // One template serves both parse overloads, so text and binary rows cannot drift apart in
    // column order.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Tag;
    int32_t m_SpinCount = 0;
    std::string m_LevelNums;
    int32_t m_VideoSpin = 0;
    int32_t m_LevelLimit = 0;
    int32_t m_VideoSpinCount = 0;
};

} // namespace Orvik
