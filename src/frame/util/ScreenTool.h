#pragma once
// Screen and camera captures. Nothing in the game starts them.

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

    // Activates the camera's object, draws what the camera sees and copies the rectangle
    // (origin bottom-left) into a new texture; an empty one (logged) without a drawing backend.
    Platform::Texture2D CameraCapture(Platform::Camera& camera, Platform::Rect rect);
    // The whole screen through the camera, as a picture with its pivot at the centre.
    struct Sprite
    {
        Platform::Texture2D texture;
        Platform::Vector2 pivot{0.5f, 0.5f};
    };
    Sprite GetCurrentFrameImg(Platform::Camera& camera);

private:
    friend class Singleton<ScreenTool>;
    ScreenTool() = default;
    Platform::Texture2D m_LastCapture;
};
} // namespace Orvik
