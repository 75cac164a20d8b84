/*
 * Draws a character's next action and facing from config rows, with the random source passed in by
 * the caller. RoleActionMap groups the rows by type, CaleRoleaction picks a type and leaves the
 * row to DrawByWeight, and an empty random source yields null or angle 0.
 */
#include "town/npc/ActionChoice.h"

#include "config/TextSplit.h"
#include "config/datatable/rows/DRRoleaction.h"

#include <charconv>

namespace Orvik
{
namespace
{
// Skips leading spaces and ignores text after the digits: " 30x" gives 30. No digits or a number
// too large for int fails.
bool ParseInt(const std::string& text, int& out)
{
    size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    const char* first = text.data() + begin;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end != first;
}

long long WeightSum(const std::vector<const DRRoleaction*>& rows)
{
    long long sum = 0;
    for (const DRRoleaction* row : rows)
        if (row != nullptr && row->ActionWeight() > 0) sum += row->ActionWeight();
    return sum;
}
} // namespace

void RoleActionMap::Add(const DRRoleaction* row)
{
    if (row == nullptr) return;
    auto [it, inserted] = rows.try_emplace(row->ActionType());
    // Listed on first sight only, so a type with many rows still counts once in the uniform draw.
    if (inserted) typeOrder.push_back(row->ActionType());
    it->second.push_back(row);
}

const DRRoleaction* DrawByWeight(const std::vector<const DRRoleaction*>& rows, const RandomRange& random)
{
    const long long sum = WeightSum(rows);
    if (sum <= 0 || !random) return nullptr;
    // Each row owns a stretch as long as its weight. Weights 3, 0 and 2 sum to 5: 0 to 2 draws the
    // first row, 3 and 4 the third.
    const long long r = random(0, static_cast<int>(sum - 1));
    long long before = 0;
    for (const DRRoleaction* row : rows)
    {
        if (row == nullptr || row->ActionWeight() <= 0) continue;
        if (r >= before && r < before + row->ActionWeight()) return row;
        before += row->ActionWeight();
    }
    return nullptr;
}

const DRRoleaction* CaleRoleaction(const RoleActionMap& actions, const RandomRange& random)
{
    if (!random) return nullptr;
    std::vector<int> playable;
    for (int type : actions.typeOrder)
        if (WeightSum(actions.rows.at(type)) > 0) playable.push_back(type);
    if (playable.empty()) return nullptr;
    const int pick = random(0, static_cast<int>(playable.size()) - 1);
    if (pick < 0 || pick >= static_cast<int>(playable.size())) return nullptr;
    return DrawByWeight(actions.rows.at(playable[size_t(pick)]), random);
}

int RandomActionAngle(const std::string& range, const RandomRange& random)
{
    if (!random) return 0;
    const std::vector<std::string> parts = SplitConfigText(range, '|');
    int lo = 0;
    int hi = 0;
    // "30|90" draws from 30 to 90, while the reversed "90|30" falls through to the full circle.
    if (parts.size() == 2 && ParseInt(parts[0], lo) && ParseInt(parts[1], hi) && lo <= hi) return random(lo, hi);
    return random(0, 360);
}

} // namespace Orvik
