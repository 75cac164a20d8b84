#pragma once
// The draws of a character's behaviour: which action row to play next and which way to face.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{
class DRRoleaction;

// Action type to this character's rows of that type, keys in order of first appearance.
struct RoleActionMap
{
    std::vector<int> typeOrder;
    std::map<int, std::vector<const DRRoleaction*>> rows;
    void Add(const DRRoleaction* row);
    bool Empty() const { return typeOrder.empty(); }
};

using RandomRange = std::function<int(int lo, int hiInclusive)>;

// A type drawn uniformly among those whose weights sum above 0, then a row of it by weight.
// Rows of weight 0 are never drawn and a type of only such rows is left out of the draw, so a
// character never sticks on a type it can never play. Null when no row can be drawn.
const DRRoleaction* CaleRoleaction(const RoleActionMap& actions, const RandomRange& random);
// A row of the list by weight; null when the weights sum to 0.
const DRRoleaction* DrawByWeight(const std::vector<const DRRoleaction*>& rows, const RandomRange& random);
// "a|b": a whole number from a to b inclusive; anything else 0 to 360 inclusive.
int RandomActionAngle(const std::string& range, const RandomRange& random);

} // namespace Orvik
