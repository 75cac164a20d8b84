#pragma once
// The player's head frame, styled name and badge are name-style items held as timed items;
// the first held item of each kind whose window runs is the one shown. The Namestyle table
// says how each looks. Also turns other players' records into the one display record the
// identity widgets take.

#include "frame/core/ModelComponent.h"
#include "net/protocol/ProtocolRecords.h"

#include <cstdint>
#include <string>

namespace Orvik
{
class DRNamestyle;

enum class eNameStyleType : int32_t
{
    None = 0,
    Frame = 1,
    NameStyle = 2,
    NameTag = 3,
};

// The display record of a player identity. The three ids are item ids as decimal text,
// empty for none.
struct sNameStyleStruct
{
    std::string nameStr;
    std::string headId;
    std::string styleId;
    std::string frameId;
    std::string badgeId;
    float nameWidth = 0.0f;
    bool operator==(const sNameStyleStruct&) const = default;
};

class NameStyleModel final : public IModelBase
{
public:
    static NameStyleModel& Instance();
    void Initial() override {}
    void Clear() override {}

    static bool GetIsNameStyleFrameItem(int32_t itemId) { return itemId >= 5000 && itemId <= 5999; }
    static bool GetIsNameStyleNameItem(int32_t itemId) { return itemId >= 6000 && itemId <= 6999; }
    static bool GetIsNameStyleBadgeItem(int32_t itemId) { return itemId >= 7000 && itemId <= 7999; }
    static bool GetIsNameStyleType(int32_t itemId) { return itemId >= 5000 && itemId <= 7999; }

    const DRNamestyle* GetDrNamestyleByItemId(int32_t itemId) const;
    const DRNamestyle* getDrNamestyleByType(eNameStyleType type) const;
    const DRNamestyle* GetFrameDRNamestyle() const { return getDrNamestyleByType(eNameStyleType::Frame); }
    const DRNamestyle* GetNameStyleDRNamestyle() const { return getDrNamestyleByType(eNameStyleType::NameStyle); }
    const DRNamestyle* getNameTagDRNamestyle() const { return getDrNamestyleByType(eNameStyleType::NameTag); }
    bool GetFrameIsHave() const { return GetFrameDRNamestyle() != nullptr; }
    bool GetNameBadgeIsHave() const { return getNameTagDRNamestyle() != nullptr; }
    std::string GetUserHead() const;

    static sNameStyleStruct RankUserDataRefToNameStyleStruct(const Communication::RankUserDataRef& dataRef,
                                                             float nameWidth);
    // A team-server player record: any type with name, head, avatarFont, avatarFrame, avatarLogo.
    template <class Player> static sNameStyleStruct PlayerToNameStyleStruct(const Player& player, float nameWidth)
    {
        return sNameStyleStruct{Text(player.name),        Text(player.head),       Text(player.avatarFont),
                                Text(player.avatarFrame), Text(player.avatarLogo), nameWidth};
    }

private:
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }
};
} // namespace Orvik
