#pragma once
// Sorting order of a panel canvas (isUI) or of the renderers of an effect drawn above its
// panel.

#include "platform/engine/Component.h"

#include <string>

namespace Orvik
{
class UIDepth final : public Platform::Component
{
public:
    int order = 0;
    bool isUI = true;
    bool isTest = false;

    // Applies the order to the canvas or to the renderers (Start runs it too).
    void Apply();

    // Gives an object a drawing order of its own: as a canvas of its own (ui) that keeps the
    // scaling of the canvas around it, or as the sorting order of the renderers under it.
    static void GiveOwnOrder(Platform::SceneObject* object, int order, bool ui = true);

protected:
    void Start() override { Apply(); }
    void Update() override
    {
        if (isTest) Apply();
    }
};
} // namespace Orvik
