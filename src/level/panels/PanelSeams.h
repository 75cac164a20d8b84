#pragma once
// What the level screens need of the level helpers and the player, as one small interface
// with quiet defaults (no item owned, no selection, the Game scene type). The app wires it to
// the level helper bridge and the player models; tests fill it with fixed answers.

#include "level/LevelSeams.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Orvik::Level
{

// One row of the level-limit table: the level helpers' own row type, one for both.
using PanelLevelLimit = LevelLimit;

// The active window of a timed buff, Unix milliseconds.
struct PanelBuffWindow
{
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
};

class IPanelSeams
{
public:
    virtual ~IPanelSeams() = default;
    // The level helpers' scene type is Game (4): server calls and real inventory.
    virtual bool IsGameScene() const { return true; }
    virtual int TopLevel() const { return 1; }
    virtual int Energy() const { return 5; }
    virtual int Coin() const { return 0; }
    virtual bool IsEnterGame() const { return false; }
    virtual int GetItemNumByID(int itemId) const { return 0; }
    // A buff window that exists for the id (not checked against the clock).
    virtual bool GetBuffWindow(int itemId, PanelBuffWindow& window) const { return false; }
    virtual bool IsGuide() const { return false; }
    virtual bool DebugUnlock() const { return false; }
    virtual std::vector<PanelLevelLimit> ParseLevelLimit() const { return {}; }

    // The pre-level selection (item id -> count) of the level helpers.
    virtual void AddItem(int id, int count)
    {
        if (!PropsDic.count(id)) PropsDic[id] = count;
        // An unlimited buff already chosen covers its booster.
        static const std::map<int, int> buffOf = {{3001, 2002}, {3002, 2003}, {3003, 2004}};
        auto buff = buffOf.find(id);
        if (buff != buffOf.end() && PropsDic.count(buff->second)) PropsDic.erase(id);
    }
    virtual void Remove(int id) { PropsDic.erase(id); }
    virtual void Clear() { PropsDic.clear(); }

    std::map<int, int> PropsDic;
};

} // namespace Orvik::Level
