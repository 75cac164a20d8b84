#pragma once
// Common base of the framework's components. The framework root owns them, creates
// them in registry order and calls Update in its fixed module order once per frame;
// Shutdown runs in reverse creation order before they are destroyed.

namespace Platform
{
class FrameworkComponent
{
public:
    FrameworkComponent() = default;
    FrameworkComponent(const FrameworkComponent&) = delete;
    FrameworkComponent& operator=(const FrameworkComponent&) = delete;
    virtual ~FrameworkComponent() = default;

    // elapsed: scaled seconds of the last frame; realElapsed: unscaled seconds.
    virtual void Update(float elapsed, float realElapsed) {}
    virtual void Shutdown() {}
};
} // namespace Platform
