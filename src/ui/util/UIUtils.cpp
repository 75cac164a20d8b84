#include "ui/util/UIUtils.h"

#include "frame/core/Framework.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"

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

// The number and its unit: a dictionary text that holds the number's place ("{0}d") gets the
// number there, any other text follows the number.
std::string Unit(int64_t number, const char* key)
{
    const std::string unit = Text(key);
    const size_t at = unit.find("{0}");
    if (at == std::string::npos) return fmt::format("{0}{1}", number, unit);
    return unit.substr(0, at) + std::to_string(number) + unit.substr(at + 3);
}
} // namespace

void UIUtils::SetActive(Platform::SceneObject* object, bool active)
{
    if (object) object->SetActive(active);
}

std::string UIUtils::CountdownRule(int64_t t)
{
    if (t < 0) t = 0;
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60, s = t % 60;
    if (d >= 1 && h != 0) return Unit(d, "System.Time.D") + " " + Unit(h, "System.Time.H");
    if (d >= 1) return Unit(d, "System.Time.Days");
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

std::string UIUtils::ChatTime(int64_t t)
{
    if (t < 60) return {};
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60;
    if (d >= 1 && h != 0)
        return Unit(d, "System.Time.D") + " " + Unit(h, "System.Time.H") + "  " + Text("Team.Tip.ago");
    if (d >= 1) return Unit(d, "System.Time.Days") + "  " + Text("Team.Tip.ago");
    return Unit(h, "System.Time.H") + " " + Unit(m, "System.Time.M") + " " + Text("Team.Tip.ago");
}

} // namespace Orvik
