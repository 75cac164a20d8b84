/*
 * Carries a map skin's id, resource skin name and three further integers, which are set by parsing
 * and afterwards readable through getters, with no setters.
 */
#pragma once
// Row of the data table "Mapskin" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRMapskin final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRMapskin";

    int32_t Id() const override { return m_Id; }
    const std::string& ResSkinName() const { return m_ResSkinName; }
    int32_t FurnitureID() const { return m_FurnitureID; }
    int32_t Def() const { return m_Def; }
    // Plain getter for the GetType column, despite reading like a type query; the class's own name
    // is held in TypeName, not in this integer.
    int32_t GetType() const { return m_GetType; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_ResSkinName;
    int32_t m_FurnitureID = 0;
    int32_t m_Def = 0;
    int32_t m_GetType = 0;
};

} // namespace Orvik
