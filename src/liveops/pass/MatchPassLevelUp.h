#pragma once
// The level-up sequence of the pass screen, worked out ahead: from the key count last seen
// to the one now, the bar fills level by level while the key text counts up and the level
// number follows. The screen plays the fills on the frame clock; a test reads them here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvik
{
struct MatchPassLevelUpInput
{
    int32_t keysSeen = 0; // K0
    int32_t keysNow = 0;  // K1
    int levelSeen = 0;    // L0
    int levelNow = 0;     // L1
    int64_t lastNum = 0;
    int32_t lastTotal = 0;
    int64_t curNum = 0;
    int32_t curTotal = 0;
    bool vip = false;
    bool acrossCycle = false;
    std::function<int32_t(int)> levelNum; // keys level n needs
};

struct MatchPassLevelUpPlan
{
    // One fill of the bar: the text counts textFrom..textTo over 0.6 s from `start`; the
    // bar moves sliderFrom..sliderTo over 0.6 s from start + 0.3 s; at start + 0.9 s the
    // level number becomes numAfter (and flashes when levelDone).
    struct Fill
    {
        float start = 0;
        int64_t textFrom = 0;
        int64_t textTo = 0;
        int64_t textTotal = 0;
        float sliderFrom = 0;
        float sliderTo = 0;
        int numAfter = 0;
        bool levelDone = false;
        bool coins = false; // the bank coins fly at the fill's end
    };
    std::vector<Fill> fills;
    // What stands once the fills are over (or at once without fills); numFinal < 0 leaves the number.
    float sliderFinal = 0;
    std::string textFinal;
    int numFinal = -1;
    // The marker bars and the row list move at barAt seconds (barAt < 0: they do not).
    float barAt = -1;
    bool barFinish = false;
};

MatchPassLevelUpPlan PlanMatchPassLevelUp(const MatchPassLevelUpInput& in);
} // namespace Orvik
