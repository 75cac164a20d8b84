/*
 * Declares a row with an integer id and two string columns, which stay at zero and empty until one
 * of the parse overloads fills them.
 */
#pragma once
// Row of the data table "Universalresource" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRUniversalresource final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRUniversalresource";

    int32_t Id() const override { return m_Id; }
    // Both string getters return references to members, so they are valid only while the row lives
    // and follow any later parse.
    const std::string& Picresource() const { return m_Picresource; }
    const std::string& Spinesource() const { return m_Spinesource; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Picresource;
    std::string m_Spinesource;
};

} // namespace Orvik
