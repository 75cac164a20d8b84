/*
 * Answers the level screens' questions about game state from public fields, which a test sets
 * directly and may change between calls.
 */
#pragma once
// Fixed answers for the level screens' seams.

#include "level/panels/PanelSeams.h"

#include <map>

namespace Orvik::Level::PanelTest
{

struct FakePanelSeams : IPanelSeams
{
    bool gameScene = true;
    int topLevel = 1;
    int energy = 5;
    bool enterGame = false;
    bool debugUnlock = false;
    std::map<int, int> items;
    std::map<int, PanelBuffWindow> buffs;
    std::vector<PanelLevelLimit> limits;

    bool IsGameScene() const override { return gameScene; }
    int TopLevel() const override { return topLevel; }
    int Energy() const override { return energy; }
    bool IsEnterGame() const override { return enterGame; }
    bool DebugUnlock() const override { return debugUnlock; }
    // An item that was not set counts as 0.
    int GetItemNumByID(int id) const override
    {
        auto it = items.find(id);
        return it == items.end() ? 0 : it->second;
    }
    bool GetBuffWindow(int id, PanelBuffWindow& window) const override
    {
        // On a miss the window is left as the caller passed it, so the return value has to be
        // checked first.
        auto it = buffs.find(id);
        if (it == buffs.end()) return false;
        window = it->second;
        return true;
    }
    std::vector<PanelLevelLimit> ParseLevelLimit() const override { return limits; }
};

// Nine rows as shipped: 3001..3003 first, the plane's row last.
inline std::vector<PanelLevelLimit> NineLimits()
{
    // The last numbers don't rise with the ids: 3004 has 3, below the 5 of 3001. Sorting by one
    // gives a different order from sorting by the other.
    return {{3001, "a", 5}, {3002, "b", 7}, {3003, "c", 9},  {3004, "d", 3}, {3005, "e", 4},
            {3006, "f", 6}, {3007, "g", 8}, {3008, "h", 10}, {3009, "i", 12}};
}

} // namespace Orvik::Level::PanelTest
