/*
 * Stores a reward video's count, items, level condition and Plat text after parsing, and offers
 * them to callers without a way to change them.
 */
#pragma once
// Row of the data table "Rewardvideo" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRewardvideo final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRewardvideo";

    int32_t Id() const override { return m_Id; }
    int32_t Count() const { return m_Count; }
    // The row keeps ownership of the list, and a new parse can change it under a reference that is
    // still held.
    const SingleArrayItemInfoRefList& ClaimItem() const { return m_ClaimItem; }
    const SingleArrayItemIdRefList& LevelCondition() const { return m_LevelCondition; }
    int32_t ServerItem() const { return m_ServerItem; }
    const std::string& Plat() const { return m_Plat; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Private and defined in the .cpp, so support for a further reader type has to be added there,
    // next to the two ParseDataRow overloads.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_Count = 0;
    SingleArrayItemInfoRefList m_ClaimItem;
    SingleArrayItemIdRefList m_LevelCondition;
    int32_t m_ServerItem = 0;
    std::string m_Plat;
};

} // namespace Orvik
