/*
 * Every change of the value goes through Set, which clamps it, stores it, moves the fill's anchor
 * and then runs the listeners unless told not to. Changes to the range or rounding pass the
 * current value through Set again.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Platform
{

// Accepts a reversed range: a minimum of 10 and a maximum of 0 clamp to 0..10. NaN becomes the
// minimum.
float Slider::Clamped(float v) const
{
    if (std::isnan(v)) v = m_Min;
    const float lo = m_Min < m_Max ? m_Min : m_Max;
    const float hi = m_Min < m_Max ? m_Max : m_Min;
    v = v < lo ? lo : v > hi ? hi : v;
    return m_WholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify)
{
    const float next = Clamped(v);
    // Also ends the recursion when a listener sets the same value again.
    if (next == m_Value) return;
    m_Value = next;
    UpdateVisuals();
    if (!notify) return;
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& l : listeners)
        if (l) l(m_Value);
}

void Slider::SetMinValue(float v)
{
    m_Min = v;
    Set(m_Value, true);
    // Needed although Set redraws: the fill depends on the range too. Raising the minimum from 0
    // to 4 with a value of 5 and a maximum of 10 leaves the value alone but takes the fill from
    // 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    m_Max = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on)
{
    m_WholeNumbers = on;
    Set(m_Value, true);
}

void Slider::SetValue(float v)
{
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v)
{
    Set(v, false);
}

float Slider::NormalizedValue() const
{
    const float range = m_Max - m_Min;
    if (std::fabs(range) < 1e-12f) return 0.0f;
    return (m_Value - m_Min) / range;
}

void Slider::SetNormalizedValue(float t)
{
    Set(m_Min + (m_Max - m_Min) * t, true);
}

void Slider::SetFillRect(SceneObjectId fill)
{
    m_Fill = fill;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    if (!Object()) return;
    SceneObject* fill = GetEngine().Resolve(m_Fill);
    RectTransform* rect = fill ? fill->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
    rect->SetAnchorMax({NormalizedValue(), rect->AnchorMax().y});
}

} // namespace Platform
