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
inline constexpr const char* kPropBoardBusyLog = "请在棋盘稳定状态下使用道具";

} // namespace Orvik::Level
