#include "ui/widgets/UnnamedButtons.h"

#include "frame/asset/AssetCaches.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UIBind.h"

namespace Orvik
{
void UnnamedButtonBase::Awake()
{
    Platform::SceneObject* root = Object();
    ClickBtn = UIBind::Get<Platform::Button>(root, "_ClickBtn");
    TextInfo = UIBind::Get<Platform::TextLabel>(root, "_ClickBtn/_TextInfo");
    // A sprite not in the cache leaves the image as it is; the panel's atlases load it.
    Platform::SceneObject* button = root->Find("_ClickBtn");
    auto* image = button ? button->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (image != nullptr && SpriteCacheManager::Instance().Contains(m_Sprite)) image->SetSprite(m_Sprite);
}
} // namespace Orvik
