/*
 * Draws a balloon skeleton whose clips depend on the hits left, with line sprites leading to its
 * neighbours. The constructor freezes the balloon in its level's look and adds one line for each
 * direction the item lists. A hit either plays the change into the remaining level or, when none
 * is left, destroys the balloon with a burst. Balloon and lines are held as ids, so lookups after
 * their destruction give null.
 */
#include "match/view/blockers/BlockerButterflyView.h"

#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::FishPoleDir;
using Platform::SceneObject;

namespace
{
BlockerLook BalloonLook()
{
    BlockerLook look;
    look.folder = "Butterfly";
    look.stem = "balloon";
    look.sprite = false;
    look.order = 182;
    return look;
}

const char* DirName(FishPoleDir dir)
{
    switch (dir)
    {
    case FishPoleDir::Top:
        return "Top";
    case FishPoleDir::Bottom:
        return "Bottom";
    case FishPoleDir::Left:
        return "Left";
    case FishPoleDir::Right:
        return "Right";
    default:
        return "None";
    }
}

// From the balloon, drawn on its cell's centre: each line on the cell's edge it leads out of.
Platform::Vector3 LinePosition(FishPoleDir dir)
{
    switch (dir)
    {
    case FishPoleDir::Top:
        return {0, 0.48f, 0};
    case FishPoleDir::Left:
        return {-0.51f, -0.05f, 0};
    case FishPoleDir::Right:
        return {0.51f, -0.05f, 0};
    default:
        return {0, 0, 0};
    }
}
} // namespace

// The line sprite is used upright for top and bottom and given a quarter turn for the sides.
float BlockerButterflyView::GetRotate(FishPoleDir dir)
{
    return dir == FishPoleDir::Left || dir == FishPoleDir::Right ? 90.0f : 0.0f;
}

BlockerButterflyView::BlockerButterflyView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(BalloonLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      _itemData(&itemData)
{
    SceneObject* box = GetView();
    SceneObject* balloon = ViewAssets::Instantiate(ViewAssets::Template("ButterflyBalloon"), box);
    view = balloon->Id();
    if (auto* skeleton = Skeleton())
    {
        // its level's look from the start: a balloon of more hits is a bunch of more balloons
        skeleton->SetAnimation(0, "dianji_" + std::to_string(std::clamp(blood, 1, 3)), false);
        // Frozen on the clip's pose; a click or a hit sets the scale back to 1.
        skeleton->SetTimeScale(0.0f);
        skeleton->SetSortingOrder(181);
    }
    if (const auto* lines = itemData.GetComponent<ButterflyLine>())
        for (FishPoleDir dir : lines->DirList)
        {
            // Lines are children of the balloon and sort one below it, at 180 against 181, so they
            // follow its transform and pass behind it.
            SceneObject* line = ViewAssets::NewSprite(std::string("butterflyLine") + DirName(dir), balloon,
                                                      ViewAssets::Sprite("butterflyBottom"), "Base", 180);
            line->SetLocalPosition(LinePosition(dir));
            line->SetLocalEulerAngles({0, 0, GetRotate(dir)});
            lineDic[dir] = line->Id();
        }
}

Platform::SkeletonAnimation* BlockerButterflyView::Skeleton() const
{
    SceneObject* object = ViewAssets::Resolve(view);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

// Entries stay in the map after their line is destroyed, so null means either that the direction
// never had a line or that it has gone. DestroyGroupLine can therefore be called twice for one
// side.
SceneObject* BlockerButterflyView::Line(FishPoleDir dir) const
{
    auto it = lineDic.find(dir);
    return it == lineDic.end() ? nullptr : ViewAssets::Resolve(it->second);
}

void BlockerButterflyView::PlayClickAnim()
{
    // The clip follows the model's level at the moment of the click, not the view's blood. Without
    // the component there is neither animation nor sound.
    const Blocker* blocker = _itemData ? _itemData->GetComponent<Blocker>() : nullptr;
    if (!blocker) return;
    if (auto* skeleton = Skeleton())
    {
        skeleton->ClearTracks();
        skeleton->SetTimeScale(1.0f);
        skeleton->SetAnimation(0, "dianji_" + std::to_string(blocker->Level), false);
    }
    ViewAssets::PlaySound(SoundId::ButterflyHit);
}

void BlockerButterflyView::PlayDestroy(int originLevel, int matchCount)
{
    // The level is worked out from the arguments, not from blood. Level 3 hit by 2 leaves 1 and
    // plays "xiaochu02_01"; level 3 hit by 3 leaves 0 and takes the removal branch.
    const int remaining = originLevel - matchCount;
    if (remaining < 1)
    {
        gone = true;
        blood = 0;
        if (SceneObject* box = GetView())
        {
            // Parented to the container, not the balloon, since the balloon is destroyed just
            // below while the burst plays on for a second.
            SceneObject* burst = ViewAssets::Instantiate(
                ViewAssets::Particle("Effect_hudieqiqiu_posui_01/Effect_hudieqiqiu_posui_01"), box);
            ViewAssets::DestroyAfter(burst, 1.0f);
        }
        ViewAssets::DestroyNow(ViewAssets::Resolve(view));
        if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
        if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false);
        ViewAssets::PlaySound(SoundId::ButterflyGone);
        return;
    }
    blood = remaining;
    Show(remaining);
    if (auto* skeleton = Skeleton())
    {
        skeleton->Initialize();
        skeleton->ClearTracks();
        skeleton->SetTimeScale(1.0f);
        // the change into the level left, so two hits at once still end on its look
        skeleton->SetAnimation(0, "xiaochu0" + std::to_string(remaining + 1) + "_0" + std::to_string(remaining), false);
    }
    ViewAssets::PlaySound(SoundId::ButterflyDestroy);
}

void BlockerButterflyView::DestroyGroupLine(FishPoleDir dir)
{
    if (SceneObject* line = Line(dir)) ViewAssets::DestroyNow(line);
}

} // namespace Orvik::Match
