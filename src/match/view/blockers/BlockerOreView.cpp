/*
 * Shows the ore as a skeleton held at the start of its level's clip, which taps and hits set
 * running. A hit that leaves a level stores it in blood before it calls PlayClickAnim, so the clip
 * played is the one for the level that is left. When no level is left, the skeleton's object is
 * destroyed and a chunk sprite fades out in its place. The skeleton is looked up by id on each
 * use, so the methods that run after the break find null and leave it alone.
 */
#include "match/view/blockers/BlockerOreView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
constexpr int kOrder = 147;

BlockerLook OreLook()
{
    BlockerLook look;
    look.folder = "Ore";
    look.stem = "ore";
    look.sprite = false;
    look.order = 20;
    return look;
}
} // namespace

BlockerOreView::BlockerOreView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(OreLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot)
{
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Ore"), GetView());
    ore = copy->Id();
    if (auto* s = Skeleton())
    {
        s->SetSortingOrder(kOrder);
        s->SetSortingLayerName("Base");
        // Time scale 0 holds the clip on its first pose, so the resting ore is the start of its
        // own crack animation until PlayClickAnim sets the scale to 1.
        s->SetTimeScale(0.0f);
        s->SetAnimation(0, SkeName(blood), false);
    }
}

Platform::SkeletonAnimation* BlockerOreView::Skeleton() const
{
    SceneObject* object = ViewAssets::Resolve(ore);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

void BlockerOreView::PlayClickAnim(bool playSound)
{
    if (auto* s = Skeleton())
    {
        s->SetTimeScale(0.0f);
        s->ClearTracks();
        s->SetTimeScale(1.0f);
        s->SetAnimation(0, SkeName(blood), false);
    }
    if (!playSound) return;
    if (blood == 1)
        ViewAssets::PlaySound(SoundId::OreHit1);
    else if (blood == 2)
        ViewAssets::PlaySound(SoundId::OreHit2);
}

void BlockerOreView::PlayDestroy(int originLevel, int matchCount)
{
    // May be zero or negative. Level 2 hit for 1 gives 1, so blood becomes 1 and the clip is
    // Click_02; level 2 hit for 3 gives -1, and blood keeps its old value until the break below.
    const int r = originLevel - matchCount;
    if (r > 0)
    {
        blood = r;
        Show(r);
    }
    if (auto* s = Skeleton())
    {
        s->Initialize();
        s->SetStartingAnimation(SkeName(blood));
    }
    if (r == 1) ViewAssets::PlaySound(SoundId::OreDestroy);
    // False keeps the tap sound out of a hit, which has its own: OreDestroy when one level is
    // left, OreGone on the break.
    PlayClickAnim(false);
    SceneObject* box = GetView();
    SceneObject* rock = ViewAssets::Resolve(ore);
    if (box && box->Parent())
    {
        SceneObject* p =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_kuangshi_posui/Effect_kuangshi_posui"), box->Parent());
        // The effect's own position is kept as an offset and added to the rock's, or to the box's
        // if the rock is gone.
        const Platform::Vector3 own = p->Position();
        const Platform::Vector3 at = rock ? rock->Position() : box->Position();
        p->SetPosition({own.x + at.x, own.y + at.y + 1.0f, own.z + at.z - 5.0f});
        ViewAssets::DestroyAfter(p, 2.0f);
    }
    if (r > 0 || !box) return;
    gone = true;
    blood = 0;
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false);
    SceneObject* chunk = ViewAssets::NewSprite("ore_1", box, ViewAssets::Sprite("ore_1"), "Base", kOrder);
    chunk->SetLocalScale({1, 1, 0});
    ViewAssets::PlaySound(SoundId::OreGone);
    // The fade's callback takes the id and not the pointer, as the chunk is a child of the box and
    // could go with it before the 0.15 s are over.
    const Platform::SceneObjectId chunkId = chunk->Id();
    ViewAssets::GetEngine()
        .Tweens()
        .Fade(ViewAssets::SpriteOf(chunk), 0.0f, 0.15f)
        .OnComplete([chunkId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(chunkId)); });
    ViewAssets::DestroyNow(rock);
}

void BlockerOreView::ChangeSortingOrder(int order)
{
    ViewController::ChangeSortingOrder(order);
    // An order of -1 asks for the default, which for the skeleton is kOrder.
    if (auto* s = Skeleton()) s->SetSortingOrder(order == -1 ? kOrder : order);
}

void BlockerOreView::SetBaseViewIntoMask(int itemIndex)
{
    ViewController::SetBaseViewIntoMask(itemIndex);
    if (auto* s = Skeleton())
    {
        s->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        s->SetSortingOrder(itemIndex * 3);
    }
}

void BlockerOreView::SetBaseViewOutMask()
{
    if (auto* s = Skeleton())
    {
        s->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        s->SetSortingOrder(kOrder);
    }
}

} // namespace Orvik::Match
