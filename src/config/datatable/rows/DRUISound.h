/*
 * Declares a read-only view of one sound row: the two parse overloads fill the private members
 * through ReadColumns, and the getters expose them.
 */
#pragma once
// Row of the data table "UISound" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRUISound final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRUISound";

    int32_t Id() const override { return m_Id; }
    // Returns a reference into the row, so it must not outlive the row, and parsing again changes
    // what it shows.
    const std::string& AssetName() const { return m_AssetName; }
    int32_t Priority() const { return m_Priority; }
    float Volume() const { return m_Volume; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Defined in the .cpp, so it can be instantiated only there.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_AssetName;
    int32_t m_Priority = 0;
    float m_Volume = 0.0f;
};

} // namespace Orvik
