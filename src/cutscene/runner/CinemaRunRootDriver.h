#pragma once
// The runner's per-frame step in the engine: a component on the persistent scene object
// "CinemaRunRoot" that steps the runner in the frame's late step with the scaled delta.

#include "platform/engine/Component.h"

namespace Orvik
{

class CinemaRunRootDriver final : public Platform::Component
{
public:
    // Creates the object and its driver once per engine; nothing before the engine runs.
    static void Ensure();
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace Orvik
