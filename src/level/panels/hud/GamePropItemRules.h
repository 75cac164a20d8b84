#pragma once
// The in-level booster button's rules: its state (owned, none left, locked), the count
// badge, the lock index and what a tap does. The button widget only shows what these give.

#include "level/panels/PanelSeams.h"

#include <string>
#include <vector>

namespace Orvik::Level
{

enum class PropButtonState : int
{
    Owned = 0,
    NoneLeft = 1,
    Locked = 2,
};

// What a tap on a booster button leads to, in the order the checks run.
enum class PropTapResult : int
{
    ReportGuide = 0, // a guided use: only the tutorial hears of it
    Ignored = 1,     // tutorial running or locked
    BoardBusy = 2,   // not the idle period: logged, nothing else
    OpenBuy = 3,     // none owned: the buy panel
    Arm = 4,         // the booster is armed and the aiming overlay opens
};

struct PropTapFacts
{
    bool guideUseProp = false; // the board is in a guided booster use
    bool guideRunning = false;
    PropButtonState state = PropButtonState::Owned;
    bool boardIdle = true;
    int owned = 0;
};

// "99+" from 100 on.
std::string PropCountText(int count);
// Position of the id in the level-limit rows, 0 when absent.
int PropLockIndex(const std::vector<PanelLevelLimit>& limits, int itemId);
// Unlocked: the debug flag, outside the Game scene type, or the top level reaches the row's
// level. An index past the rows reads the first row (no rows: unlocked).
bool GetItemLockStateByIndex(const IPanelSeams& seams, const std::vector<PanelLevelLimit>& limits, int index);
PropButtonState PropButtonStateFor(const IPanelSeams& seams, int itemId);
PropTapResult PropTap(const PropTapFacts& facts);
// The log line of a tap outside the idle period.
inline constexpr const char* kPropBoardBusyLog = "Boosters work only while the board is still";

} // namespace Orvik::Level

namespace Orvik::Level
{

// The HUD child of a booster: "_Prop1" to "_Prop4" for 3004 to 3007.
inline std::string PropChildName(int itemId)
{
    return "_Prop" + std::to_string(itemId - 3003);
}
// A guided start hides the badge of the item's button: 3005..3007 name their own, any other
// id the first.
inline std::string GuidePropChildName(int itemId)
{
    return itemId >= 3005 && itemId <= 3007 ? PropChildName(itemId) : std::string("_Prop1");
}
// A purchase arms the button whose booster was bought (a button not set up arms nothing).
inline bool ArmsAfterPurchase(int itemType, int boughtItemId)
{
    return itemType != 0 && itemType == boughtItemId;
}
// The ids of a purchase that name HUD buttons to refresh.
inline bool IsHudBooster(int itemId)
{
    return itemId >= 3004 && itemId <= 3007;
}

} // namespace Orvik::Level
