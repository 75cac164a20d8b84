#pragma once
// Showing and hiding objects, and the countdown and chat-age texts of the screens.
// D, H, M, Days and Ago are the localised strings of "System.Time.D", "System.Time.H",
// "System.Time.M", "System.Time.Days" and "Team.Tip.ago" (the key itself without localisation).

#include <cstdint>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
namespace UIUtils
{
void SetActive(Platform::SceneObject* object, bool active); // a missing object is ignored
// The time units the screens write a number with. Hours standing alone, no minutes after
// them, have a text of their own: Chinese says "小时" there and "时" beside other units.
enum class TimeUnit
{
    Day,
    Hour,
    Hours,
    Minute,
    Days
};
// The number in its unit's localised text: a text holding the number's place ("{0}d") gets
// it there, any other text follows the number.
std::string WithTimeUnit(int64_t number, TimeUnit unit);
// Seconds 0 or more; a negative count reads as 0.
std::string CountdownRule(int64_t seconds);
// Seconds 1 or more; under one minute (and negative counts) give the empty text.
std::string ChatTime(int64_t seconds);
} // namespace UIUtils
} // namespace Orvik
