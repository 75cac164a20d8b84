/*
 * Declares a row that gives its Id by value and its item list by reference.
 */
#pragma once
// Row of the data table "Buffaward" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRBuffaward final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRBuffaward";

    int32_t Id() const override { return m_Id; }
    // The list belongs to the row. A caller that needs it after the row is destroyed or parsed
    // again has to take a copy, not keep the reference.
    const SingleArrayItemIdRefList& Item() const { return m_Item; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    SingleArrayItemIdRefList m_Item;
};

} // namespace Orvik
