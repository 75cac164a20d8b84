/*
 * Turns pointer events into a button state, a tint and listener calls. OnNotify moves the state,
 * SetState starts a fade through ApplyTint, and Update carries it on each frame until Paint has
 * set the target colour. The pointer state is tracked even while the button is not interactable,
 * so enabling it again shows where the pointer really is.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace Platform
{
namespace
{
// Alpha is scaled too: the default disabled alpha of 0.5 with a multiplier of 0.5 gives 0.25.
Color Times(Color c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
} // namespace

void Button::SetInteractable(bool interactable)
{
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    ApplyTint(false);
}

void Button::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    ApplyTint(true);
}

Color Button::TargetTint() const
{
    Color c = m_Colors.normalColor;
    switch (State())
    {
    case ButtonState::Normal:
        c = m_Colors.normalColor;
        break;
    case ButtonState::Highlighted:
        c = m_Colors.highlightedColor;
        break;
    case ButtonState::Pressed:
        c = m_Colors.pressedColor;
        break;
    case ButtonState::Selected:
        c = m_Colors.selectedColor;
        break;
    case ButtonState::Disabled:
        c = m_Colors.disabledColor;
        break;
    }
    return Times(c, m_Colors.colorMultiplier);
}

// Goes through Notify, so the click reaches the listeners by way of OnNotify, as a pointer's click
// does.
void Button::Press()
{
    if (!m_Interactable || !IsActiveAndEnabled()) return;
    Notify(EventTriggerType::PointerClick, {});
}

void Button::OnNotify(EventTriggerType type, const PointerEventData&)
{
    switch (type)
    {
    case EventTriggerType::PointerEnter:
        m_PointerInside = true;
        SetState(ButtonState::Highlighted);
        break;
    case EventTriggerType::PointerExit:
        m_PointerInside = false;
        SetState(ButtonState::Normal);
        break;
    case EventTriggerType::PointerDown:
        SetState(ButtonState::Pressed);
        break;
    case EventTriggerType::PointerUp:
        // A release outside the button ends in Normal, because the exit has already cleared
        // m_PointerInside.
        SetState(m_PointerInside ? ButtonState::Highlighted : ButtonState::Normal);
        break;
    case EventTriggerType::PointerClick:
    {
        // Checked here as well as in Press, as a click can arrive without passing through Press.
        if (!m_Interactable) return;
        // A copy: a listener may add listeners or destroy the button.
        const std::vector<Listener> listeners = m_Listeners;
        for (const Listener& l : listeners)
            if (l) l();
        break;
    }
    default:
        break;
    }
}

void Button::SetState(ButtonState state)
{
    if (m_State == state) return;
    m_State = state;
    ApplyTint(false);
}

void Button::ApplyTint(bool instant)
{
    if (m_Transition != ButtonTransition::ColorTint) return;
    if (instant || m_Colors.fadeDuration <= 0.0f)
    {
        m_Fading = false;
        Paint(TargetTint());
        return;
    }
    // Starts from the colour shown now, so a fade cut short by a new state does not jump.
    m_From = m_Current;
    m_FadeElapsed = 0.0f;
    m_Fading = true;
}

void Button::Update()
{
    if (!m_Fading || IsDestroyed()) return;
    m_FadeElapsed += Time::UnscaledDeltaTime();
    // Clamped to exactly 1 at the end: with a duration of 0.1, 0.05 elapsed gives 0.5 and 0.12
    // gives 1. A zero duration takes the first branch and is never divided by.
    const float t = m_FadeElapsed >= m_Colors.fadeDuration ? 1.0f : m_FadeElapsed / m_Colors.fadeDuration;
    Paint(Color::LerpUnclamped(m_From, TargetTint(), t));
    if (t >= 1.0f) m_Fading = false;
}

void Button::Paint(Color color)
{
    // Remembered even without a SpriteRenderer, as the next fade starts from it.
    m_Current = color;
    if (SceneObject* o = Object())
        if (auto* graphic = o->GetComponent<SpriteRenderer>()) graphic->SetColor(color);
}

} // namespace Platform
