/*
 * Holds one table row with an Id and the two ends of a round. Both times stay as strings from
 * parsing through to the accessors and WriteDataRow.
 */
#pragma once
// Row of the data table "Islandleague" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRIslandleague final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRIslandleague";

    int32_t Id() const override { return m_Id; }
    // Neither time is validated on parsing: an end earlier than the start does not by itself make
    // ParseDataRow fail.
    const std::string& Round_start_time() const { return m_Round_start_time; }
    const std::string& Round_end_time() const { return m_Round_end_time; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Private, and defined in the .cpp, because only the two ParseDataRow overloads there use it.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Round_start_time;
    std::string m_Round_end_time;
};

} // namespace Orvik
