/*
 * Represents a multilingual entry with its own Id next to a separate Muti_id, and loads or saves
 * it through the overridden base-class methods.
 */
#pragma once
// Row of the data table "Multilingual" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRMultilingual final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRMultilingual";

    int32_t Id() const override { return m_Id; }
    // Separate from Id(): that override returns m_Id, so code working through DataRowBase sees
    // that value and not this one.
    int32_t Muti_id() const { return m_Muti_id; }
    const std::string& Muti_type() const { return m_Muti_type; }
    const std::string& Muti_key() const { return m_Muti_key; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_Muti_id = 0;
    std::string m_Muti_type;
    std::string m_Muti_key;
};

} // namespace Orvik
