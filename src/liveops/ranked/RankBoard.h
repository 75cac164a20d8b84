#pragma once
// What every ranked event shares about its rows: the one player id an own row is matched by,
// the board order (higher score first; at equal scores the player after every rival, rivals
// in their previous order) and the 1-based rank lookup. Rows are any record type; the caller
// says how to read its score and whether a row is the player's.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Orvik::Ranked
{
// The id every own-row search compares with: UserInfoModel.Uid. The league's default row and
// every row the client writes for the player carry this same id, so the search always finds
// it (PlayerId stays a settings-key part only).
int64_t OwnPlayerId();

// Stable, so rivals with equal scores keep their order and a board sorts the same each time.
template <class Row, class ScoreOf, class IsPlayer>
void SortBoard(std::vector<Row>& rows, ScoreOf scoreOf, IsPlayer isPlayer)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b)
                     {
                         const auto sa = scoreOf(a), sb = scoreOf(b);
                         if (sa != sb) return sa > sb;
                         return !isPlayer(a) && isPlayer(b);
                     });
}

// The 1-based position of the first row that is the player's; none when there is none.
template <class Row, class IsPlayer> std::optional<int> RankOf(const std::vector<Row>& rows, IsPlayer isPlayer)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (isPlayer(rows[i])) return static_cast<int>(i + 1);
    return std::nullopt;
}
} // namespace Orvik::Ranked
