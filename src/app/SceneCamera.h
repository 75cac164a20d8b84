#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "ui/effect/UI3DEffect.h"

namespace Orvik::App
{
// A scene's main camera: tagged so the game finds it, ten units in front of the scene, black
// behind, its orthographic size the scene's own; the panels, guides and their 3-D effects are not
// its to draw.
inline Platform::Camera& AddMainCamera(Platform::Engine& engine, float orthographicSize)
{
    Platform::SceneObject* camera = engine.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    auto* lens = camera->AddComponent<Platform::Camera>();
    lens->SetOrthographicSize(orthographicSize);
    lens->SetBackgroundColor({0, 0, 0, 1});
    lens->SetCullingMask(SceneCameraMask(lens->CullingMask()));
    return *lens;
}
} // namespace Orvik::App
