/*
 * Decides which panel's mask is visible and how dark it is. SetMaskWindow lists a panel, lays out
 * and paints its mask, and takes the panel off the list again if its type isn't a dark one. The
 * list therefore holds the dark-masked panels in opening order, and CancelMaskWindow uses its last
 * entry to find the mask to bring back. The presenters are plain pointers, so each must be
 * cancelled before it is destroyed.
 */
#include "ui/core/UIMaskManager.h"

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UIMask.h"
#include "ui/core/ViewBase.h"

#include <algorithm>

namespace Orvik
{
void UIMaskManager::SetMaskWindow(PresenterBase* presenter, const std::string& sprite, Defines::UIMaskType maskType)
{
    if (presenter == nullptr) return;
    const bool known = std::any_of(m_CacheMaskInfo.begin(), m_CacheMaskInfo.end(),
                                   [presenter](const MaskInfo& m) { return m.Presenter == presenter; });
    // A panel already listed keeps its entry and its place, so there is at most one entry per
    // presenter.
    if (!known) m_CacheMaskInfo.emplace_back(presenter, sprite, maskType);
    MaskBase* mask = presenter->GetMask();
    Platform::SceneObject* black = mask != nullptr ? mask->InitBasicProperty() : nullptr;
    if (mask != nullptr && !sprite.empty()) mask->SetImage(sprite);
    auto paint = [black](const Rgba& c)
    {
        // A panel without a mask is still listed and raised; just the painting is skipped.
        if (black == nullptr) return;
        black->SetActive(true);
        if (auto* image = black->GetComponent<Platform::SpriteRenderer>()) image->SetColor({c.r, c.g, c.b, c.a});
    };
    switch (maskType)
    {
    case Defines::UIMaskType::Lucency:
        paint(m_MaskColors[0]);
        RemoveLastMaskInfo(presenter);
        break;
    case Defines::UIMaskType::Translucence:
        paint(m_MaskColors[1]);
        break;
    case Defines::UIMaskType::ImPenetrable:
        paint(m_MaskColors[2]);
        break;
    case Defines::UIMaskType::TransparentThrough:
        if (black != nullptr) black->SetActive(false);
        RemoveLastMaskInfo(presenter);
        break;
    case Defines::UIMaskType::Pentrate:
        if (black != nullptr && black->ActiveInHierarchy()) black->SetActive(false);
        RemoveLastMaskInfo(presenter);
        break;
    }
    // Raises the panel's root above its siblings, whatever the mask type.
    if (ViewBase* view = presenter->GetView(); view != nullptr && view->UIObj != nullptr)
        view->UIObj->SetAsLastSibling();
}

void UIMaskManager::OpenCloseOtherMask(Defines::UIMaskType maskType)
{
    if (maskType != Defines::UIMaskType::Translucence && maskType != Defines::UIMaskType::ImPenetrable) return;
    // No listed panel is spared, so this has to run before the new panel's mask is listed, or that
    // mask would be hidden too.
    for (const MaskInfo& info : m_CacheMaskInfo)
        if (MaskBase* mask = info.Presenter->GetMask()) mask->CloseMask();
}

void UIMaskManager::CancelMaskWindow(PresenterBase* presenter)
{
    // The entry goes first so that back() below is a remaining panel. With A and B listed,
    // cancelling B hides B's mask and shows A's again.
    RemoveLastMaskInfo(presenter);
    if (MaskBase* mask = presenter != nullptr ? presenter->GetMask() : nullptr) mask->CloseMask();
    if (m_CacheMaskInfo.empty()) return;
    if (MaskBase* below = m_CacheMaskInfo.back().Presenter->GetMask()) below->ReShowMask();
}

void UIMaskManager::RemoveLastMaskInfo(PresenterBase* presenter)
{
    auto found = std::find_if(m_CacheMaskInfo.begin(), m_CacheMaskInfo.end(),
                              [presenter](const MaskInfo& m) { return m.Presenter == presenter; });
    if (found != m_CacheMaskInfo.end()) m_CacheMaskInfo.erase(found);
}
} // namespace Orvik
