#pragma once
// A clickable interface element with a colour-tint transition. The pointer reaches it as
// any EventTrigger (it is one; it takes enter, exit, down, up and click, so drags over it go
// on to a scroll view above); a click calls the listeners, in the order they were added,
// while the button is interactable. The tint of the current state (normal, pointer
// over, pressed, selected, disabled) times the colour multiplier becomes the colour of the
// object's SpriteRenderer, faded over fadeDuration seconds of unscaled time.
// GraphicRaycaster marks a canvas whose elements take pointer input.

#include "platform/engine/Component.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Math.h"

#include <functional>
#include <vector>

namespace Platform
{

struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor = {0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

enum class ButtonTransition : int32_t
{
    None = 0,
    ColorTint = 1,
};

enum class ButtonState : int32_t
{
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4,
};

class Button : public Clonable<Button, EventTrigger>
{
public:
    using Listener = std::function<void()>;

    Button() = default;
    // Copies keep their listeners and colours; the pointer state starts afresh.
    Button(const Button& other) = default;

    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    ButtonTransition Transition() const { return m_Transition; }
    void SetTransition(ButtonTransition transition) { m_Transition = transition; }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);

    ButtonState State() const { return m_Interactable ? m_State : ButtonState::Disabled; }
    // The colour the graphic is fading to (tint × multiplier).
    Color TargetTint() const;

    // A click as the pointer gives it (developer tools and tests press buttons this way).
    void Press();

protected:
    void OnNotify(EventTriggerType type, const PointerEventData& data) override;
    uint32_t HandledKinds() const override { return PressKinds; }
    void OnEnable() override { ApplyTint(true); }
    void Update() override;

private:
    void SetState(ButtonState state);
    void ApplyTint(bool instant);
    void Paint(Color color);

    std::vector<Listener> m_Listeners;
    ColorBlock m_Colors;
    ButtonTransition m_Transition = ButtonTransition::ColorTint;
    ButtonState m_State = ButtonState::Normal;
    bool m_Interactable = true;
    bool m_PointerInside = false;
    Color m_From = Color::White();
    Color m_Current = Color::White();
    float m_FadeElapsed = 0.0f;
    bool m_Fading = false;
};

// Marks a canvas whose elements are hit by the pointer.
class GraphicRaycaster : public Clonable<GraphicRaycaster>
{
};

} // namespace Platform
