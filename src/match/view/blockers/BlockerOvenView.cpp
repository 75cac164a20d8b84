/*
 * Shows the oven as a stack of tray sprites under one root, with a skeleton copy beside it that
 * takes over during a tap. Taps and hits share index, the tray now shown: a tap picks its clip and
 * sound by it, and a hit moves it on by one for each tray broken. A tap hides the whole root, and
 * the copy's complete handler shows it again. When the last level goes the root is destroyed; the
 * copy goes at once if it is idle, or through that same handler if a tap is still playing.
 */
#include "match/view/blockers/BlockerOvenView.h"

#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <string>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
constexpr int kMaxTrayIndex = 4; // five trays of art

Platform::Animator* AnimatorOf(SceneObject* object)
{
    return object ? object->GetComponent<Platform::Animator>() : nullptr;
}
} // namespace

BlockerOvenView::BlockerOvenView(const ItemData& itemData, SceneObject* viewRoot) : Coord(itemData.Coord())
{
    const Blocker* blocker = itemData.GetComponent<Blocker>();
    // An item without a Blocker component is built with a single tray.
    const int level = blocker ? blocker->Level : 1;
    const Vector3 centre = BoardView::CalcViewPos(Coord);
    // The trays and the tap copy are drawn around their origins, so they sit on the block's
    // middle, half a cell right of and below the origin cell (set a cell lower, they hung under it).
    SceneObject* root = ViewAssets::NewObject("container", viewRoot);
    root->SetLocalPosition({centre.x, centre.y, 0});
    container = root->Id();

    // The tap copy sits beside the trays, not under them: hiding the trays keeps it shown.
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Oven"), viewRoot);
    // The copy is a sibling of the root, not a child, so the trays' offset of (0.5, -0.5) is added
    // to the root's position here to make both pictures coincide.
    const Platform::Vector3 at = root->LocalPosition();
    copy->SetLocalPosition({at.x + 0.5f, at.y - 0.5f, 0});
    copy->SetLocalScale({1.04f, 1.04f, 1});
    copy->SetActive(false);
    m_SkeletonAnimation = copy->Id();
    // Any animation of the copy that ends brings the trays back.
    if (auto* skeleton = ClickSkeleton())
    {
        // Ids are captured, not pointers or this, because the handler can run after PlayDestroy
        // has destroyed the trays; a container that no longer resolves is how it learns that the
        // oven is gone.
        const Platform::SceneObjectId containerId = container, copyId = m_SkeletonAnimation;
        skeleton->AddCompleteHandler(
            [containerId, copyId](Platform::TrackEntry&)
            {
                SceneObject* trays = ViewAssets::Resolve(containerId);
                SceneObject* click = ViewAssets::Resolve(copyId);
                if (trays) trays->SetActive(true);
                // Once the oven is gone the copy has nothing to come back to.
                if (click && !trays)
                    ViewAssets::DestroyNow(click);
                else if (click)
                    click->SetActive(false);
            });
    }

    const std::string controller = ViewAssets::Controller("Oven/kaoxiang_Click");
    // Trays are built from the top down with falling orders: at level 3, oven_1 gets order 3,
    // oven_2 gets 2 and oven_3 gets 1. Each starts inactive with its animator off.
    for (int i = 0; i < level; ++i)
    {
        const std::string name = "oven_" + std::to_string(i + 1);
        SceneObject* tray = ViewAssets::NewSprite(name, root, ViewAssets::Sprite(name), "Base", level - i);
        tray->SetLocalPosition({0.5f, -0.5f, 0});
        tray->SetLocalScale({1.04f, 1.04f, 1});
        auto* animator = tray->AddComponent<Platform::Animator>();
        animator->SetController(controller);
        animator->SetEnabled(false);
        tray->SetActive(false);
        ChildList.push_back(tray->Id());
    }
    if (!ChildList.empty())
        if (SceneObject* top = ViewAssets::Resolve(ChildList[static_cast<size_t>(index)])) top->SetActive(true);
}

SceneObject* BlockerOvenView::GetView() const
{
    return ViewAssets::Resolve(container);
}

SceneObject* BlockerOvenView::ClickCopy() const
{
    return ViewAssets::Resolve(m_SkeletonAnimation);
}

Platform::SkeletonAnimation* BlockerOvenView::ClickSkeleton() const
{
    return ViewAssets::SkeletonOf(ClickCopy());
}

// Trays 0 and 1 share a sound, as do 2 and 3; every other index falls through to the back sound.
SoundId BlockerOvenView::ClickSound(int trayIndex)
{
    if (trayIndex == 0 || trayIndex == 1) return SoundId::OvenHitFront;
    if (trayIndex == 2 || trayIndex == 3) return SoundId::OvenHitMiddle;
    return SoundId::OvenHitBack;
}

// Needs the five break sounds to stand in a row in SoundId, in tray order from OvenBreakFirst on;
// moving one in the enum changes what is heard. The clamp gives an index of 5 or more the fifth
// sound.
SoundId BlockerOvenView::BreakSound(int trayIndex)
{
    return static_cast<SoundId>(static_cast<int>(SoundId::OvenBreakFirst) + std::clamp(trayIndex, 0, kMaxTrayIndex));
}

void BlockerOvenView::PlayClickAnim()
{
    SceneObject* root = GetView();
    if (root) root->SetActive(false);
    // PlayDestroy switches on the animator of the tray it uncovers; a tap switches it off again.
    if (index >= 0 && index < static_cast<int>(ChildList.size()))
        if (auto* animator = AnimatorOf(ViewAssets::Resolve(ChildList[static_cast<size_t>(index)])))
            animator->SetEnabled(false);
    ViewAssets::PlaySound(ClickSound(index));
    SceneObject* copy = ClickCopy();
    auto* skeleton = ClickSkeleton();
    if (!copy || !skeleton) return;
    // Old tracks are dropped before the copy is shown, so a tap during a running one starts
    // afresh. Clip numbers are one above index: with index 2 the clip is Click_03.
    skeleton->ClearTracks();
    skeleton->Initialize();
    copy->SetActive(true);
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, "Click_0" + std::to_string(index + 1), false);
}

void BlockerOvenView::PlayDestroy(int originLevel, int matchCount)
{
    // The min keeps a hit that counts too much from going below zero: level 2 hit for 3 leaves 0,
    // and the loop runs for k = 1 and k = 0.
    const int remaining = originLevel - std::min(originLevel, matchCount);
    SceneObject* root = GetView();
    SceneObject* parent = root ? root->Parent() : nullptr;
    const int count = static_cast<int>(ChildList.size());
    for (int k = originLevel - 1; k >= remaining; --k)
    {
        SceneObject* tray = index < count ? ViewAssets::Resolve(ChildList[static_cast<size_t>(index)]) : nullptr;
        // The tray's own flag is asked, which stays set while a tap hides the root, so a hit
        // during a tap still breaks the tray. If the tray is missing or inactive, this pass breaks
        // nothing and index stays where it is.
        if (index <= kMaxTrayIndex && tray && tray->ActiveSelf())
        {
            const std::string name = "Effect_kaoxiang_posui_0" + std::to_string(index + 1);
            if (parent)
            {
                // The burst hangs on the root's parent, so it plays on when the root is destroyed
                // in this same call. Half a cell added to both coordinates aims it at the middle
                // of the 2x2 block.
                SceneObject* burst = ViewAssets::Instantiate(ViewAssets::Particle(name + "/" + name), parent);
                const Vector3 at =
                    BoardView::CalcViewPos(static_cast<float>(Coord.x) + 0.5f, static_cast<float>(Coord.y) + 0.5f);
                burst->SetLocalPosition(ViewAssets::ToEngine(at));
                ViewAssets::DestroyAfter(burst, 2.0f);
            }
            if (auto* animator = AnimatorOf(tray))
            {
                animator->SetEnabled(true);
                animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
            }
            tray->SetActive(false);
            ViewAssets::PlaySound(BreakSound(index));
            ++index;
            if (index < count)
                if (SceneObject* next = ViewAssets::Resolve(ChildList[static_cast<size_t>(index)]))
                {
                    next->SetActive(true);
                    if (auto* animator = AnimatorOf(next)) animator->SetEnabled(true);
                }
        }
        // Reached only when the hit takes the last level: level 3 hit for 2 stops at k = 1, hit
        // for 3 it gets here. It is also the last pass, so the loop does not touch the destroyed
        // root again.
        if (k == 0)
        {
            ViewAssets::DestroyNow(root);
            // A copy that is not playing a tap has nothing left to show.
            if (SceneObject* copy = ClickCopy(); copy && !copy->ActiveSelf()) ViewAssets::DestroyNow(copy);
        }
    }
}

} // namespace Orvik::Match
