#pragma once
// Screen captures. Nothing in the game starts them. The renderer stand-in draws every
// camera into the one screen target and has no off-screen targets, so only the screen
// capture exists here.

#include "frame/core/Singleton.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"

#include <functional>

namespace Orvik
{
class ScreenTool final : public Singleton<ScreenTool>
{
public:
    // At the end of the current frame, copies the screen rectangle (pixels, origin
    // bottom-left, as the engine's rectangles) into a new texture, then calls back. The
    // texture stays with the tool (LastCapture); a failed read leaves it empty and logs.
    void ScreenCapture(Platform::Rect rect, std::function<void()> callBack);
    const Platform::Texture2D& LastCapture() const { return m_LastCapture; }

private:
    friend class Singleton<ScreenTool>;
    ScreenTool() = default;
    Platform::Texture2D m_LastCapture;
};
} // namespace Orvik
