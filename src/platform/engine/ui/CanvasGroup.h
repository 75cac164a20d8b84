#pragma once
// Alpha and pointer switches for a whole branch of interface elements. Nested groups
// multiply their alpha; any group that is not interactable, or does not block raycasts,
// switches pointer input off for everything below it (unless it ignores parent groups).

#include "platform/engine/Component.h"

namespace Platform
{
class SceneObject;

class CanvasGroup : public Clonable<CanvasGroup>
{
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    // Product of the alphas of the enabled groups on the object and above it.
    static float EffectiveAlpha(const SceneObject& object);
    // False when a group on the object or above it turns pointer input off.
    static bool AcceptsPointer(const SceneObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Platform
