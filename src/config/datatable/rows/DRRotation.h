#pragma once
// Row of the data table "Rotation" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRotation final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRotation";

    int32_t Id() const override { return m_Id; }
    float RotationMin() const { return m_RotationMin; }
    float RotationMax() const { return m_RotationMax; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    float m_RotationMin = 0.0f;
    float m_RotationMax = 0.0f;
};

} // namespace Orvik
