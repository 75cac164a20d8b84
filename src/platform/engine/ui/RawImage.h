#pragma once
// Render textures and the raw images that show them. A render texture here is a placeholder:
// it has its size, depth and anti-aliasing and knows which camera renders into it, but holds
// no pixels. Cameras that render into a texture are named by their RenderTarget component.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace Platform
{

struct RenderTexture
{
    int width = 0;
    int height = 0;
    int depth = 0; // depth-buffer bits
    int antiAliasing = 1;
    std::string name;
};

// On a camera's object: the camera draws into the texture instead of the screen.
class RenderTarget : public Clonable<RenderTarget>
{
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { m_Texture = std::move(texture); }

private:
    std::shared_ptr<RenderTexture> m_Texture; // shared with the raw images showing it
};

// An interface element showing a render texture. It is drawn as a placeholder filling its
// rectangle: a sprite renderer on the same object (added when missing) shows the missing
// picture "RenderTexture/<texture name>.png" while the raw image is enabled.
class RawImage : public Clonable<RawImage>
{
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture);
    Color GetColor() const { return m_Color; }
    void SetColor(Color c);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

protected:
    void Awake() override { Show(); }
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void Show();

    std::shared_ptr<RenderTexture> m_Texture;
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace Platform
