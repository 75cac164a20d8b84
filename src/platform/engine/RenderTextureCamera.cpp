/*
 * Captures what an object's own camera sees while keeping that camera off the screen. Awake and
 * OnEnable both switch the camera off, and Render turns it on just around one CaptureCamera call.
 * ShowRenderTexture doesn't use captured pixels: it gives a sprite a path built from the texture's
 * name.
 */
#include "platform/engine/RenderTextureCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace Platform
{

void RenderTextureCamera::Awake()
{
    KeepOffScreen();
}

void RenderTextureCamera::OnEnable()
{
    KeepOffScreen();
}

void RenderTextureCamera::KeepOffScreen()
{
    if (Object() == nullptr) return;
    if (Camera* camera = Object()->GetComponent<Camera>()) camera->SetEnabled(false);
}

bool RenderTextureCamera::Render(Texture2D& out)
{
    // Cleared first, so an early false leaves an empty picture and not the previous one.
    out = {};
    if (!m_Texture || Object() == nullptr || m_Texture->width <= 0 || m_Texture->height <= 0) return false;
    Camera* camera = Object()->GetComponent<Camera>();
    if (camera == nullptr) return false;
    // Enabled only for this one capture: the screen pass never sees it.
    camera->SetEnabled(true);
    const bool done = Object()->GetEngine().CaptureCamera(*camera, 0, 0, m_Texture->width, m_Texture->height, out);
    camera->SetEnabled(false);
    return done;
}

std::string RenderTextureCamera::PlaceholderSprite(const RenderTexture& texture, int number)
{
    const std::string name = texture.name.empty() ? std::string("RenderTexture") : texture.name;
    // The sign is dropped: -3 and 3 both end in "_3.png".
    return "RenderTexture/" + name + "_" + std::to_string(number < 0 ? -number : number) + ".png";
}

void ShowRenderTexture(SpriteRenderer& sprite, const RenderTexture& texture, int number, Vector2 worldSize)
{
    sprite.SetSprite(RenderTextureCamera::PlaceholderSprite(texture, number));
    sprite.SetDrawSize(worldSize);
}

} // namespace Platform
