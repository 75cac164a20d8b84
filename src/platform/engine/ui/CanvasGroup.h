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
    CanvasGroup() { ++s_Live; }
    CanvasGroup(const CanvasGroup& other)
        : Clonable(other), m_Alpha(other.m_Alpha), m_Interactable(other.m_Interactable),
          m_BlocksRaycasts(other.m_BlocksRaycasts), m_IgnoreParentGroups(other.m_IgnoreParentGroups)
    {
        ++s_Live;
    }
    CanvasGroup& operator=(const CanvasGroup&) = delete;
    ~CanvasGroup() override { --s_Live; }
    // Groups alive anywhere: drawing skips the alpha walk while there are none.
    static int LiveCount() { return s_Live; }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha)
    {
        const float clamped = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
        if (clamped != m_Alpha) m_Alpha = clamped, ++s_Changes;
    }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on)
    {
        if (on != m_IgnoreParentGroups) m_IgnoreParentGroups = on, ++s_Changes;
    }

    // Product of the alphas of the enabled groups on the object and above it (kept on the
    // object while no group, component, parent or enabled flag changed).
    static float EffectiveAlpha(const SceneObject& object);
    // False when a group on the object or above it turns pointer input off.
    static bool AcceptsPointer(const SceneObject& object);
    // False when a group on the object or above it lets the pointer through to what lies below.
    static bool BlocksRaycastsAt(const SceneObject& object);
    // False when a group on the object or above it is not interactable (the pointer stops
    // there but reaches nobody).
    static bool InteractableAt(const SceneObject& object);

private:
    static inline int s_Live = 0;
    // Every change of a group's alpha or its ignoring of parents (any engine's); the rest of
    // what the alpha depends on counts in the engine's scene changes.
    static inline uint64_t s_Changes = 1;
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Platform
