/*
 * Declares a row that starts with zero ids and an empty name, gets its values from one of two
 * ParseDataRow overloads, and hands them out through const getters.
 */
#pragma once
// Row of the data table "Loading" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLoading final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLoading";

    int32_t Id() const override { return m_Id; }
    int32_t BeginLevelId() const { return m_BeginLevelId; }
    int32_t EndLevelId() const { return m_EndLevelId; }
    const std::string& LoadingName() const { return m_LoadingName; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Defined in the .cpp, where the two ParseDataRow overloads instantiate it for the text and
    // binary readers; code elsewhere cannot use it.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_BeginLevelId = 0;
    int32_t m_EndLevelId = 0;
    std::string m_LoadingName;
};

} // namespace Orvik
