#pragma once
// Row of the data table "Sound" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRSound final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRSound";

    int32_t Id() const override { return m_Id; }
    const std::string& AssetContent() const { return m_AssetContent; }
    const std::string& AssetName() const { return m_AssetName; }
    int32_t Priority() const { return m_Priority; }
    float OriginalVolume() const { return m_OriginalVolume; }
    float Volume() const { return m_Volume; }
    int32_t Type() const { return m_Type; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_AssetContent;
    std::string m_AssetName;
    int32_t m_Priority = 0;
    float m_OriginalVolume = 0.0f;
    float m_Volume = 0.0f;
    int32_t m_Type = 0;
};

} // namespace Orvik
