/*
 * Shows the box as a still sprite at level 2 and as a skeleton otherwise, with both kept under the
 * base view's container. The constructor prepares the parts for the starting level and pauses
 * them. PlayDestroy then either swaps the sprite for the cracking skeleton or bursts the box and
 * removes it a second later. The view keeps its own copy of the level, which PlayDestroy updates
 * and the tap sound reads.
 */
#include "match/view/blockers/BoomBoxView.h"

#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffect.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook BoomLook()
{
    BlockerLook look;
    look.folder = "BoomBox";
    look.stem = "boombox";
    look.sprite = false;
    return look;
}
} // namespace

BoomBoxView::BoomBoxView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(BoomLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot)
{
    SceneObject* box = GetView();
    auto* animator = box->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller("Effigy/EffigyAnim"));
    // Speed zero keeps the animator from playing by itself; the first tap sets it to one.
    animator->SetSpeed(0.0f);
    const Blocker* blocker = itemData.GetComponent<Blocker>();
    blockerLevel = blocker ? blocker->Level : blood;
    // The box's skeleton is drawn around its origin, as the level-2 sprite is: both sit on the
    // cell's centre (set below it, the box hung half a cell over the piece under it).
    SceneObject* change = ViewAssets::Instantiate(ViewAssets::Template("BlockerBoomBox"), box);
    changeView = change->Id();
    auto* skeleton = ViewAssets::SkeletonOf(change);
    if (skeleton) skeleton->SetSortingOrder(31);
    // Without the level-2 sprite the skeleton is the picture from the start, so it stays active.
    if (blockerLevel != 2)
    {
        SpineExtension::Pause(skeleton, "xiangzi_01");
        return;
    }
    SceneObject* sprite = ViewAssets::NewSprite("staticView", box, ViewAssets::Sprite("BoomBox/boombox2"), "Base", 30);
    staticView = sprite->Id();
    // The skeleton is prepared on the crack animation and hidden behind the sprite's turn; the hit
    // that leaves one level switches it on.
    SpineExtension::Pause(skeleton, "02_01");
    change->SetActive(false);
}

SceneObject* BoomBoxView::ChangeView() const
{
    return ViewAssets::Resolve(changeView);
}
SceneObject* BoomBoxView::StaticView() const
{
    return ViewAssets::Resolve(staticView);
}

void BoomBoxView::PlayClickAnim()
{
    ViewAssets::PlaySound(blockerLevel == 2 ? SoundId::BoomBoxHit2 : SoundId::BoomBoxHit1);
    if (SceneObject* box = GetView())
        if (auto* animator = box->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            // Starting at time zero lets quick taps restart the animation instead of waiting for
            // the one in progress.
            animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
        }
}

void BoomBoxView::PlayDestroy(int originLevel, int matchCount)
{
    // The raw difference is kept in blockerLevel and can fall below zero, while blood stops at
    // zero: 1 - 2 gives -1 and 0.
    blockerLevel = originLevel - matchCount;
    blood = std::max(blockerLevel, 0);
    if (SceneObject* sprite = StaticView()) sprite->SetActive(false);
    SceneObject* box = GetView();
    if (!box) return;
    // A hit of one on level 2 ends here with the box still standing. A hit of two on level 2 skips
    // the crack and goes on to the burst.
    if (originLevel == 2 && matchCount <= 1)
    {
        // Down to level 1: the crack plays and its last frame stays.
        if (SceneObject* change = ChangeView())
        {
            change->SetActive(true);
            SpineExtension::Play(ViewAssets::SkeletonOf(change), "02_01", true);
        }
        ViewAssets::PlaySound(SoundId::BoomBoxHit);
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_baozhaxiangzi_yan/Effect_baozhaxiangzi_yan"), box);
        return;
    }
    // From here on the box is lost. Other starting levels leave with the level updated and the
    // sprite hidden, but without a burst.
    if (originLevel != 1 && originLevel != 2) return;
    gone = true;
    ViewAssets::Instantiate(ViewAssets::Particle("Effect_baomihua_posui/Effect_baomihua_posui"), box);
    // The blast hangs under the box's parent, so removing the box does not take this pooled object
    // with it. PlayPlane converts its position to engine units, hence the conversion back here.
    BoardEffect::PlayPlane(box->Parent(), 1.0f, ViewAssets::FromEngine(box->LocalPosition()));
    ViewAssets::PlaySound(SoundId::BoomBoxBlast);
    const Platform::SceneObjectId id = box->Id();
    // The box's object outlives the hit by a second because the burst particles are its children.
    // The id is resolved again then, as the box may be gone earlier.
    ViewAssets::AfterSeconds(1.0f, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
    if (SceneObject* change = ChangeView())
    {
        if (auto* skeleton = ViewAssets::SkeletonOf(change)) skeleton->SetTimeScale(0.0f);
        ViewAssets::DestroyNow(change);
    }
    // Clearing the id makes ChangeView resolve an empty id from now on.
    changeView = {};
}

} // namespace Orvik::Match
