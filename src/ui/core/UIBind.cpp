/*
 * Swaps the sprite of a child's image only when the child, its renderer and the cached sprite
 * exist.
 */
#include "ui/core/UIBind.h"

#include "frame/asset/AssetCaches.h"

namespace Orvik::UIBind
{
void FixedSprite(Platform::SceneObject* root, const char* path, const char* sprite)
{
    auto* image = Get<Platform::SpriteRenderer>(root, path);
    if (image != nullptr && SpriteCacheManager::Instance().Contains(sprite)) image->SetSprite(sprite);
}
} // namespace Orvik::UIBind
