/*
 * Describes a mini-game with a condition id, a level id, texts and a reward list. Parsing sets the
 * members, with integers at zero and strings empty until then; getters return integers by value
 * and the rest by const reference.
 */
#pragma once
// Row of the data table "Minigame" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRMinigame final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRMinigame";

    int32_t Id() const override { return m_Id; }
    const std::string& Type() const { return m_Type; }
    int32_t ConditionId() const { return m_ConditionId; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& Name() const { return m_Name; }
    // The reference points at the row's own list, so copy it if it must outlive the row or survive
    // another parse.
    const SingleArrayItemInfoRefList& Reward() const { return m_Reward; }
    int32_t LevelId() const { return m_LevelId; }
    // A string, like Type(), so callers compare text here and not a number.
    const std::string& Test_type() const { return m_Test_type; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Type;
    int32_t m_ConditionId = 0;
    std::string m_Icon;
    std::string m_Name;
    SingleArrayItemInfoRefList m_Reward;
    int32_t m_LevelId = 0;
    std::string m_Test_type;
};

} // namespace Orvik
