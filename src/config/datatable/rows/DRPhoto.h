/*
 * Keeps a photo's name, language, spine, task id and order as loaded. It overrides the base-class
 * parse and write methods, so code that knows just DataRowBase can fill and save it.
 */
#pragma once
// Row of the data table "Photo" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRPhoto final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRPhoto";

    int32_t Id() const override { return m_Id; }
    const std::string& PhotoName() const { return m_PhotoName; }
    const std::string& PhotoLang() const { return m_PhotoLang; }
    const std::string& PhotoSpine() const { return m_PhotoSpine; }
    int32_t TaskId() const { return m_TaskId; }
    int32_t PhotoOrder() const { return m_PhotoOrder; }

    // A false result means the reader reported an error; the fields may then hold a mix of new and
    // earlier values.
    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_PhotoName;
    std::string m_PhotoLang;
    std::string m_PhotoSpine;
    int32_t m_TaskId = 0;
    int32_t m_PhotoOrder = 0;
};

} // namespace Orvik
