#pragma once
// Relations between camps and the damage rule of the fighting helpers.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
enum class CampType : int32_t
{
    Unknown = 0,
    Player = 1,
    Enemy = 2,
    Neutral = 3,
    Player2 = 4,
    Enemy2 = 5,
    Neutral2 = 6,
};

enum class RelationType : int32_t
{
    Unknown = 0,
    Friendly = 1,
    Neutral = 2,
    Hostile = 3,
};

const char* CampTypeName(CampType camp);

class AIUtility
{
public:
    struct CampPair
    {
        CampType First = CampType::Unknown;
        CampType Second = CampType::Unknown;
        bool operator<(const CampPair& o) const { return std::pair(First, Second) < std::pair(o.First, o.Second); }
    };

    // Symmetric; a pair outside the table logs a warning and answers Unknown.
    static RelationType GetRelation(CampType first, CampType second);
    // Every camp (Unknown included, in value order) in that relation to the camp; cached.
    static const std::vector<CampType>& GetCamps(CampType camp, RelationType relation);
    // 0 below 1 attack, else attack * attack / (attack + defense), negative defense as 0.
    static int32_t CalcDamageHP(int32_t attack, int32_t defense);

private:
    static const std::map<CampPair, RelationType>& CampPairToRelation();
    static inline std::map<std::pair<CampType, RelationType>, std::vector<CampType>> s_CampAndRelationToCamps;
};
} // namespace Orvik
