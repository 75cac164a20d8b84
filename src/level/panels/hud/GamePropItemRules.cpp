/*
 * Decides what a booster button shows and what a tap on it does, from plain values and without
 * touching a widget. PropButtonStateFor finds the item's row in the level limits, checks the lock
 * and only then the owned count, so a locked booster reads as Locked even when some are owned.
 * PropTap tests its facts in a fixed order, and the first that applies decides.
 */
#include "level/panels/hud/GamePropItemRules.h"

namespace Orvik::Level
{

std::string PropCountText(int count)
{
    return count >= 100 ? std::string("99+") : std::to_string(count);
}

int PropLockIndex(const std::vector<PanelLevelLimit>& limits, int itemId)
{
    for (size_t i = 0; i < limits.size(); ++i)
        if (limits[i].Id == itemId) return static_cast<int>(i);
    // An absent id shares index 0 with the first row, so an item without a row of its own follows
    // the first row's level.
    return 0;
}

// True means unlocked. With rows of level 5 and 8 and a top level of 6, index 0 is unlocked, index
// 1 is locked, and index 7 reads the first row and is unlocked.
bool GetItemLockStateByIndex(const IPanelSeams& seams, const std::vector<PanelLevelLimit>& limits, int index)
{
    if (seams.DebugUnlock() || !seams.IsGameScene()) return true;
    if (limits.empty()) return true;
    // Downloaded tables may be short: a missing row reads as the first.
    const PanelLevelLimit& row = index >= 0 && index < static_cast<int>(limits.size()) ? limits[index] : limits[0];
    return seams.TopLevel() >= row.Level;
}

PropButtonState PropButtonStateFor(const IPanelSeams& seams, int itemId)
{
    const auto limits = seams.ParseLevelLimit();
    if (!GetItemLockStateByIndex(seams, limits, PropLockIndex(limits, itemId))) return PropButtonState::Locked;
    return seams.GetItemNumByID(itemId) < 1 ? PropButtonState::NoneLeft : PropButtonState::Owned;
}

PropTapResult PropTap(const PropTapFacts& facts)
{
    // The guided use comes first because it has to get through while the tutorial runs; the next
    // check would ignore the tap.
    if (facts.guideUseProp) return PropTapResult::ReportGuide;
    if (facts.guideRunning || facts.state == PropButtonState::Locked) return PropTapResult::Ignored;
    if (!facts.boardIdle) return PropTapResult::BoardBusy;
    if (facts.owned < 1) return PropTapResult::OpenBuy;
    return PropTapResult::Arm;
}

} // namespace Orvik::Level
