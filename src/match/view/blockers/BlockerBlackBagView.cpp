/*
 * Draws the bag as a front and a back skeleton that are animated as a pair, with a glow attached
 * to the front. Level changes replace the glow through steps delayed by 0.2 seconds. Those steps
 * hold only a weak reference to the shared State, so they do nothing once the view has released
 * it. PlayDestroy closes the bag without removing it, and from then on isClose limits which
 * animations SetAnimation will start.
 */
#include "match/view/blockers/BlockerBlackBagView.h"

#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook BagLook()
{
    BlockerLook look;
    look.folder = "BlackBag";
    look.stem = "blackbag";
    look.sprite = false;
    look.order = 1;
    return look;
}

Platform::SkeletonAnimation* SkeletonAt(Platform::SceneObjectId id)
{
    SceneObject* object = ViewAssets::Resolve(id);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}
} // namespace

// The item is kept by address and read again at each tap, so it must outlive the view.
BlockerBlackBagView::BlockerBlackBagView(const ItemData& item, SceneObject* viewRoot)
    : BlockerSpriteView(BagLook(), item.Coord().x, item.Coord().y, BlockerLevelOf(item), viewRoot), itemData(&item)
{
    SceneObject* box = GetView();
    box->SetLocalScale({1.0f, 0.98f, 1.0f});
    // Row first: a bag at x 3, y 5 is named "5_3".
    box->SetName(std::to_string(item.Coord().y) + "_" + std::to_string(item.Coord().x));
    SceneObject* front = ViewAssets::Instantiate(ViewAssets::Template("BlackBagFront"), box);
    if (auto* s = front->GetComponent<Platform::SkeletonAnimation>()) s->SetSortingOrder(2);
    SceneObject* back = ViewAssets::Instantiate(ViewAssets::Template("BlackBagAfter"), box);
    if (auto* s = back->GetComponent<Platform::SkeletonAnimation>()) s->SetSortingOrder(0);
    afterObj = back->Id();
    // The delayed glow step can't reach the view's members, so the ids it needs are copied into
    // the shared state.
    state->container = container;
    state->frontObj = front->Id();
}

Platform::SkeletonAnimation* BlockerBlackBagView::Front() const
{
    return SkeletonAt(state->frontObj);
}
Platform::SkeletonAnimation* BlockerBlackBagView::Back() const
{
    return SkeletonAt(afterObj);
}

// Both halves are cleared even when nothing new will start. Once the bag is closed only
// "Close_Click" still plays, and only on the back half; requests such as "da_01" start nothing.
void BlockerBlackBagView::SetAnimation(const std::string& front, const std::string& back)
{
    auto* f = Front();
    auto* b = Back();
    if (f) f->ClearTracks();
    if (b) b->ClearTracks();
    if (!state->isClose)
    {
        if (f) f->SetAnimation(0, front, false);
        if (back == "Close")
            if (SceneObject* object = ViewAssets::Resolve(afterObj)) object->SetLocalPosition({-0.02f, 0, 0});
        if (b) b->SetAnimation(0, back, false);
    }
    else if (back == "Close_Click" && b)
    {
        b->SetAnimation(0, back, false);
    }
}

void BlockerBlackBagView::PlayClickAnim()
{
    // The level comes from the item's Blocker at the time of the tap, not from blood. A missing
    // component counts as level 0 and gives the closed response.
    const Blocker* blocker = itemData ? itemData->GetComponent<Blocker>() : nullptr;
    const int level = blocker ? blocker->Level : 0;
    switch (level)
    {
    case 0:
        ViewAssets::PlaySound(SoundId::BlackBagHitClosed);
        SetAnimation("Close_Click", "Close_Click");
        return;
    case 1:
        ViewAssets::PlaySound(SoundId::BlackBagHit1);
        break;
    case 2:
        ViewAssets::PlaySound(SoundId::BlackBagHit2);
        break;
    case 3:
        ViewAssets::PlaySound(SoundId::BlackBagHit3);
        break;
    default:
        break;
    }
    SetAnimation("Click_01", "Click_01");
}

void BlockerBlackBagView::PlayIdleAnim()
{
    auto* f = Front();
    auto* b = Back();
    if (!f || !b) return;
    const std::string fa = f->CurrentAnimationName();
    const std::string ba = b->CurrentAnimationName();
    // Both halves must already share one of these poses to be left alone. If the front is at
    // "play_01" and the back at "Click_01", both restart together.
    if ((fa == "play_01" && ba == "play_01") || (fa == "Close" && ba == "Close")) return;
    f->ClearTracks();
    b->ClearTracks();
    f->SetAnimation(0, "play_01", false);
    b->SetAnimation(0, "play_01", false);
}

void BlockerBlackBagView::ClearGlow(State& st)
{
    for (Platform::SceneObjectId id : st.particleList)
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
    st.particleList.clear();
}

// Level 3 only clears the glow. Level 2 brings the "02" glow, level 1 or lower the "01" glow, and
// both also play "da_01".
void BlockerBlackBagView::PlayChangeState(int level)
{
    // Level-scheduler steps (dropped with the level); the clearing is registered first so
    // the old glow goes in the same frame as the new one comes.
    std::weak_ptr<State> weak = state;
    ViewAssets::AfterSeconds(0.2f,
                             [weak]()
                             {
                                 if (auto st = weak.lock()) ClearGlow(*st);
                             });
    blood = level;
    Show(level);
    if (level == 3) return;
    if (level <= 2)
    {
        const int n = level == 2 ? 2 : 1;
        ViewAssets::AfterSeconds(
            0.2f,
            [weak, n]()
            {
                auto st = weak.lock();
                // Checked when the step runs, not when it is scheduled, so a bag that closes
                // within the 0.2 seconds gets no late glow.
                if (!st || st->isClose) return;
                SceneObject* box = ViewAssets::Resolve(st->container);
                if (!box) return;
                ViewAssets::PlaySound(SoundId::BlackBagChange);
                const std::string name = "Effect_heipibao_light_0" + std::to_string(n);
                SceneObject* glow = ViewAssets::Instantiate(ViewAssets::Particle(name + "/" + name), box);
                glow->AddComponent<Platform::BoneFollower>()->SetTarget(SkeletonAt(st->frontObj), "bone");
                // Recorded so that the next ClearGlow can find and destroy it.
                st->particleList.push_back(glow->Id());
            });
    }
    SetAnimation("da_01", "da_01");
}

void BlockerBlackBagView::PlayDestroy()
{
    ClearGlow(*state);
    ViewAssets::PlaySound(SoundId::BlackBagDestroy);
    SetAnimation("Close", "Close");
    // Set only after SetAnimation, which would otherwise refuse to play "Close".
    state->isClose = true;
}

} // namespace Orvik::Match
