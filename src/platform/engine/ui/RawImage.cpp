/*
 * Mirrors the raw image's texture and colour onto a sprite renderer on the same object; both
 * setters store their value and reapply everything through Show.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Platform
{

void RawImage::SetTexture(std::shared_ptr<RenderTexture> texture)
{
    m_Texture = std::move(texture);
    Show();
}

void RawImage::SetColor(Color c)
{
    m_Color = c;
    Show();
}

void RawImage::Show()
{
    // While disabled, the setters just store their value, and OnEnable applies it later.
    if (!Object() || !Enabled()) return;
    auto* sprite = Object()->GetOrAddComponent<SpriteRenderer>();
    const std::string name = m_Texture && !m_Texture->name.empty() ? m_Texture->name : Object()->Name();
    sprite->SetSprite("RenderTexture/" + name + ".png");
    sprite->SetColor(m_Color);
    sprite->SetEnabled(m_Texture != nullptr);
}

void RawImage::OnDisable()
{
    if (auto* sprite = Object() ? Object()->GetComponent<SpriteRenderer>() : nullptr) sprite->SetEnabled(false);
}

} // namespace Platform
