/*
 * Works out how the level-up bar moves, as plain data without touching any widget. It compares the
 * level and keys last seen with those of now: the simple cases return only a final bar and text,
 * the others a chain of timed fills and then the final state.
 */
#include "liveops/pass/MatchPassLevelUp.h"

#include <algorithm>

namespace Orvik
{
namespace
{
constexpr float TextTime = 0.6f;
constexpr float SliderDelay = 0.3f;
constexpr float SliderTime = 0.6f;

float Ratio(int64_t num, int64_t total)
{
    // A missing or zero threshold reads as an empty bar, never a division by zero.
    return total > 0 ? static_cast<float>(num) / static_cast<float>(total) : 0.0f;
}

std::string Pair(int64_t a, int64_t b)
{
    return std::to_string(a) + "/" + std::to_string(b);
}
} // namespace

// The order of the tests matters. A change of season comes first, since the seen values then
// belong to another season. A plan returned early has no fills.
MatchPassLevelUpPlan PlanMatchPassLevelUp(const MatchPassLevelUpInput& in)
{
    MatchPassLevelUpPlan plan;
    // Without a lookup function each threshold reads as 0.
    const auto levelNum = [&in](int n) { return in.levelNum ? in.levelNum(n) : 0; };
    if (in.acrossCycle)
    {
        plan.sliderFinal = 0;
        plan.textFinal = Pair(0, levelNum(1));
        plan.numFinal = 1;
        return plan;
    }
    const int l0 = in.levelSeen, l1 = in.levelNow;
    if (l0 == l1 && in.keysSeen < in.keysNow)
    {
        plan.sliderFinal = Ratio(in.curNum, in.lastTotal);
        plan.textFinal = Pair(in.curNum, in.curTotal);
        return plan;
    }
    // With no new keys the bar shows its end state: past the last level, empty for VIP and full
    // for the free pass.
    if (in.keysSeen == in.keysNow)
    {
        if (in.vip && l1 >= 81)
        {
            plan.sliderFinal = 0;
            plan.textFinal = Pair(0, 0);
        }
        else if (!in.vip && l1 >= 31)
        {
            plan.sliderFinal = 1;
            plan.textFinal = Pair(in.lastTotal, in.lastTotal);
        }
        else
        {
            plan.sliderFinal = Ratio(in.lastNum, in.lastTotal);
            plan.textFinal = Pair(in.lastNum, in.lastTotal);
        }
        return plan;
    }
    if (!in.vip && l1 > 31)
    {
        // Past the free track nothing moves; the bar keeps what it shows.
        plan.sliderFinal = 1;
        plan.textFinal = Pair(in.lastTotal, in.lastTotal);
        return plan;
    }
    const int cap = in.vip ? 81 : 31;
    // One fill for each level touched: from 3 to 5 makes three. Arriving exactly at the cap makes
    // one.
    const int diff = std::max(1, l1 == cap ? 1 : l1 - l0 + 1);
    const float startValue = Ratio(in.lastNum, in.lastTotal);
    const float target = Ratio(in.curNum, in.lastTotal);
    // A start above the target means the bar has to fill up before it begins again: from 8/10 with
    // 2 keys now, it runs to 1.
    float endValue = startValue > target ? 1.0f : target;
    if (endValue == 0 && startValue == 0) endValue = 1.0f;

    // Example: level 3 at 8/10 to level 4 at 2/20 gives 0.8 to 1 at 0 s, then 0 to 0.1 at 0.9 s.
    float from = startValue, to = endValue, at = 0;
    for (int index = 0; index < diff; ++index)
    {
        MatchPassLevelUpPlan::Fill fill;
        fill.start = at;
        fill.sliderFrom = from >= 1.0f ? 0.0f : from;
        fill.sliderTo = to;
        if (diff - index == 1)
        {
            fill.textFrom = 0;
            fill.textTo = in.curNum != 0 ? in.curNum : in.curTotal;
            fill.textTotal = in.curTotal;
        }
        else
        {
            fill.textFrom = in.lastNum;
            fill.textTo = levelNum(l0 + index);
            fill.textTotal = levelNum(l0 + index);
        }
        fill.levelDone = to >= 1.0f;
        if (!fill.levelDone)
            fill.numAfter = l1;
        else
        {
            // The number never passes the level reached, nor 30 on the free pass.
            const int n = l0 + index + 1;
            fill.numAfter = in.vip ? std::min(n, l1) : std::min({n, l1, 30});
            fill.coins = in.vip && l1 > 30;
        }
        plan.fills.push_back(fill);
        at += SliderDelay + SliderTime;
        const int done = index + 1;
        if (done < diff)
        {
            from = 0;
            if (diff - done == 1)
            {
                to = Ratio(in.curNum, in.curTotal);
                if (to == 0)
                {
                    // The chain ends on an empty bar of the new level.
                    plan.sliderFinal = 0;
                    plan.textFinal = Pair(0, in.curTotal);
                    break;
                }
            }
            else
                to = 1.0f;
        }
        else
        {
            // The last step adds one beyond the new level, so min brings it back: 3 + 3 becomes 5.
            if (in.vip) plan.numFinal = std::min(l0 + done, l1);
            if (!in.vip && l1 > 29)
            {
                plan.sliderFinal = 1;
                plan.textFinal = Pair(in.curNum, in.curTotal);
            }
            else
            {
                plan.sliderFinal = Ratio(in.curNum, in.curTotal);
                plan.textFinal = Pair(in.curNum, in.curTotal);
            }
        }
    }
    (void)TextTime;
    // Only VIP at exactly level 31 also finishes the bar. VIP above 31 leaves barAt at its
    // default.
    if (in.vip && l1 == 31)
    {
        plan.barAt = static_cast<float>(diff) * 0.6f;
        plan.barFinish = true;
    }
    else if (!in.vip || l1 <= 30)
        plan.barAt = static_cast<float>(diff) * 0.6f;
    return plan;
}
} // namespace Orvik
