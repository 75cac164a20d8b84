/*
 * Answers questions about an object by walking from it up through its parents and combining the
 * enabled groups met on the way. Alphas multiply, while for the pointer questions one switched-off
 * flag settles the answer. A group that ignores its parents still counts itself, then ends the
 * walk.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace Platform
{

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    const uint64_t scene = object.GetEngine().SceneChanges();
    // The kept product holds only while both counters read as they did when it was stored: the
    // engine's scene changes and the groups' own s_Changes.
    if (object.m_GroupAlphaAt == scene && object.m_GroupAlphaGroups == s_Changes) return object.m_GroupAlpha;
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        // A group at 0.5 under one at 0.4 gives 0.2.
        alpha *= group->m_Alpha;
        if (group->m_IgnoreParentGroups) break;
    }
    object.m_GroupAlpha = alpha, object.m_GroupAlphaAt = scene, object.m_GroupAlphaGroups = s_Changes;
    return alpha;
}

bool CanvasGroup::AcceptsPointer(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        // These flags are read afresh on each call, so their setters need not raise s_Changes.
        if (!group->m_Interactable || !group->m_BlocksRaycasts) return false;
        if (group->m_IgnoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        if (!group->m_BlocksRaycasts) return false;
        if (group->m_IgnoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::InteractableAt(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
    {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        if (!group->m_Interactable) return false;
        if (group->m_IgnoreParentGroups) break;
    }
    return true;
}

} // namespace Platform
