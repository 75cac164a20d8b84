/*
 * Holds one table row that pairs a round and a rank with a list of rewards. Parsing writes
 * straight into the members, and callers read them back through const accessors.
 */
#pragma once
// Row of the data table "Islandleaguereward" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRIslandleaguereward final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRIslandleaguereward";

    int32_t Id() const override { return m_Id; }
    // A plain integer: nothing in the row checks that a round with this Id exists.
    int32_t Round_id() const { return m_Round_id; }
    int32_t Round_rank() const { return m_Round_rank; }
    // Returned by reference to avoid copying the list, so it must not be used after the row is
    // destroyed.
    const SingleArrayItemInfoRefList& Round_reward() const { return m_Round_reward; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_Round_id = 0;
    int32_t m_Round_rank = 0;
    SingleArrayItemInfoRefList m_Round_reward;
};

} // namespace Orvik
