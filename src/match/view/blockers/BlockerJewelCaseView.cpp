/*
 * Draws a jewel case that opens step by step as it is hit and finally sends a pearl to its goal.
 * The container is the template instance, and the skeleton is searched for inside it once and
 * remembered by id. Blood holds the level left and selects the tap animation and sound.
 * PlayDestroy works it out from the level its caller passes in, so the view's own count is
 * overwritten, not counted down. At zero the pearl and a burst are created under the root, the
 * container is destroyed, and the goal is counted when the pearl's flight ends.
 */
#include "match/view/blockers/BlockerJewelCaseView.h"

#include "config/ConstantLevel.h"
#include "frame/timer/TimerMgr.h"
#include "match/model/BoardContext.h"
#include "match/model/IBoardHost.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerGoalFlight.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Constant::LevelTargetType;
using Platform::SceneObject;

namespace
{
// The skeleton of the object or of its first descendant that has one.
Platform::SkeletonAnimation* FindSkeleton(SceneObject* object)
{
    if (!object) return nullptr;
    if (auto* s = ViewAssets::SkeletonOf(object)) return s;
    // Goes depth first: a child's whole subtree is searched before its next sibling.
    for (SceneObject* child : object->Children())
        if (auto* s = FindSkeleton(child)) return s;
    return nullptr;
}
} // namespace

BlockerJewelCaseView::BlockerJewelCaseView(const ItemData& itemData, SceneObject* viewRoot, BoardContext* context)
    : Root(ViewAssets::IdOf(viewRoot)), coord(itemData.Coord()), m_Context(context)
{
    const Level* level = itemData.GetComponent<Level>();
    // An item without a Level component counts as 0, and its taps then play no sound.
    blood = level ? level->ItemLevel : 0;
    const Vector3 centre = BoardView::CalcViewPos(coord);
    SceneObject* box = ViewAssets::Instantiate(ViewAssets::Template("JewelCase"), viewRoot);
    box->SetLocalPosition({centre.x, centre.y, 0});
    box->SetLocalScale({1, 1, 1});
    container = box->Id();
    if (auto* s = FindSkeleton(box))
    {
        // The skeleton may sit on a child, so that object's id is kept, not the container's, and
        // later lookups need no search.
        skeletonAnimation = s->Object()->Id();
        // its level's look from the start: a shell that takes more hits is shut, or ajar
        s->SetAnimation(0, ClickName(blood), false);
        s->SetTimeScale(0.0f);
    }
}

SceneObject* BlockerJewelCaseView::GetView() const
{
    return ViewAssets::Resolve(container);
}

Platform::SkeletonAnimation* BlockerJewelCaseView::Skeleton() const
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(skeletonAnimation));
}

void BlockerJewelCaseView::PlayClickAnim()
{
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, ClickName(blood), false);
        s->SetTimeScale(1.0f);
    }
    switch (blood)
    {
    case 3:
        ViewAssets::PlaySound(SoundId::JewelCaseHit3);
        break;
    case 2:
        ViewAssets::PlaySound(SoundId::JewelCaseHit2);
        break;
    case 1:
        ViewAssets::PlaySound(SoundId::JewelCaseHit1);
        break;
    default:
        break;
    }
}

void BlockerJewelCaseView::PlayDestroy(int originLevel, int matchCount)
{
    blood = originLevel - matchCount;
    auto* s = Skeleton();
    if (s) s->ClearTracks();
    if (blood >= 1)
    {
        if (s)
        {
            // The step number rises as the level falls: a hit from 3 to 2 plays "2_level" and one
            // from 2 to 1 plays "3_level". A double hit from 3 goes straight to "3_level", while
            // the sound below still follows the original level 3.
            s->SetAnimation(0, std::to_string(4 - blood) + "_level", false);
            s->SetTimeScale(1.0f);
        }
        if (originLevel == 2)
            ViewAssets::PlaySound(SoundId::JewelCaseDestroy2);
        else if (originLevel == 3)
            ViewAssets::PlaySound(SoundId::JewelCaseDestroy3);
        return;
    }
    ViewAssets::PlaySound(SoundId::JewelCaseOpen);
    SceneObject* box = GetView();
    SceneObject* root = ViewAssets::Resolve(Root);
    // Without the box or the root there is nowhere to start from, so neither pearl nor burst
    // appears and no goal is counted.
    if (!box || !root) return;
    SceneObject* pearl =
        ViewAssets::NewSprite("icon_pearl", root, ViewAssets::TargetSprite("icon_pearl"), "UIEffect", -3);
    pearl->SetLayer(Constant::Layer::UILayerId);
    // Box and pearl share the root as parent, so the local position can be copied without
    // conversion.
    pearl->SetLocalPosition(box->LocalPosition());
    pearl->SetLocalScale({0.65f, 0.65f, 0.65f});
    const Vector3 goal = m_Context ? m_Context->Host().GetTargetUIPos(LevelTargetType::JewelCase) : Vector3{};
    PlayOneAnim(pearl, ViewAssets::FromEngine(pearl->LocalPosition()), goal);
    SceneObject* burst =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_shoushihe_posui/Effect_shoushihe_posui"), root);
    burst->SetPosition(box->Position());
    const Platform::SceneObjectId burstId = burst->Id();
    TimerMgr::SetTimeout([burstId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(burstId)); }, 2.0f);
    // Comes last because the pearl and the burst both take their position from the box. Neither is
    // its child, so they survive it.
    ViewAssets::DestroyNow(box);
}

void BlockerJewelCaseView::PlayOneAnim(SceneObject* pearl, const Vector3& position, const Vector3& endPos)
{
    // Copied into locals so that the callback does not capture the view, whose box is already
    // destroyed when the pearl lands.
    BoardContext* context = m_Context;
    const Platform::SceneObjectId root = Root;
    BlockerGoalFlight::PlayCommonCollectOneAnim(
        pearl, position, endPos, coord,
        [context, root]()
        {
            // The root's id serves as the sign that the level still stands; the raw context
            // pointer is used only if it resolves.
            if (ViewAssets::Resolve(root))
                BlockerGoalFlight::FireUpdateTarget(context, context, LevelTargetType::JewelCase);
        },
        true);
}

void BlockerJewelCaseView::ChangeSortingOrder(int order)
{
    ViewController::ChangeSortingOrder(order);
    if (auto* s = Skeleton()) s->SetSortingOrder(order);
}

void BlockerJewelCaseView::SetBaseViewIntoMask(int itemIndex)
{
    ViewController::SetBaseViewIntoMask(itemIndex);
    // The stand-in skeleton has no mask interaction of its own; its order is what tells.
    if (auto* s = Skeleton()) s->SetSortingOrder(itemIndex * 3);
}

void BlockerJewelCaseView::SetBaseViewOutMask()
{
    ViewController::SetBaseViewOutMask();
    // Returns to a fixed 0; an order set earlier through ChangeSortingOrder is not remembered.
    if (auto* s = Skeleton()) s->SetSortingOrder(0);
}

} // namespace Orvik::Match
