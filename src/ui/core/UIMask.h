#pragma once
// The mask behind a panel's content: "Mask" (first child of the panel's root) holding
// "Black", the full-screen image that darkens what lies below and catches clicks beside the
// panel.

#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class ViewBase;

class MaskBase
{
public:
    virtual ~MaskBase() = default;
    virtual void DestroyMask() = 0;
    virtual void CloseMask() = 0;
    virtual Platform::SceneObject* InitBasicProperty() = 0;
    virtual void SetImage(const std::string& sprite) = 0;
    virtual void ReShowMask() = 0;
    virtual void DoFadeMask(float time) = 0;
};

class UIMask final : public MaskBase
{
public:
    using ClickAction = std::function<void(Platform::SceneObject*)>;
    UIMask(ViewBase& view, ClickAction action);

    void DestroyMask() override;
    void CloseMask() override;
    Platform::SceneObject* InitBasicProperty() override;
    void SetImage(const std::string& sprite) override;
    void ReShowMask() override;
    void DoFadeMask(float time) override;

    Platform::SceneObject* TopPanel() const;  // "Mask", or null once gone
    Platform::SceneObject* MaskPanel() const; // "Black", or null once gone
    // What a pointer-down on "Black" runs (tests and tools press it this way).
    const ClickAction& Action() const { return m_Action; }
    const std::string& CurrentSprite() const { return currentSprite; }

private:
    bool PressOnOwnControl() const;

    ViewBase& viewBase;
    ClickAction m_Action;
    std::string currentSprite; // the disabled image of "Mask"
    // Ids, not pointers: the objects go with the panel's tree.
    Platform::SceneObjectId m_Top;
    Platform::SceneObjectId m_Black;
};
} // namespace Orvik
