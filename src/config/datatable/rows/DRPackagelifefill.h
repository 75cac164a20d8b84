/*
 * Bundles four integers, an id, a shop id, a discount tag and an order, which parsing sets and
 * getters return by value.
 */
#pragma once
// Row of the data table "Packagelifefill" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRPackagelifefill final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRPackagelifefill";

    int32_t Id() const override { return m_Id; }
    int32_t ShopId() const { return m_ShopId; }
    int32_t DiscountTag() const { return m_DiscountTag; }
    int32_t Order() const { return m_Order; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    // Zero is the value before parsing, so a zero from a getter does not by itself show that a row
    // was loaded.
    int32_t m_Id = 0;
    int32_t m_ShopId = 0;
    int32_t m_DiscountTag = 0;
    int32_t m_Order = 0;
};

} // namespace Orvik
