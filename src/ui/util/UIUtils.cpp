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
} // namespace

void UIUtils::SetActive(Platform::SceneObject* object, bool active)
{
    if (object) object->SetActive(active);
}

std::string UIUtils::CountdownRule(int64_t t)
{
    if (t < 0) t = 0;
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60, s = t % 60;
    if (d >= 1 && h != 0) return fmt::format("{0}{1} {2}{3}", d, Text("System.Time.D"), h, Text("System.Time.H"));
    if (d >= 1) return fmt::format("{0}{1}", d, Text("System.Time.Days"));
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

std::string UIUtils::ChatTime(int64_t t)
{
    if (t < 60) return {};
    const int64_t d = t / 86400, h = t / 3600 % 24, m = t / 60 % 60;
    if (d >= 1 && h != 0)
        return fmt::format("{0}{1} {2}{3}  {4}", d, Text("System.Time.D"), h, Text("System.Time.H"),
                           Text("Team.Tip.ago"));
    if (d >= 1) return fmt::format("{0}{1}  {2}", d, Text("System.Time.Days"), Text("Team.Tip.ago"));
    return fmt::format("{0}{1} {2}{3} {4}", h, Text("System.Time.H"), m, Text("System.Time.M"), Text("Team.Tip.ago"));
}

} // namespace Orvik
