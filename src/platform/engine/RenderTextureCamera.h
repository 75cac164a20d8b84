#pragma once
// Render textures drawn by their own orthographic cameras (the town draws each character
// model that way and shows the texture on a plane). The camera of such an object never draws
// to the screen; Render draws its view into pixels when the backend can read back, and the
// texture is shown in the world as a placeholder shape named after the texture.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Render.h"
#include "platform/engine/ui/RawImage.h"

#include <memory>
#include <string>

namespace Platform
{

class RenderTextureCamera : public Clonable<RenderTextureCamera>
{
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { m_Texture = std::move(texture); }
    // The camera's view at the texture's size; false without a texture, a camera or a
    // backend that reads back (headless without drawing).
    bool Render(Texture2D& out);

    // The placeholder picture standing for the texture: "RenderTexture/<name>_<n>.png", n
    // picked from the name so that textures of one family get distinct shapes.
    static std::string PlaceholderSprite(const RenderTexture& texture, int number);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void KeepOffScreen();
    std::shared_ptr<RenderTexture> m_Texture;
};

// Shows the texture on a sprite renderer as its placeholder, worldSize units large.
void ShowRenderTexture(SpriteRenderer& sprite, const RenderTexture& texture, int number, Vector2 worldSize);

} // namespace Platform
