#pragma once
// One particle effect rendered by its own orthographic camera ("UIEffectCamera") into a
// render texture shown by a raw image of a panel. The texture is made once, at the size of
// the first raw image, and kept when the rendering is aimed at another image. Different
// effects sit at different world positions (pos, pos, pos) so each camera sees only its own.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <cstdint>
#include <memory>

namespace Platform
{
class Camera;
class RectTransform;
class SceneObject;
struct RenderTexture;
} // namespace Platform

namespace Orvik
{
// The layers the panels' 3-D effects render on (a name frame's shine 28, the others 30): only
// each effect's own camera may draw them. A scene camera that drew them too would show the
// effect a second time, full size at its world place, behind the panels.
inline constexpr int EffectLayers[] = {28, 30};
inline uint32_t WithoutEffectLayers(uint32_t cullingMask)
{
    for (int layer : EffectLayers)
        cullingMask &= ~(1u << layer);
    return cullingMask;
}
// What a scene's own camera draws of a mask: neither the effect layers nor the panel, window and
// guide layers, whose cameras draw them; drawn by it too, a panel or a guide's darkness shows a
// second time, moved and scaled with the scene.
uint32_t SceneCameraMask(uint32_t cullingMask);

class UI3DEffect
{
public:
    UI3DEffect() = default;
    explicit UI3DEffect(float offset) : _offset(offset) {}
    ~UI3DEffect();
    UI3DEffect(const UI3DEffect&) = delete;
    UI3DEffect& operator=(const UI3DEffect&) = delete;

    // Renders on layer 30; the layer argument is not applied (kept as callers pass it).
    Platform::SceneObject* SetEffect(Platform::SceneObject* effect, int layer, Platform::RectTransform* rect, int pos,
                                     float size);
    Platform::SceneObject* SetEffect(Platform::SceneObject* effect, Platform::RectTransform* rect, int pos, float size,
                                     int layer);
    void CreateGB(Platform::SceneObject* effect, int layer, Platform::RectTransform* rect, int pos, float size);
    void SetGameObjectInfo(Platform::Vector3 scale);
    // Destroys the effect and the camera; the texture stays.
    void Destroy();

    Platform::SceneObject* EffectObject() const;
    Platform::SceneObject* CameraObject() const;
    const std::shared_ptr<Platform::RenderTexture>& Texture() const { return __renderTexture; }
    float Offset() const { return _offset; }

private:
    Platform::SceneObjectId __effectGo;
    std::shared_ptr<Platform::RenderTexture> __renderTexture;
    Platform::SceneObjectId __go; // the camera's object
    Platform::SceneObjectId __rawImage;
    float _offset = -1.0f;
};

} // namespace Orvik
