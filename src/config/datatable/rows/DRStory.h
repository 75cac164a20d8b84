#pragma once
// Row of the data table "Story" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRStory final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRStory";

    int32_t Id() const override { return m_Id; }
    const std::string& ResID() const { return m_ResID; }
    const SingleArrayItemIdRefList& FurnitureDie() const { return m_FurnitureDie; }
    const SingleArrayItemIdRefList& FurnitureBorn() const { return m_FurnitureBorn; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_ResID;
    SingleArrayItemIdRefList m_FurnitureDie;
    SingleArrayItemIdRefList m_FurnitureBorn;
};

} // namespace Orvik
