/*
 * Shows the conch as a resting sprite in the base view's object and, during a tap, as a separate
 * skeleton object that takes its place. PlayClickAnim switches to the skeleton; StopClickAnim and
 * UpdateAnimationPos switch back. The skeleton hangs directly under the view root, so position,
 * visibility and destruction have to be handled for both objects. A hit changes the level at once,
 * but the objects of a finished conch go 0.1 seconds later.
 */
#include "match/view/blockers/BlockerConchView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Shared by the look and SetBaseViewOutMask, so leaving a mask restores the order given at
// construction.
constexpr int kSpriteOrder = 26;

BlockerLook ConchLook()
{
    BlockerLook look;
    look.folder = "Conch";
    look.stem = "conch";
    look.showCount = false;
    look.order = kSpriteOrder;
    return look;
}
} // namespace

BlockerConchView::BlockerConchView(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(ConchLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView)))
        sprite->SetSprite(ViewAssets::Sprite("Conch"));
    // Not a child of the container: PlayClickAnim deactivates the container, which would hide a
    // child with it.
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("DoubleConch"), root);
    const Vector3 c =
        BoardView::CalcViewPos(static_cast<float>(itemData.Coord().x), static_cast<float>(itemData.Coord().y));
    const Platform::Vector3 base = click->LocalPosition();
    click->SetLocalPosition({base.x + c.x, base.y + c.y, base.z});
    if (auto* skeleton = ViewAssets::SkeletonOf(click)) skeleton->SetSortingLayerName("Base");
    click->SetActive(false);
    coconutClick = click->Id();
}

SceneObject* BlockerConchView::ClickObject() const
{
    return ViewAssets::Resolve(coconutClick);
}

void BlockerConchView::PlayClickAnim()
{
    SceneObject* click = ClickObject();
    if (click) click->SetActive(true);
    ViewAssets::PlaySound(SoundId::ConchHit);
    if (SceneObject* obj = GetView()) obj->SetActive(false);
    if (auto* skeleton = ViewAssets::SkeletonOf(click))
    {
        // The track is cleared and set again so a second tap starts from the first frame; scale 1
        // is needed because StopClickAnim leaves it at 0.
        skeleton->SetTimeScale(0.0f);
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "Hailuo_Click", false);
        skeleton->SetTimeScale(1.0f);
    }
}

void BlockerConchView::StopClickAnim()
{
    SceneObject* click = ClickObject();
    if (auto* skeleton = ViewAssets::SkeletonOf(click))
    {
        skeleton->ClearTracks();
        skeleton->SetTimeScale(0.0f);
    }
    if (click) click->SetActive(false);
    if (SceneObject* obj = GetView()) obj->SetActive(true);
}

void BlockerConchView::UpdateAnimationPos(const Vector3& position)
{
    SceneObject* click = ClickObject();
    if (!click) return;
    // Moving to a given position also ends a tap on show: the skeleton is hidden and the sprite
    // comes back.
    click->SetActive(false);
    if (SceneObject* obj = GetView()) obj->SetActive(true);
    click->SetLocalPosition(ViewAssets::ToEngine(position));
}

void BlockerConchView::UpdateAnimationPosBySwap()
{
    SceneObject* click = ClickObject();
    SceneObject* obj = GetView();
    if (!click || !obj) return;
    // Visibility is left alone here, so a skeleton on show stays on show at the new place.
    const Platform::Vector3 p = obj->LocalPosition();
    click->SetLocalPosition(p);
}

void BlockerConchView::PlayDestroy(int originLevel, int matchCount, Int2 coord)
{
    SceneObject* obj = GetView();
    if (obj && obj->Parent())
    {
        SceneObject* particle =
            ViewAssets::Instantiate(ViewAssets::Particle("Conch/Effect_hailuoke_posui"), obj->Parent());
        const Platform::Vector3 own = particle->Position();
        const Platform::Vector3 at = obj->Position();
        particle->SetPosition({own.x + at.x, own.y + at.y, own.z + at.z - 5.0f});
        ViewAssets::DestroyAfter(particle, 2.0f);
    }
    // Level 2 with 1 match leaves 1 and calls Show(1); level 1 with 3 matches gives -2, which
    // blood stores as 0.
    const int remaining = originLevel - matchCount;
    blood = std::max(remaining, 0);
    if (remaining < 1)
        gone = true;
    else
        Show(remaining);
    // The callback takes ids instead of this, so it can run after the view is gone and looks the
    // objects up then.
    const Platform::SceneObjectId objId = container;
    const Platform::SceneObjectId clickId = coconutClick;
    ViewAssets::AfterSeconds(0.1f,
                             [objId, clickId, remaining]()
                             {
                                 // The timer is started even for a hit that leaves a level; such a
                                 // hit ends here.
                                 if (remaining >= 1) return;
                                 ViewAssets::PlaySound(SoundId::ConchDestroy);
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(objId));
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(clickId));
                             });
}

void BlockerConchView::SetBaseViewIntoMask(int itemIndex)
{
    // The resting sprite is the part drawn while the conch passes an opening.
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView)))
    {
        sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        // Item index 4 gives order 12, until SetBaseViewOutMask puts kSpriteOrder back.
        sprite->SetSortingOrder(itemIndex * 3);
    }
}

void BlockerConchView::SetBaseViewOutMask()
{
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView)))
    {
        sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        sprite->SetSortingOrder(kSpriteOrder);
    }
}

} // namespace Orvik::Match
