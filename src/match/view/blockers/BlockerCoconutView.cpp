/*
 * Shows the coconut as a skeleton inside the base view's object, frozen until a tap or a swap
 * restarts its animation. Restart is the shared path for both, with the animation picked from
 * blood. A hit picks its particle by the old blood, then either moves to the lower level or
 * destroys the object, which takes the skeleton with it. Mask and sorting changes are passed on to
 * the skeleton, whose resting order is kSkeletonOrder.
 */
#include "match/view/blockers/BlockerCoconutView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
constexpr int kSkeletonOrder = 32;

BlockerLook CoconutLook()
{
    BlockerLook look;
    look.folder = "Coconut";
    look.stem = "coconut";
    look.sprite = false;
    look.order = 20;
    return look;
}
} // namespace

std::string BlockerCoconutView::ClickName(int level)
{
    return level == 2 ? "Yezi01_Click" : "Yezi02_Click";
}

BlockerCoconutView::BlockerCoconutView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(CoconutLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot)
{
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("Coconut"), GetView());
    coconutClick = click->Id();
    if (auto* skeleton = ViewAssets::SkeletonOf(click))
    {
        skeleton->SetSortingLayerName("Base");
        skeleton->SetSortingOrder(kSkeletonOrder);
        // Time scale 0 holds the animation set below on its first frame.
        skeleton->SetTimeScale(0.0f);
        skeleton->ClearTracks();
        skeleton->SetStartingAnimation(ClickName(blood));
        skeleton->SetAnimation(0, ClickName(blood), false);
    }
}

Platform::SkeletonAnimation* BlockerCoconutView::Skeleton() const
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(coconutClick));
}

void BlockerCoconutView::Restart(int level)
{
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    // Rewinds by clearing the track and setting the animation anew; the final scale of 1 also
    // undoes the double speed a hit leaves behind.
    skeleton->SetTimeScale(0.0f);
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, ClickName(level), false);
    skeleton->SetTimeScale(1.0f);
}

void BlockerCoconutView::PlayClickAnim()
{
    if (blood == 2)
        ViewAssets::PlaySound(SoundId::CoconutHit2);
    else if (blood == 1)
        ViewAssets::PlaySound(SoundId::CoconutHit1);
    Restart(blood);
}

void BlockerCoconutView::UpdateAnimationPosBySwap()
{
    Restart(blood);
}

void BlockerCoconutView::PlayDestroy(int originLevel, int matchCount, Int2 coord)
{
    // Chosen before blood is updated: a hit at level 2 takes the 01 particle, one at level 1 the
    // 02 particle.
    const std::string particleName = blood < 2 ? "Coconut/Effect_yezi_posui_02" : "Coconut/Effect_yezi_posui_01";
    const int remaining = originLevel - matchCount;
    // With originLevel 2 and matchCount 1, remaining is 1, so blood becomes 1 and Yezi02_Click
    // runs at twice the speed.
    if (remaining > 0)
    {
        blood = remaining;
        Show(remaining);
        if (auto* skeleton = Skeleton())
        {
            skeleton->ClearTracks();
            skeleton->SetTimeScale(2.0f);
            skeleton->SetAnimation(0, remaining == 1 ? "Yezi02_Click" : "Yezi01_Click", false);
        }
    }
    ViewAssets::PlaySound(SoundId::CoconutDestroy);
    SceneObject* obj = GetView();
    if (obj && obj->Parent())
    {
        SceneObject* particle = ViewAssets::Instantiate(ViewAssets::Particle(particleName), obj->Parent());
        const Platform::Vector3 own = particle->Position();
        const Platform::Vector3 at = obj->Position();
        particle->SetPosition({own.x + at.x, own.y + at.y, own.z + at.z - 5.0f});
        // A delayed destruction of the object itself, so nothing outlives the board's roots.
        ViewAssets::DestroyAfter(particle, 2.0f);
    }
    if (remaining < 1)
    {
        // Runs after the particle is placed, which needs the object's position. blood ends at 0
        // even when the hit exceeds the level.
        blood = 0;
        gone = true;
        ViewAssets::DestroyNow(obj);
        ViewAssets::PlaySound(SoundId::CoconutGone);
    }
}

void BlockerCoconutView::SetBaseViewIntoMask(int itemIndex)
{
    ViewController::SetBaseViewIntoMask(itemIndex);
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        skeleton->SetSortingOrder(itemIndex * 3);
    }
}

void BlockerCoconutView::SetBaseViewOutMask()
{
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        skeleton->SetSortingOrder(kSkeletonOrder);
    }
}

void BlockerCoconutView::ChangeSortingOrder(int order)
{
    ViewController::ChangeSortingOrder(order);
    // An order of -1 stands for a return to the resting order.
    if (auto* skeleton = Skeleton()) skeleton->SetSortingOrder(order == -1 ? kSkeletonOrder : order);
}

} // namespace Orvik::Match
