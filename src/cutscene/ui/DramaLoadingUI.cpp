#include "cutscene/ui/DramaLoadingUI.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
namespace
{
float Ramp(float t, float start, float length)
{
    if (length <= 0.0f) return t >= start ? 1.0f : 0.0f;
    return std::clamp((t - start) / length, 0.0f, 1.0f);
}
float Sanitized(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}
} // namespace

DramaLoadingUI::DramaLoadingUI(DramaLoadingSpec spec) : m_Spec(std::move(spec))
{
    // Script values are outside input: a NaN or infinite time acts as 0.
    m_Spec.fBlackTime = Sanitized(m_Spec.fBlackTime);
    m_Spec.fTipDelayShowTime = Sanitized(m_Spec.fTipDelayShowTime);
    m_Spec.fTipShowTime = Sanitized(m_Spec.fTipShowTime);
}

float DramaLoadingUI::ClosingStart() const
{
    const float tween = IsCircle() ? CircleTime : FadeTime;
    // The closing tween never starts before the opening one has finished.
    return std::max(m_Spec.fBlackTime - tween, tween);
}

float DramaLoadingUI::TotalTime() const
{
    return ClosingStart() + (IsCircle() ? CircleTime : FadeTime);
}

DramaLoadingUI::Frame DramaLoadingUI::Sample(float t) const
{
    Frame f;
    const float tipIn = m_Spec.fTipDelayShowTime;
    const float tipOut = m_Spec.fTipDelayShowTime + m_Spec.fTipShowTime;
    if (IsCircle())
    {
        const float closing = Ramp(t, 0.0f, CircleTime);
        const float opening = Ramp(t, ClosingStart(), CircleTime);
        const float size = t < ClosingStart() ? CircleFull * (1.0f - closing) : CircleFull * opening;
        f.circleSize = static_cast<int>(size);
        f.atEnd = t >= CircleTime;
        f.tipAlpha = (t >= tipIn && t < tipOut) ? 1.0f : 0.0f; // the tip pops in and out
    }
    else
    {
        const float in = Ramp(t, 0.0f, FadeTime);
        f.blackAlpha = t < ClosingStart() ? in : 1.0f - Ramp(t, ClosingStart(), FadeTime);
        const float up = Ramp(t, tipIn, FadeTime);
        // The fade out starts from opaque; it never shows more than the fade in has reached.
        f.tipAlpha = std::min(up, 1.0f - Ramp(t, tipOut, FadeTime));
    }
    if (t >= TotalTime()) f.tipAlpha = 0.0f; // the tip goes with the screen
    return f;
}

// Not seams: the caller's callbacks for this one call; a caller that has no use for an event
// leaves it empty.
void DramaLoadingUI::Advance(float t, const Events& events)
{
    if (m_Done) return;
    const float middle = IsCircle() ? CircleTime : FadeTime;
    if (!m_Middle && t >= middle)
    {
        m_Middle = true;
        if (IsCircle())
        {
            if (events.moveCircle) events.moveCircle(m_Spec.endX, m_Spec.endY);
        }
        else if (m_Spec.nLoadType == 1)
        {
            if (events.openBackground) events.openBackground();
        }
        else if (m_Spec.nLoadType == 2)
        {
            if (events.closeBackground) events.closeBackground();
        }
    }
    if (t >= TotalTime())
    {
        m_Done = true;
        if (events.destroy) events.destroy();
    }
}

} // namespace Orvik
