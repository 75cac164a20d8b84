/*
 * Looks up how two camps stand to each other and computes hit damage. GetRelation reads a table
 * built once on first use, and GetCamps puts every camp through it, keeping each answer in a
 * shared static map. The damage rule uses none of this state.
 */
#include "frame/util/AIUtility.h"

#include "platform/core/Log.h"

namespace Orvik
{
const char* CampTypeName(CampType camp)
{
    switch (camp)
    {
    case CampType::Unknown:
        return "Unknown";
    case CampType::Player:
        return "Player";
    case CampType::Enemy:
        return "Enemy";
    case CampType::Neutral:
        return "Neutral";
    case CampType::Player2:
        return "Player2";
    case CampType::Enemy2:
        return "Enemy2";
    case CampType::Neutral2:
        return "Neutral2";
    }
    return "Unknown";
}

const std::map<AIUtility::CampPair, RelationType>& AIUtility::CampPairToRelation()
{
    static const std::map<CampPair, RelationType> table = []
    {
        constexpr RelationType F = RelationType::Friendly, N = RelationType::Neutral, H = RelationType::Hostile;
        // Rows and columns: camps 1 to 6.
        constexpr RelationType rows[6][6] = {
            {F, H, N, H, H, N}, {H, F, N, H, H, N}, {N, N, N, N, N, H},
            {H, H, N, F, H, N}, {H, H, N, H, F, N}, {N, N, H, N, N, N},
        };
        std::map<CampPair, RelationType> m;
        // Only pairs with a <= b are stored, so GetRelation must sort its arguments before the
        // lookup: (Enemy, Player) is found as (Player, Enemy). Values below the diagonal of rows
        // are not read.
        for (int a = 1; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                m[{static_cast<CampType>(a), static_cast<CampType>(b)}] = rows[a - 1][b - 1];
        return m;
    }();
    return table;
}

RelationType AIUtility::GetRelation(CampType first, CampType second)
{
    if (first > second) std::swap(first, second);
    const auto& table = CampPairToRelation();
    if (auto it = table.find({first, second}); it != table.end()) return it->second;
    Platform::Log::Warning("Unknown relation between '{0}' and '{1}'.", CampTypeName(first), CampTypeName(second));
    return RelationType::Unknown;
}

const std::vector<CampType>& AIUtility::GetCamps(CampType camp, RelationType relation)
{
    const auto key = std::pair(camp, relation);
    if (auto it = s_CampAndRelationToCamps.find(key); it != s_CampAndRelationToCamps.end()) return it->second;
    std::vector<CampType> camps;
    // Unknown has no table row, so an uncached query logs at least one warning. Player with
    // Hostile reads F H N H H N and gives Enemy, Player2, Enemy2.
    for (int c = 0; c <= 6; ++c)
        if (GetRelation(camp, static_cast<CampType>(c)) == relation) camps.push_back(static_cast<CampType>(c));
    // A std::map does not move its nodes, so references returned earlier stay valid when new keys
    // are added.
    return s_CampAndRelationToCamps.emplace(key, std::move(camps)).first->second;
}

int32_t AIUtility::CalcDamageHP(int32_t attack, int32_t defense)
{
    if (attack < 1) return 0;
    if (defense < 0) defense = 0;
    // The square of 50000 already exceeds int32, hence the wider type; the quotient is at most
    // attack, so it fits again. Attack 100 against defense 50 gives 10000 / 150 = 66.
    const int64_t a = attack;
    return static_cast<int32_t>(a * a / (a + defense));
}
} // namespace Orvik
