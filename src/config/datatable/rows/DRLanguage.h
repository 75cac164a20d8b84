/*
 * Holds one table row with an integer Id, a string LanguageID and two text columns. Each accessor
 * returns its member as it is, with no fallback from one language to the other.
 */
#pragma once
// Row of the data table "Language" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLanguage final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLanguage";

    int32_t Id() const override { return m_Id; }
    // A separate string key beside the integer Id; the row does not check that the two agree.
    const std::string& LanguageID() const { return m_LanguageID; }
    const std::string& Chinese() const { return m_Chinese; }
    // If the column is empty the caller gets an empty string, not the Chinese text.
    const std::string& English() const { return m_English; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_LanguageID;
    std::string m_Chinese;
    std::string m_English;
};

} // namespace Orvik
