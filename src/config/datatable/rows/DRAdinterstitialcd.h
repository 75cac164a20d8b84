/*
 * Declares a row made of four integers, filled by parsing and read through accessors that return
 * plain copies.
 */
#pragma once
// Row of the data table "Adinterstitialcd" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRAdinterstitialcd final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRAdinterstitialcd";

    // Overrides the base class accessor, so code that only knows the base type can still ask for
    // the row's number.
    int32_t Id() const override { return m_Id; }
    int32_t Level_low() const { return m_Level_low; }
    int32_t Level_high() const { return m_Level_high; }
    int32_t Cd() const { return m_Cd; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    // Until a parse has run, the row reports 0 for this and the other three fields.
    int32_t m_Id = 0;
    int32_t m_Level_low = 0;
    int32_t m_Level_high = 0;
    int32_t m_Cd = 0;
};

} // namespace Orvik
