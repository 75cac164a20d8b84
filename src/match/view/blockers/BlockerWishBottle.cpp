/*
 * Draws the bottle with a skeleton placed under the base view's container and picks its animations
 * by the level left. The constructor freezes the skeleton on the look of its level; idle, tap and
 * hit then each set an animation and let time run again. The base's blood field links them: a hit
 * lowers it and the next idle reads its stage from it. Scene objects are kept as ids and resolved
 * at each use, so delayed callbacks find nothing, rather than a dead pointer, when the bottle has
 * already gone.
 */
#include "match/view/blockers/BlockerWishBottle.h"

#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;
using Platform::SceneObjectId;

namespace
{
BlockerLook BottleLook()
{
    BlockerLook look;
    look.folder = "WishBottle";
    look.stem = "wishbottle";
    look.order = 20;
    look.sprite = false; // the skeleton is the picture
    return look;
}
} // namespace

BlockerWishBottle::BlockerWishBottle(const ItemData& item, SceneObject* viewRoot)
    : BlockerSpriteView(BottleLook(), item.Coord().x, item.Coord().y, BlockerLevelOf(item), viewRoot), itemData(&item),
      ViewRoot(ViewAssets::IdOf(viewRoot))
{
    // The skeleton hangs under the container, so destroying the container takes it along.
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("wishBottle"), GetView());
    ske = copy->Id();
    // its level's look from the start: the glass of a bottle with fewer hits left is cracked
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, Stage(blood) + "level_click", false);
        // A time scale of zero holds the pose just set; the bottle stands still until idle, a tap
        // or a hit sets the scale back to one.
        s->SetTimeScale(0.0f);
    }
}

// Its stages count the hits taken: a bottle of three levels is at its first.
std::string BlockerWishBottle::Stage(int level)
{
    // Level 3 gives 4 - 3 = 1 and level 1 gives 3. The clamp keeps other levels on an existing
    // stage: 5 gives 1 and 0 gives 3.
    return std::to_string(std::clamp(4 - level, 1, 3));
}

std::string BlockerWishBottle::HitAnimation(int remaining)
{
    const int n = remaining == 2 ? 1 : remaining == 1 ? 2 : 3;
    return std::to_string(n) + "level";
}

Platform::SkeletonAnimation* BlockerWishBottle::Skeleton() const
{
    SceneObject* object = ViewAssets::Resolve(ske);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

SceneObject* BlockerWishBottle::Light() const
{
    return ViewAssets::Resolve(lightParticle);
}

void BlockerWishBottle::PlayIdleAnim()
{
    // the idle of its level, so it keeps its level's look
    const std::string loop = Stage(blood) + "level_loop";
    auto* s = Skeleton();
    // An idle that is already playing is left alone, since setting it again would restart the loop
    // from its first frame.
    if (!s || s->CurrentAnimationName() == loop) return;
    s->SetAnimation(0, loop, true);
    s->SetTimeScale(1.0f);
}

void BlockerWishBottle::PlayClickAnim()
{
    // The tap reads the level from the model's Blocker, while idle uses the view's own blood. An
    // item without that component plays nothing.
    const Blocker* blocker = itemData ? itemData->GetComponent<Blocker>() : nullptr;
    if (!blocker) return;
    const int level = blocker->Level;
    if (level == 3)
        ViewAssets::PlaySound(SoundId::WishBottleHit3);
    else if (level == 2)
        ViewAssets::PlaySound(SoundId::WishBottleHit2);
    else if (level == 1)
        ViewAssets::PlaySound(SoundId::WishBottleHit1);
    // Levels other than 3 and 1 take the second stage, so a level above 3 still gets an animation
    // although no sound matches it.
    const int n = level == 3 ? 1 : level == 1 ? 3 : 2;
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, std::to_string(n) + "level_click", false);
        s->SetTimeScale(1.0f);
    }
}

void BlockerWishBottle::PlayDestroy(int originLevel, int matchCount)
{
    SceneObject* box = GetView();
    auto* s = Skeleton();
    if (!box || !s) return;
    // Time stands still while the hit is prepared; the last line of the method starts it. Any new
    // return between the two would leave the bottle frozen.
    s->SetTimeScale(0.0f);
    // The animation follows the level left, but the sound follows the level before the hit. From 3
    // with a match count of 2, r is 1: "2level" plays with the sound of level 3.
    const int r = originLevel - matchCount;
    s->SetAnimation(0, HitAnimation(r), false);
    if (originLevel == 3)
        ViewAssets::PlaySound(SoundId::WishBottleDestroy3);
    else if (originLevel == 2)
        ViewAssets::PlaySound(SoundId::WishBottleDestroy2);
    else if (originLevel == 1)
        ViewAssets::PlaySound(SoundId::WishBottleDestroy1);
    // The glow is made once, on the first hit, and stays inactive until one level is left; later
    // hits find it through its id.
    if (!Light())
    {
        SceneObject* light =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_hailuo_light/Effect_hailuo_light"), box);
        light->SetActive(false);
        lightParticle = light->Id();
    }
    // Floored at zero, so a hit larger than the level, such as 1 - 3 = -2, still leaves a valid
    // count for the idle's stage.
    blood = r > 0 ? r : 0;
    if (r > 0) Show(r);
    if (r == 1)
    {
        // Ids are copied instead of capturing this, because the view or its objects may be gone
        // when the callback runs 23 frames later.
        const SceneObjectId boxId = container, lightId = lightParticle, skeId = ske;
        ViewAssets::AfterFrames(23,
                                [boxId, lightId, skeId]
                                {
                                    SceneObject* light = ViewAssets::Resolve(lightId);
                                    auto* bottle = ViewAssets::SkeletonOf(ViewAssets::Resolve(skeId));
                                    if (!ViewAssets::Resolve(boxId) || !light) return;
                                    light->SetActive(true);
                                    if (bottle)
                                        light->GetOrAddComponent<Platform::BoneFollower>()->SetTarget(bottle, "sha_q4");
                                });
    }
    else if (r < 1)
    {
        // The last hit: the glow goes at once, while the bottle stays until its animation has
        // finished.
        gone = true;
        if (SceneObject* light = Light())
        {
            light->SetActive(false);
            ViewAssets::DestroyNow(light);
        }
        lightParticle = {};
        if (SceneObject* root = ViewAssets::Resolve(ViewRoot))
        {
            // The sand is placed under the view root and not under the bottle's container, so it
            // can play out its two seconds after the container is destroyed.
            SceneObject* sand =
                ViewAssets::Instantiate(ViewAssets::Particle("Effect_xuyuanping_shazi/Effect_xuyuanping_shazi"), root);
            sand->SetLocalPosition(box->LocalPosition());
            ViewAssets::DestroyAfter(sand, 2.0f);
        }
        s->SetSortingOrder(170);
        s->SetSortingLayerName("Effect");
        const SceneObjectId boxId = container;
        // The container goes when the animation completes. This needs the time scale set back to
        // one below, as a frozen track would not reach its end.
        s->AddCompleteHandler([boxId](Platform::TrackEntry&) { ViewAssets::DestroyNow(ViewAssets::Resolve(boxId)); });
    }
    s->SetTimeScale(1.0f);
}

} // namespace Orvik::Match
