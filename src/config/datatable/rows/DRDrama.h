/*
 * Declares a row of four integers and one string, with read-only access once it has been parsed.
 */
#pragma once
// Row of the data table "Drama" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRDrama final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRDrama";

    int32_t Id() const override { return m_Id; }
    int32_t TaskNum() const { return m_TaskNum; }
    int32_t Chapter() const { return m_Chapter; }
    // Refers to the row's own string, so the text changes if the same row object is parsed again.
    const std::string& Texture() const { return m_Texture; }
    int32_t StoryID() const { return m_StoryID; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // A template, not a virtual call, lets the two reader types be used without a common base
    // class. Each only has to offer the calls made in the body.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_TaskNum = 0;
    int32_t m_Chapter = 0;
    std::string m_Texture;
    int32_t m_StoryID = 0;
};

} // namespace Orvik
