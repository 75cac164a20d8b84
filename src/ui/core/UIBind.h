#pragma once
// What the generated classes bind with: a child by relative path and its component of the
// field's kind, or none when the child or the component is missing.

#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/TemplateRegistry.h"

#include <string>

namespace Orvik::UIBind
{
template <class T> T* Get(Platform::SceneObject* root, const char* path)
{
    Platform::SceneObject* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// Puts a sprite of the sprite cache on the child's image; a sprite that is not cached, or a
// missing child, leaves things as they are (the owning panel's atlases load its sprites).
void FixedSprite(Platform::SceneObject* root, const char* path, const char* sprite);

// Attaches the template's class to the child and runs its Init.
template <class T> T* Template(Platform::SceneObject* root, const char* path, const char* templateName)
{
    Platform::SceneObject* child = root != nullptr ? root->Find(path) : nullptr;
    if (child == nullptr) return nullptr;
    return dynamic_cast<T*>(TemplateRegistry::Instance().Attach(*child, templateName));
}
} // namespace Orvik::UIBind
