#pragma once
// The level start panel's rules: the difficulty description, the live-event multiplier and
// its extra reward, the booster slots' unlock and unlimited flags, and what Play does.

#include "level/panels/PanelSeams.h"

#include <string>
#include <vector>

namespace Orvik::Level
{

// A Basic value "id,count": a missing or non-numeric part reads as 0.
struct BasicItemCount
{
    int itemId = 0;
    int count = 0;
    std::string countText; // the count as written (shown as is); empty when missing
};
BasicItemCount ParseBasicItemCount(const std::string& value);
// A whole decimal number, or 0 (with ok false) for anything else.
int ParseIntOrZero(const std::string& text, bool* ok = nullptr);

struct MultiplierStrip
{
    int showCount = 1;
    std::string magTxt = "X1";
    bool doubleSpineShown = false; // without the buff: only off difficulty 0
    bool goldShown = false;
    bool timeClockShown = false;
    float y = 120;                    // 160 with the buff clock
    std::string animation = "double"; // "double2" with the buff off difficulty 0
    std::string bone = "1";           // the clock's bone: "3" off difficulty 0
    std::string basicKey;             // the extra reward's Basic key, empty for none
};
// difficulty is the one stored in the level; isDouble: timed item 2005 is active.
MultiplierStrip BuildMultiplierStrip(int difficulty, bool isDouble, bool inReview);

// One filled slot.
struct StartSlotFill
{
    int id = 0;
    bool m_Unlock = true;
    bool m_IsInfinite = false;
};
// Slots 0 to 2 take rows 0 to 2 of the level-limit table, slot 3 the plane booster whose
// lock follows row 8. Short tables: missing rows leave their slot out (0 to 2) or locked
// (row 8). bindOf gives a booster's unlimited buff id.
std::vector<StartSlotFill> FillStartSlots(const IPanelSeams& seams, int64_t nowMs, int (*bindOf)(int itemId));
// The shipped binding: 3001 -> 2002, 3002 -> 2003, 3003 -> 2004, else 0.
int DefaultBoosterBind(int itemId);

enum class StartPlayDecision : int
{
    ResourceWait = 0, // the resource update panel
    NoLives = 1,      // the no-lives panel; nothing is sent
    Send = 2,         // the begin-level request
};
StartPlayDecision DecideStartPlay(const IPanelSeams& seams, bool needWaitingLevel, int64_t nowMs);
// isChangeScene of the begin request: only from the town.
inline bool StartPlayChangesScene(const IPanelSeams& seams)
{
    return !seams.IsEnterGame();
}
// A buff window exists and runs now.
bool IsBuffActive(const IPanelSeams& seams, int buffId, int64_t nowMs);

} // namespace Orvik::Level

namespace Orvik::Level
{

// The multiplier tips: the league cup first while a league level is played, then one entry
// per collectible id (texts that are no number are skipped), each with the shown count.
struct MultiplierTipItem
{
    int id = 0;
    int count = 0;
    std::string icon; // only the league cup names its own
};
std::vector<MultiplierTipItem> MultiplierTips(bool leagueGaming, const std::vector<std::string>& collectIds,
                                              int showCount);

} // namespace Orvik::Level
