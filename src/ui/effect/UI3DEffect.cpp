/*
 * Shows a particle effect inside a panel: a camera of its own films the effect into a render
 * texture, and a raw image displays that texture. Both SetEffect overloads go through CreateGB,
 * which places the effect, finds or makes the camera and texture, and connects them to the image.
 * Effect and camera are held as object ids and resolved at each use, so callers must expect null
 * when there is no engine or the object has gone.
 */
#include "ui/effect/UI3DEffect.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RawImage.h"

namespace Orvik
{
using Platform::SceneObject;

// A layer name the engine doesn't know gives a negative number and is skipped, since shifting by
// it would be undefined. With only "UI" known, at layer 5, a mask of 0xFFFFFFFF loses bits 5, 28
// and 30 and becomes 0xAFFFFFDF.
uint32_t SceneCameraMask(uint32_t cullingMask)
{
    for (const char* name : {"UI", "Window", "Guide"})
        if (const int layer = Platform::Layers::NameToLayer(name); layer >= 0) cullingMask &= ~(1u << layer);
    return WithoutEffectLayers(cullingMask);
}

namespace
{
Platform::Engine* EngineOf(SceneObject* o)
{
    return o ? &o->GetEngine() : Platform::Engine::Current();
}
} // namespace

UI3DEffect::~UI3DEffect() = default;

SceneObject* UI3DEffect::EffectObject() const
{
    Platform::Engine* e = Platform::Engine::Current();
    return e ? e->Resolve(__effectGo) : nullptr;
}

SceneObject* UI3DEffect::CameraObject() const
{
    Platform::Engine* e = Platform::Engine::Current();
    return e ? e->Resolve(__go) : nullptr;
}

SceneObject* UI3DEffect::SetEffect(SceneObject* effect, int /*layer*/, Platform::RectTransform* rect, int pos,
                                   float size)
{
    CreateGB(effect, 30, rect, pos, size);
    return EffectObject();
}

SceneObject* UI3DEffect::SetEffect(SceneObject* effect, Platform::RectTransform* rect, int pos, float size, int layer)
{
    CreateGB(effect, layer, rect, pos, size);
    return EffectObject();
}

// A null effect means the one already held, so a rendering can be aimed at another image without
// passing its effect again; with none held the call does nothing.
void UI3DEffect::CreateGB(SceneObject* effect, int layer, Platform::RectTransform* rect, int pos, float size)
{
    // The layouts have no raw-image kind: the point an effect shows on takes one when it has none.
    Platform::RawImage* raw =
        rect && rect->Object() ? rect->Object()->GetOrAddComponent<Platform::RawImage>() : nullptr;
    if (effect == nullptr) effect = EffectObject();
    if (effect == nullptr) return;
    // The effect is recorded, layered, scaled and moved before the image is checked, so after a
    // call without a rect a later call with a null effect still finds it.
    __effectGo = effect->Id();
    Platform::Engine& engine = effect->GetEngine();
    if (layer >= 0 && layer < Platform::Layers::Count) effect->SetLayerRecursively(layer);
    effect->SetLocalScale({size, size, size});
    const float p = static_cast<float>(pos);
    effect->SetPosition({p, p, p});
    if (raw == nullptr)
    {
        Platform::Log::Error("EffectPrefab can't be null");
        return;
    }
    SceneObject* cameraObject = engine.Resolve(__go);
    if (cameraObject == nullptr)
    {
        cameraObject = engine.CreateObject("UIEffectCamera");
        cameraObject->AddComponent<Platform::Camera>();
        cameraObject->AddComponent<Platform::RenderTarget>();
        __go = cameraObject->Id();
    }
    // The camera stands 10 units before the effect on the z axis: pos 30 puts the effect at (30,
    // 30, 30) and the camera at (30, 30, 20).
    cameraObject->SetPosition({p, p, p - 10.0f});
    cameraObject->LookAt(effect->Position());
    if (!__renderTexture)
    {
        __renderTexture = std::make_shared<Platform::RenderTexture>();
        __renderTexture->width = static_cast<int>(rect->Size().x);
        __renderTexture->height = static_cast<int>(rect->Size().y);
        __renderTexture->depth = 24;
        __renderTexture->name = effect->Name();
    }
    __renderTexture->antiAliasing = 1;
    auto* camera = cameraObject->GetComponent<Platform::Camera>();
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    // Zero alpha leaves the texture transparent wherever the effect draws nothing.
    camera->SetBackgroundColor({0, 0, 0, 0});
    // Only the effect's layer is drawn, bit 30 for layer 30. A layer out of range gives an empty
    // mask rather than an invalid shift.
    camera->SetCullingMask(layer >= 0 && layer < Platform::Layers::Count ? 1u << layer : 0u);
    camera->SetOrthographicSize(5.0f);
    cameraObject->GetComponent<Platform::RenderTarget>()->SetTexture(__renderTexture);
    raw->SetTexture(__renderTexture);
    raw->SetEnabled(true);
    __rawImage = rect->Object()->Id();
}

void UI3DEffect::SetGameObjectInfo(Platform::Vector3 scale)
{
    if (SceneObject* effect = EffectObject()) effect->SetLocalScale(scale);
}

// Clearing the ids makes a second call harmless and lets a later CreateGB build a new camera.
void UI3DEffect::Destroy()
{
    Platform::Engine* engine = EngineOf(nullptr);
    if (engine == nullptr) return;
    if (SceneObject* effect = engine->Resolve(__effectGo)) engine->Destroy(effect);
    if (SceneObject* camera = engine->Resolve(__go)) engine->Destroy(camera);
    __effectGo = {};
    __go = {};
}

} // namespace Orvik
