/*
 * Turns second counts into localised countdown and age texts. Both split the seconds into days,
 * hours and minutes and let WithTimeUnit join each number with its unit's text.
 */
#include "ui/util/UIUtils.h"

#include "frame/core/Framework.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/util/UIUtility.h"

#include <fmt/format.h>

namespace Orvik
{
namespace
{
std::string Text(const char* key)
{
    Platform::LocalizationComponent* l = Framework::HasLocalization();
    return l ? l->GetString(key) : std::string(key);
}

// Indexed by the value of TimeUnit, so the order here must follow the enum: Hours is 2 and picks
// "System.Time.Hours".
constexpr const char* kTimeUnitKeys[] = {"System.Time.D", "System.Time.H", "System.Time.Hours", "System.Time.M",
                                         "System.Time.Days"};
} // namespace

std::string UIUtils::WithTimeUnit(int64_t number, TimeUnit unit)
{
    const std::string text = Text(kTimeUnitKeys[static_cast<size_t>(unit)]);
    // Without localisation the key itself is the unit text, so 3 days read "3System.Time.D".
    if (text.find("{0}") == std::string::npos) return fmt::format("{0}{1}", number, text);
    return UIUtility::FormatNumber(number, text);
}

void UIUtils::SetActive(Platform::SceneObject* object, bool active)
{
    if (object) object->SetActive(active);
}

std::string UIUtils::CountdownRule(int64_t t)
{
    if (t < 0) t = 0;
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60, s = t % 60;
    // 90000 seconds are 1 day and 1 hour and show both. 88200 are 1 day and 30 minutes: the hour
    // is 0, so the day stands alone. 3661 gives 01:01:01.
    if (d >= 1 && h != 0) return WithTimeUnit(d, TimeUnit::Day) + " " + WithTimeUnit(h, TimeUnit::Hour);
    if (d >= 1) return WithTimeUnit(d, TimeUnit::Days);
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

std::string UIUtils::ChatTime(int64_t t)
{
    if (t < 60) return {};
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60;
    if (d >= 1 && h != 0)
        return WithTimeUnit(d, TimeUnit::Day) + " " + WithTimeUnit(h, TimeUnit::Hour) + "  " + Text("Team.Tip.ago");
    if (d >= 1) return WithTimeUnit(d, TimeUnit::Days) + "  " + Text("Team.Tip.ago");
    // Below one hour the hour is still written: 300 seconds read as 0 hours and 5 minutes.
    return WithTimeUnit(h, TimeUnit::Hour) + " " + WithTimeUnit(m, TimeUnit::Minute) + " " + Text("Team.Tip.ago");
}

} // namespace Orvik
