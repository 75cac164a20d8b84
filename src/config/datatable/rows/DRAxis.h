/*
 * Declares a row with a point given as two integers and an integer type, loaded by either parse
 * overload.
 */
#pragma once
// Row of the data table "Axis" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRAxis final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRAxis";

    int32_t Id() const override { return m_Id; }
    // Coordinates are whole numbers, with no scaling applied between the column and the caller.
    // Being signed 32-bit, they can hold negative positions as well.
    int32_t PointX() const { return m_PointX; }
    int32_t PointY() const { return m_PointY; }
    int32_t Type() const { return m_Type; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_PointX = 0;
    int32_t m_PointY = 0;
    int32_t m_Type = 0;
};

} // namespace Orvik
