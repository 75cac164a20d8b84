/*
 * Switches controls on and off and animates whole numbers in text labels. The SetActive overloads
 * share one null-checking helper. DoNumber runs a tween from 0 to 1 and turns each step into a
 * number that FormatNumber puts into the format.
 */
#include "ui/util/UIUtility.h"

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Slider.h"

#include <cmath>

namespace Orvik
{
namespace
{
// Acts on the object holding the control, so other components on that object are switched with it.
void Show(Platform::Component* control, bool active)
{
    if (control && control->Object()) control->Object()->SetActive(active);
}
} // namespace

void UIUtility::SetActive(Platform::TextLabel* text, bool active)
{
    Show(text, active);
}
void UIUtility::SetActive(Platform::Button* button, bool active)
{
    Show(button, active);
}
void UIUtility::SetActive(Platform::SpriteRenderer* image, bool active)
{
    Show(image, active);
}
void UIUtility::SetActive(Platform::Slider* slider, bool active)
{
    Show(slider, active);
}

std::string UIUtility::FormatNumber(int64_t value, const std::string& format)
{
    const std::string number = std::to_string(value);
    if (format.empty()) return number;
    std::string out = format;
    // The search resumes behind the inserted digits: "{0}/{0}" with 12 becomes "12/{0}", then
    // "12/12". A format without {0} comes back unchanged, without the number.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

Platform::Tween UIUtility::DoNumber(Platform::TextLabel* text, int64_t start, int64_t end, float duration,
                                    Platform::Ease ease, const std::string& format)
{
    if (text == nullptr || text->Object() == nullptr) return {};
    Platform::Engine& engine = text->GetEngine();
    const Platform::SceneObjectId id = text->Object()->Id();
    auto show = [&engine, id, start, end, format](float t)
    {
        // The label is found again by id at each step, so a step after its object is gone does
        // nothing.
        Platform::SceneObject* o = engine.Resolve(id);
        Platform::TextLabel* label = o ? o->GetComponent<Platform::TextLabel>() : nullptr;
        if (label == nullptr) return;
        // In double: exact for every count a player can hold.
        const double value = static_cast<double>(start) + (static_cast<double>(end) - static_cast<double>(start)) * t;
        // Going from 0 to 10, t = 0.25 gives 2.5 and shows 2. From t = 1 on, end itself is shown,
        // free of rounding and of any overshoot by the ease.
        const int64_t shown = t >= 1.0f ? end : static_cast<int64_t>(std::floor(value));
        label->SetText(FormatNumber(shown, format));
    };
    // Writes the start value at once, so the old text does not stay until the tween's first step.
    show(0.0f);
    return engine.Tweens().Float(0.0f, 1.0f, duration, show).SetEase(ease).SetUnscaled().SetTarget(id);
}

} // namespace Orvik
