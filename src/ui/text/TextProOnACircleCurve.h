#pragma once
// Bends a rich text's line onto a circle of `radius` (text units), arching up (centre below)
// or down (centre above), by moving each character's quad so the middle of its baseline sits
// on the arc, turned away from (up) or toward (down) the centre. A text drawn on a canvas is
// bent once, before the first drawing in which it has characters (the canvas render hook), and
// again only through UpdateCurve; a text in the scene is bent whenever it is enabled again or
// changes. A radius of 0 leaves the text straight.

#include "platform/engine/Component.h"

namespace Platform
{
class RichText;
}

namespace Orvik
{

class TextProOnACircleCurve : public Platform::Clonable<TextProOnACircleCurve>
{
public:
    TextProOnACircleCurve() = default;
    TextProOnACircleCurve(const TextProOnACircleCurve& other) : Clonable(other), radius(other.radius), isUp(other.isUp)
    {
    }
    ~TextProOnACircleCurve() override;

    float radius = 50.0f;
    bool isUp = true;

    void UpdateCurve();
    bool IsOnRenderHook() const { return m_HookId != 0; }

protected:
    void Awake() override;
    void OnEnable() override { _isEnable = true; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Unhook();

    Platform::RichText* m_TextComponent = nullptr; // on the same object
    bool _isEnable = false;
    bool _isUgui = false;
    bool _isRemove = false;
    int m_HookId = 0;
};

} // namespace Orvik
