/*
 * Declares a chest row of five integers and a content list. A row stands for a single chest, so
 * the chests of one activity are spread over several rows that can share an ActivityId.
 */
#pragma once
// Row of the data table "Eventendlesstreasure" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DREventendlesstreasure final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DREventendlesstreasure";

    int32_t Id() const override { return m_Id; }
    // A plain number from the table. Rows are not sorted by it here, so a caller that needs the
    // chests in sequence has to order them.
    int32_t ChestOrder() const { return m_ChestOrder; }
    int32_t ChestType() const { return m_ChestType; }
    int32_t ChestShopId() const { return m_ChestShopId; }
    int32_t ActivityId() const { return m_ActivityId; }
    // Gives access to the row's own list without copying it.
    const SingleArrayItemInfoRefList& ChestContent() const { return m_ChestContent; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_ChestOrder = 0;
    int32_t m_ChestType = 0;
    int32_t m_ChestShopId = 0;
    int32_t m_ActivityId = 0;
    SingleArrayItemInfoRefList m_ChestContent;
};

} // namespace Orvik
