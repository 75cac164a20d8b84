#pragma once
// Null-safe widget calls the level screens share: a view whose prefab lacks a widget leaves
// its pointer null, and the screens carry on without it.

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace Orvik::Level::PanelWidgets
{

inline void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}
inline bool Shown(Platform::Component* c)
{
    return c != nullptr && c->Object()->ActiveSelf();
}
inline void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

} // namespace Orvik::Level::PanelWidgets
