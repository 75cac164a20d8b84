/*
 * Converts points by going through screen pixels: one camera or canvas turns the input into a
 * screen point, another turns that into the wanted space. Screen-space canvases are handled by
 * arithmetic instead of a camera: their local origin is taken as the screen's centre and one
 * canvas unit as ScaleFactor pixels. The two shared camera ids are resolved again on each use, and
 * several conversions fill them as a side effect. When a camera or canvas is missing, the
 * functions that return a bool give false, while the others hand back a fallback value.
 */
#include "ui/util/TransformationUtil.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Orvik
{
using Platform::Camera;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
// Gives null when there is no engine, no such object or no Camera on it, so callers test the
// result instead of holding a camera pointer between calls.
Camera* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* o = engine ? engine->Resolve(id) : nullptr;
    return o ? o->GetComponent<Camera>() : nullptr;
}
} // namespace

void TransformationUtil::SetScenceCamera(const Camera* camera)
{
    // A null camera, or one without an object, clears the kept id.
    s_ScenceCamera = camera && camera->Object() ? camera->Object()->Id() : Platform::SceneObjectId{};
}

void TransformationUtil::SetUGUICamera(const Camera* camera)
{
    s_UGUICamera = camera && camera->Object() ? camera->Object()->Id() : Platform::SceneObjectId{};
}

Camera* TransformationUtil::ScenceCamera()
{
    return Resolve(s_ScenceCamera);
}

Camera* TransformationUtil::UGUICamera()
{
    if (Camera* c = Resolve(s_UGUICamera)) return c;
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* o = engine ? engine->Find("UICamera") : nullptr;
    Camera* found = o ? o->GetComponent<Camera>() : nullptr;
    // A search that finds nothing stores an empty id, which replaces the one that no longer
    // resolved.
    SetUGUICamera(found);
    return found;
}

Vector3 TransformationUtil::WorldToScreenPoint(Vector3 world)
{
    Camera* camera = ScenceCamera();
    // The main camera is only borrowed for this call; unlike CalTargetPos, this does not keep it.
    if (camera == nullptr && Platform::Engine::Current()) camera = Camera::Main(*Platform::Engine::Current());
    return WorldToScreenPoint(camera, world);
}

Vector3 TransformationUtil::WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    // Without a camera the result is a default Vector3, which callers cannot tell from a converted
    // point.
    return camera ? camera->WorldToScreenPoint(world) : Vector3{};
}

Vector3 TransformationUtil::UIPointToScreenPoint(Vector3 world)
{
    return WorldToScreenPoint(UGUICamera(), world);
}

// Builds a line from the screen point and cuts it with the plane through the rectangle's position.
// The rectangle's size is not tested, so a hit may lie outside its edges. On false, world is left
// as it was.
bool TransformationUtil::ScreenPointToWorldPointInRectangle(const Platform::RectTransform& rect, Vector2 screen,
                                                            Vector3& world, const Camera* camera)
{
    const SceneObject* object = rect.Object();
    if (object == nullptr) return false;
    if (camera == nullptr) camera = UGUICamera();
    Vector3 origin, direction;
    if (camera != nullptr)
    {
        origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        // The direction is the camera's forward axis for every screen point, which matches the
        // parallel rays of an orthographic view.
        direction = camera->Object()->TransformDirection(Vector3::Forward());
    }
    else if (const Platform::Canvas* canvas = object->GetComponentInParent<Platform::Canvas>())
    {
        // Pixels are counted from the screen's centre and divided by the scale: on a 1920 x 1080
        // screen with scale 2, the point (1160, 540) becomes (100, 0) on the canvas.
        const Platform::Vector2Int size = object->GetEngine().ScreenSize();
        const float scale = canvas->ScaleFactor();
        if (scale <= 0.0f) return false;
        origin = canvas->Object()->TransformPoint(
            {(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, 0.0f});
        direction = canvas->Object()->TransformDirection(Vector3::Forward());
    }
    else
        return false;
    const Vector3 normal = object->TransformDirection(Vector3::Forward());
    const float facing = Vector3::Dot(direction, normal);
    // A plane seen edge-on has no usable crossing, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // The offset along the normal divided by the direction's share of it: with the origin at z =
    // -10, the plane at z = 0 and both vectors along z, t is 10. A negative t is accepted too.
    const float t = Vector3::Dot(object->Position() - origin, normal) / facing;
    world = origin + direction * t;
    return true;
}

bool TransformationUtil::ScreenPointToLocalPointInRectangle(const Platform::RectTransform& rect, Vector2 screen,
                                                            Vector2& local, const Camera* camera)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world, camera)) return false;
    const Vector3 p = rect.Object()->InverseTransformPoint(world);
    // The hit lies in the rectangle's own plane, so its local z carries nothing and is dropped.
    local = {p.x, p.y};
    return true;
}

Vector3 TransformationUtil::CalTargetPos(Vector3 uiWorld)
{
    Platform::Engine* engine = Platform::Engine::Current();
    // This must come before the camera is read below; the main camera found here stays kept for
    // later calls.
    if (ScenceCamera() == nullptr && engine) SetScenceCamera(Camera::Main(*engine));
    const Camera* ui = UGUICamera();
    const Camera* scene = ScenceCamera();
    if (ui == nullptr || scene == nullptr) return uiWorld;
    const Vector3 screen = ui->WorldToScreenPoint(uiWorld);
    // The depth from the interface camera is replaced by 0, as it means nothing to the scene
    // camera.
    return scene->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

Vector3 TransformationUtil::CalTargetPos(const SceneObject& uiElement)
{
    const Platform::Canvas* canvas = uiElement.GetComponentInParent<Platform::Canvas>();
    // Such an element has a real world position, so the camera route of the other overload
    // applies.
    if (canvas == nullptr || canvas->RenderMode() == Platform::CanvasRenderMode::WorldSpace)
        return CalTargetPos(uiElement.Position());
    if (ScenceCamera() == nullptr) SetScenceCamera(Camera::Main(uiElement.GetEngine()));
    const Camera* scene = ScenceCamera();
    const float scale = canvas->ScaleFactor();
    if (scene == nullptr || scale <= 0.0f) return uiElement.Position();
    const Vector3 local = canvas->Object()->InverseTransformPoint(uiElement.Position());
    const Platform::Vector2Int size = uiElement.GetEngine().ScreenSize();
    // Local units become pixels from the centre: on 1920 x 1080 with scale 1.5, the local point
    // (100, -40) gives the screen point (1110, 480). SceneToUIPoint undoes this step.
    return scene->ScreenToWorldPoint({size.x * 0.5f + local.x * scale, size.y * 0.5f + local.y * scale, 0.0f});
}

Vector3 TransformationUtil::SceneToUIPoint(const SceneObject& uiElement, Vector3 sceneWorld)
{
    const Platform::Canvas* canvas = uiElement.GetComponentInParent<Platform::Canvas>();
    if (ScenceCamera() == nullptr) SetScenceCamera(Camera::Main(uiElement.GetEngine()));
    const Camera* scene = ScenceCamera();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 0.0f;
    // Handing back sceneWorld unchanged is the only sign that no conversion took place.
    if (canvas == nullptr || canvas->RenderMode() == Platform::CanvasRenderMode::WorldSpace || scene == nullptr ||
        scale <= 0.0f)
        return sceneWorld;
    const Vector3 screen = scene->WorldToScreenPoint(sceneWorld);
    const Platform::Vector2Int size = uiElement.GetEngine().ScreenSize();
    return canvas->Object()->TransformPoint(
        {(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, uiElement.Position().z});
}

bool TransformationUtil::ScreenPointToCanvasWorld(const SceneObject& uiElement, Vector2 screen, Vector3& world)
{
    const Platform::Canvas* canvas = uiElement.GetComponentInParent<Platform::Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 0.0f;
    if (canvas == nullptr || canvas->RenderMode() == Platform::CanvasRenderMode::WorldSpace || scale <= 0.0f)
        return false;
    const Platform::Vector2Int size = uiElement.GetEngine().ScreenSize();
    // The element's own depth on the canvas is kept, so a move to the result shifts it only across
    // the canvas.
    const float z = canvas->Object()->InverseTransformPoint(uiElement.Position()).z;
    world =
        canvas->Object()->TransformPoint({(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, z});
    return true;
}

float TransformationUtil::CameraLengthToCanvas(const SceneObject& uiElement, float length)
{
    const Platform::Canvas* canvas = uiElement.GetComponentInParent<Platform::Canvas>();
    const Camera* camera = UGUICamera();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 0.0f;
    if (canvas == nullptr || canvas->RenderMode() == Platform::CanvasRenderMode::WorldSpace || camera == nullptr ||
        scale <= 0.0f || camera->OrthographicSize() <= 0.0f)
        return length;
    // OrthographicSize is half the visible height: 1080 pixels at size 5 make 108 pixels per unit,
    // so a length of 2 at scale 1.5 becomes 144 canvas units.
    const float pixelsPerUnit = camera->PixelRect().height / (2.0f * camera->OrthographicSize());
    return length * pixelsPerUnit / scale;
}

} // namespace Orvik
