/*
 * Copies a rectangle of the screen, or of one camera's view, into a texture. ScreenCapture works
 * through an engine routine on a hidden helper object and leaves its result in the tool, while
 * CameraCapture returns its texture directly and GetCurrentFrameImg wraps that for the full
 * screen. Both paths round the rectangle to whole pixels and flip its y axis before they read.
 */
#include "frame/util/ScreenTool.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Orvik
{
namespace
{
// Finds the helper object by its remembered id, or creates it again when that id no longer leads
// to an object with the right name.
Platform::SceneObject* Host(Platform::Engine& engine)
{
    static Platform::SceneObjectId host;
    // A fresh engine may hand the same id to another object: check the name too.
    if (Platform::SceneObject* o = engine.Resolve(host); o != nullptr && o->Name() == "ScreenTool") return o;
    Platform::SceneObject* o = engine.CreateObject("ScreenTool");
    o->SetHideFlags(Platform::HideFlags::HideAndDontSave);
    engine.MarkPersistent(o);
    host = o->Id();
    return o;
}
} // namespace

// With no current engine nothing is started and callBack is not called.
void ScreenTool::ScreenCapture(Platform::Rect rect, std::function<void()> callBack)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    engine->StartRoutine(*Host(*engine),
                         [this, engine, rect, callBack, step = 0]() mutable -> Platform::Wait
                         {
                             // The routine's first run only asks to be resumed at the end of the
                             // frame; the second does the capture. The lambda is mutable because
                             // step must survive between the two.
                             if (step++ == 0) return Platform::Wait::EndOfFrame();
                             const int w = static_cast<int>(std::lround(rect.width)),
                                       h = static_cast<int>(std::lround(rect.height));
                             // Engine rectangles start at the bottom-left; the renderer reads from the top-left.
                             const int x = static_cast<int>(std::lround(rect.x));
                             // On a screen 1000 high, a rectangle with y 100 and height 200 starts
                             // at row 1000 - 100 - 200 = 700 from the top.
                             const int y = engine->ScreenSize().y - static_cast<int>(std::lround(rect.y)) - h;
                             Platform::Texture2D texture;
                             texture.width = w;
                             texture.height = h;
                             Platform::IRenderer* renderer = engine->Renderer();
                             if (renderer == nullptr || !renderer->ReadPixels(x, y, w, h, texture.rgba))
                             {
                                 Platform::Log::Warning("ScreenCapture: the screen could not be read");
                                 // Drops the width and height set before the read, so a failed
                                 // capture does not claim a size.
                                 texture = {};
                             }
                             // Stored before the callback, which can then read it through
                             // LastCapture. The callback runs after a failed read too, and each
                             // capture replaces the one before.
                             m_LastCapture = std::move(texture);
                             if (callBack) callBack();
                             return Platform::Wait::Done();
                         });
}

Platform::Texture2D ScreenTool::CameraCapture(Platform::Camera& camera, Platform::Rect rect)
{
    Platform::Texture2D texture;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return texture;
    const int w = static_cast<int>(std::lround(rect.width)), h = static_cast<int>(std::lround(rect.height));
    const int x = static_cast<int>(std::lround(rect.x));
    const int y = engine->ScreenSize().y - static_cast<int>(std::lround(rect.y)) - h;
    if (!engine->CaptureCamera(camera, x, y, w, h, texture))
        Platform::Log::Warning("CameraCapture: the camera could not be drawn and read");
    return texture;
}

ScreenTool::Sprite ScreenTool::GetCurrentFrameImg(Platform::Camera& camera)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Sprite sprite;
    if (engine == nullptr) return sprite;
    const auto size = engine->ScreenSize();
    // A rectangle of full height at y 0 flips to row 0, so the whole screen is covered.
    sprite.texture = CameraCapture(camera, {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)});
    return sprite;
}
} // namespace Orvik
