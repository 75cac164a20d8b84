/*
 * Declares a chapter row of three integers, seven strings and one reward list. Parsing fills the
 * fields, and the accessors then lend out the strings and the list without copying them.
 */
#pragma once
// Row of the data table "Chapter" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRChapter final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRChapter";

    int32_t Id() const override { return m_Id; }
    // A column of its own, separate from Id, so a row's Chapter need not equal its Id.
    int32_t Chapter() const { return m_Chapter; }
    int32_t Split() const { return m_Split; }
    const std::string& NameKey() const { return m_NameKey; }
    const SingleArrayItemInfoRefList& Reward() const { return m_Reward; }
    // The column name, field and accessor share this spelling. It is a different column from
    // RoomName, which is read last.
    const std::string& RooConfig() const { return m_RooConfig; }
    // The image accessors return the stored text only; no image is loaded or looked up by this
    // class.
    const std::string& ImgNull() const { return m_ImgNull; }
    const std::string& ImgComplete() const { return m_ImgComplete; }
    const std::string& ImgView() const { return m_ImgView; }
    const std::string& MapName() const { return m_MapName; }
    const std::string& RoomName() const { return m_RoomName; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_Chapter = 0;
    int32_t m_Split = 0;
    std::string m_NameKey;
    SingleArrayItemInfoRefList m_Reward;
    std::string m_RooConfig;
    std::string m_ImgNull;
    std::string m_ImgComplete;
    std::string m_ImgView;
    std::string m_MapName;
    std::string m_RoomName;
};

} // namespace Orvik
