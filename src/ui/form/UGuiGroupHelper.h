#pragma once
// The canvas of one framework UI group: forms of the group sort above the groups below it.

#include "platform/engine/Component.h"

namespace Platform
{
class Canvas;
}

namespace Orvik
{
class UGuiGroupHelper final : public Platform::Component
{
public:
    static constexpr int DepthFactor = 10000;

    virtual void SetDepth(int depth);
    int GetDepth() const { return m_Depth; }

protected:
    void Awake() override;
    void Start() override;

private:
    int m_Depth = 0;
    Platform::Canvas* m_CachedCanvas = nullptr;
};
} // namespace Orvik
