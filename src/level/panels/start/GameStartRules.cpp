/*
 * Works out what the start panel shows and what Play does, without drawing or sending anything.
 * The functions keep no state: they work from their arguments and a read-only IPanelSeams, with
 * the time passed in as nowMs in the same unit as the buff windows. IsBuffActive is the shared
 * test behind both the unlimited boosters and the lives check, and ParseIntOrZero serves both text
 * parsers.
 */
#include "level/panels/start/GameStartRules.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Orvik::Level
{

int ParseIntOrZero(const std::string& text, bool* ok)
{
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    auto [end, error] = std::from_chars(first, last, value);
    // The whole trimmed text must be used up. " 12 " gives 12 and "-3" gives -3, while "12a",
    // "+5", an empty text and a number too large for int give 0 with ok false.
    const bool good = error == std::errc() && end == last && first != last;
    if (ok) *ok = good;
    return good ? value : 0;
}

BasicItemCount ParseBasicItemCount(const std::string& value)
{
    BasicItemCount result;
    const auto comma = value.find(',');
    bool idOk = false, countOk = false;
    // Without a comma, substr takes the whole text: "3001" gives id 3001, count 0 and, after the
    // error, countText "0".
    result.itemId = ParseIntOrZero(value.substr(0, comma), &idOk);
    if (comma != std::string::npos)
    {
        result.countText = value.substr(comma + 1);
        result.count = ParseIntOrZero(result.countText, &countOk);
    }
    if (!idOk || !countOk)
    {
        Platform::Log::Error("Basic value \"{}\" is not \"id,count\"", value);
        if (!countOk) result.countText = "0";
    }
    return result;
}

MultiplierStrip BuildMultiplierStrip(int difficulty, bool isDouble, bool inReview)
{
    MultiplierStrip strip;
    // Review returns the plain defaults, X1 with no gold or clock, whatever the difficulty and
    // buff.
    if (inReview) return strip;
    if (isDouble)
    {
        strip.timeClockShown = true;
        strip.doubleSpineShown = true;
        strip.y = 160;
        strip.bone = difficulty != 0 ? "3" : "1";
        strip.animation = difficulty != 0 ? "double2" : "double";
    }
    else
        strip.doubleSpineShown = difficulty != 0;
    // The buff doubles the difficulty's factor: difficulty 2 with the buff gives 5 * 2 and "X10".
    // An unknown difficulty keeps 1 even with the buff.
    const int base = isDouble ? 2 : 1;
    switch (difficulty)
    {
    case 0:
        strip.showCount = base;
        break;
    case 1:
        strip.showCount = 3 * base;
        strip.basicKey = "level_start_tips_hard";
        break;
    case 2:
        strip.showCount = 5 * base;
        strip.basicKey = "level_start_tips_superhard";
        break;
    default:
        break; // unchanged
    }
    strip.magTxt = "X" + std::to_string(strip.showCount);
    strip.goldShown = difficulty != 0;
    return strip;
}

int DefaultBoosterBind(int itemId)
{
    switch (itemId)
    {
    case 3001:
        return 2002;
    case 3002:
        return 2003;
    case 3003:
        return 2004;
    default:
        return 0;
    }
}

bool IsBuffActive(const IPanelSeams& seams, int buffId, int64_t nowMs)
{
    PanelBuffWindow window;
    // Id 0 stands for no buff and is answered without asking the seams. A window whose EndTime
    // equals nowMs counts as over.
    return buffId != 0 && seams.GetBuffWindow(buffId, window) && window.EndTime > nowMs;
}

std::vector<StartSlotFill> FillStartSlots(const IPanelSeams& seams, int64_t nowMs, int (*bindOf)(int itemId))
{
    const auto limits = seams.ParseLevelLimit();
    if (limits.size() < 9) Platform::Log::Error("The level-limit table holds {} rows, 9 expected", limits.size());
    auto unlockOf = [&](size_t row)
    {
        // Comes before the row check, so outside the game scene or with the debug unlock even a
        // missing row counts as unlocked.
        if (!seams.IsGameScene() || seams.DebugUnlock()) return true;
        if (row >= limits.size()) return false;
        return seams.TopLevel() >= limits[row].Level;
    };
    std::vector<StartSlotFill> slots;
    for (size_t i = 0; i < 3 && i < limits.size(); ++i)
    {
        StartSlotFill slot;
        slot.id = limits[i].Id;
        slot.m_Unlock = unlockOf(i);
        // A locked slot is never unlimited, and a null bindOf means no slot is.
        slot.m_IsInfinite = slot.m_Unlock && IsBuffActive(seams, bindOf ? bindOf(slot.id) : 0, nowMs);
        slots.push_back(slot);
    }
    // Added whatever the table's length: with only two rows it lands at index 2 instead of 3.
    StartSlotFill plane;
    plane.id = 3009;
    plane.m_Unlock = unlockOf(8);
    slots.push_back(plane);
    return slots;
}

StartPlayDecision DecideStartPlay(const IPanelSeams& seams, bool needWaitingLevel, int64_t nowMs)
{
    // Waiting for resources outranks the lives check. That check applies only in the game scene,
    // where zero energy still passes while buff 2001 runs.
    if (needWaitingLevel) return StartPlayDecision::ResourceWait;
    if (seams.IsGameScene() && seams.Energy() < 1 && !IsBuffActive(seams, 2001, nowMs))
        return StartPlayDecision::NoLives;
    return StartPlayDecision::Send;
}

} // namespace Orvik::Level

namespace Orvik::Level
{

std::vector<MultiplierTipItem> MultiplierTips(bool leagueGaming, const std::vector<std::string>& collectIds,
                                              int showCount)
{
    std::vector<MultiplierTipItem> items;
    if (leagueGaming) items.push_back({-1, showCount, "Assets/GameMain/UI/UguiSprite/CommonIcons/smallCup.png"});
    for (const std::string& text : collectIds)
    {
        bool ok = false;
        const int id = ParseIntOrZero(text, &ok);
        // Tests ok rather than the number, since "0" is a valid text that also parses to 0.
        if (!ok)
        {
            Platform::Log::Error("Collectible id \"{}\" is not a number", text);
            continue;
        }
        items.push_back({id, showCount, {}});
    }
    return items;
}

} // namespace Orvik::Level
