/*
 * Builds cameras that each draw one interface layer, sized from the screen's shape by
 * OrthographicSizeFor.
 */
#include "platform/engine/ui/UICamera.h"

#include "platform/core/Check.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Platform
{

float UICamera::OrthographicSizeFor(Vector2Int screen)
{
    // A screen without a size yet gets the 9.6 of the reference shape, which avoids dividing by
    // zero.
    if (screen.x <= 0 || screen.y <= 0) return 5.4f / 0.5625f;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // 1080x2400 has aspect 0.45 and gives 12; 1920x1080 is capped at 0.5625 and gives 9.6.
    return 5.4f / std::min(aspect, 0.5625f);
}

Camera* UICamera::Create(Engine& engine, std::string name, int layer, float depth, SceneObject* parent)
{
    // Checked before the object exists, so a refused layer leaves nothing behind in the scene and
    // the shift below stays in range.
    CHECK_OR_RETURN(layer >= 0 && layer < Layers::Count, nullptr, "UI camera {} asked for layer {}", name, layer);
    SceneObject* object = engine.CreateObject(std::move(name), parent);
    object->SetLayer(layer);
    auto* camera = object->AddComponent<Camera>();
    camera->SetCullingMask(1u << layer);
    camera->SetDepth(depth);
    camera->SetClearFlags(CameraClearFlags::Depth);
    camera->SetNearClipPlane(-30.0f);
    camera->SetFarClipPlane(1000.0f);
    camera->SetOrthographicSize(OrthographicSizeFor(engine.ScreenSize()));
    return camera;
}

} // namespace Platform
