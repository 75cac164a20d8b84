/*
 * Gives a cell layer's view its default sorting, masking and removal, and narrows its view class
 * to the coarser kind the board logic reads. The sorting and mask methods look up the sprite
 * renderer of GetView() on each call and do nothing when there is none. A view drawn by something
 * else, such as a skeleton, has to override them to be affected. The two particle helpers are
 * static and work on the subtree they are given.
 */
#include "match/view/ViewController.h"

#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

// Classes without a case of their own share OtherBlockerView, as BlockerBoxView does. A new
// ViewClass value joins them silently unless it gets a case here.
ViewControllerKind KindOfClass(ViewClass viewClass)
{
    switch (viewClass)
    {
    case ViewClass::Unknown:
        return ViewControllerKind::Unknown;
    case ViewClass::ItemBaseView:
        return ViewControllerKind::BaseView;
    case ViewClass::ItemExploderView:
        return ViewControllerKind::ExploderView;
    case ViewClass::BlockerCurtainView:
        return ViewControllerKind::BlockerCurtainView;
    case ViewClass::BlockerShovelView:
        return ViewControllerKind::BlockerShovelView;
    case ViewClass::BlockerCandleHolderView:
        return ViewControllerKind::BlockerCandleHolderView;
    case ViewClass::BlockerJamView:
        return ViewControllerKind::BlockerJamView;
    case ViewClass::BlockerChainView:
        return ViewControllerKind::BlockerChainView;
    case ViewClass::BlockerButterflyView:
        return ViewControllerKind::BlockerButterflyView;
    default:
        return ViewControllerKind::OtherBlockerView;
    }
}

void ViewController::ChangeSortingOrder(int order)
{
    if (auto* sprite = ViewAssets::SpriteOf(GetView())) sprite->SetSortingOrder(order);
}

void ViewController::ChangeSortingLayerID(int layer)
{
    if (auto* sprite = ViewAssets::SpriteOf(GetView())) sprite->SetSortingLayerId(layer);
}

void ViewController::SetBaseViewOutMask()
{
    if (auto* sprite = ViewAssets::SpriteOf(GetView()))
    {
        // Leaving the mask sets a fixed order of 0; the order held before masking is not
        // remembered.
        sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        sprite->SetSortingOrder(0);
    }
}

void ViewController::SetBaseViewIntoMask(int itemIndex)
{
    if (auto* sprite = ViewAssets::SpriteOf(GetView()))
    {
        sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        // Steps of three leave room between neighbours: index 4 sorts at 12 and index 5 at 15,
        // with 13 and 14 unused.
        sprite->SetSortingOrder(itemIndex * 3);
    }
}

void ViewController::CleanUp()
{
    ViewAssets::DestroyNow(GetView());
}

void ViewController::SetParticleProperty(Platform::SceneObject* go, int order)
{
    if (!go) return;
    std::vector<Platform::ParticleSystem*> systems;
    go->GetComponentsInChildren(systems, true);
    const int effect = Platform::SortingLayers::IdOf("Effect");
    for (Platform::ParticleSystem* system : systems)
    {
        system->SetSortingLayerId(effect);
        system->SetSortingOrder(order);
    }
}

std::vector<std::string> ViewController::GetParticleMaterialsName(Platform::SceneObject* go)
{
    std::vector<std::string> names;
    if (!go) return names;
    std::vector<Platform::ParticleSystem*> systems;
    go->GetComponentsInChildren(systems, true);
    // Repeats are kept, so two systems that share a material yield its name twice.
    for (Platform::ParticleSystem* system : systems)
        for (const std::string& name : system->MaterialNames())
            names.push_back(name);
    return names;
}

} // namespace Orvik::Match
