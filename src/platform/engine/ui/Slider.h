#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle (optional) whose right
// anchor follows the normalised value. Listeners run when the value changes.

#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <vector>

namespace Platform
{

class Slider : public Clonable<Slider>
{
public:
    using Listener = std::function<void(float value)>;

    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    // The value is clamped into the new range (and rounded again for whole numbers).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);
    float Value() const { return m_Value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 over the range; an empty range reads as 0 (never NaN).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }

    // The fill rectangle's object: its anchor max x is the normalised value.
    void SetFillRect(SceneObjectId fill);

    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    std::vector<Listener> m_Listeners;
    SceneObjectId m_Fill;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    bool m_Interactable = true;
};

} // namespace Platform
