/*
 * Runs the mail box's skeleton and the flight of its cans to the goal. A hit plays the opening and
 * starts a chain for each can: a short wait, a hidden can made beside the box, a few frames'
 * delay, a curved flight, then the collect animation and the goal update. The chain lives in
 * static methods that carry object ids and the context instead of the view, so it does not need
 * the view to survive. Tapping reads the cell's MailBox part afresh each time, while hits do not
 * check it.
 */
#include "match/view/blockers/BlockerMailBoxView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/IBoardHost.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerGoalFlight.h"
#include "match/view/blockers/HitBurst.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

#include <fmt/format.h>

namespace Orvik::Match
{

using Constant::LevelTargetType;
using Platform::SceneObject;

BlockerMailBoxView::BlockerMailBoxView(const ItemData& item, SceneObject* viewRoot) : itemData(&item)
{
    const Int2 cell = item.Coord();
    const Vector3 centre = BoardView::CalcViewPos(cell);
    SceneObject* root = ViewAssets::NewObject("MailBox", viewRoot);
    root->SetLocalPosition({centre.x, centre.y, 0});
    container = root->Id();
    // The template keeps the name the kind loads; its skeleton draws the mail box's pictures.
    SceneObject* box = ViewAssets::Instantiate(ViewAssets::Template("IceBox"), root);
    boxSkeleton = box->Id();
    if (auto* s = Skeleton())
    {
        // Holds the skeleton still; a tap, a hit or StopUseAnim sets the scale back to 1.
        s->SetTimeScale(0.0f);
        s->SetSortingOrder(50);
        // a box the board switched off before it was drawn shows its closed picture
        const MailBox* part = item.GetComponent<MailBox>();
        if (part && !part->Enable) s->SetAnimation(0, "Closed", true);
    }
    root->SetName(fmt::format("{0}_{1}", cell.y, cell.x));
}

SceneObject* BlockerMailBoxView::GetView() const
{
    return ViewAssets::Resolve(container);
}

Platform::SkeletonAnimation* BlockerMailBoxView::Skeleton() const
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(boxSkeleton));
}

// A box that is switched off, or a cell with no MailBox part, answers with the closed sound alone
// and leaves the skeleton as it is.
void BlockerMailBoxView::PlayClickAnim()
{
    const MailBox* box = itemData ? itemData->GetComponent<MailBox>() : nullptr;
    if (!box || !box->Enable)
    {
        ViewAssets::PlaySound(SoundId::MailBoxHitClosed);
        return;
    }
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, "Idle_Click", false);
        s->SetTimeScale(1.0f);
    }
    ViewAssets::PlaySound(SoundId::MailBoxHit);
}

// Plays the closing but does not touch the part's Enable, so it is the board's flag, not this
// call, that makes later taps sound closed.
void BlockerMailBoxView::StopUseAnim()
{
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, "Close_light", false);
        s->SetTimeScale(1.0f);
    }
    ViewAssets::PlaySound(SoundId::MailBoxStop);
}

void BlockerMailBoxView::PlayDestroy(int currentTargetNum, BoardContext* context)
{
    // Must come before the cans are sent, because a hit with a single can uses delayFrame as its
    // wait.
    NoteHitOfBurst(ViewAssets::GetEngine().Clock(), lastTime, delayFrame);
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetAnimation(0, "Open", false);
        s->SetTimeScale(1.0f);
    }
    const Platform::SceneObjectId box = container;
    // With three cans the first appears after 1 frame and the other two after 6, each counted from
    // the moment the can is made. These fixed waits take the place of delayFrame.
    if (currentTargetNum >= 2)
        for (int i = 0; i < currentTargetNum; ++i)
            SendCan(box, i == 0 ? 1 : 6, currentTargetNum, context);
    else
        SendCan(box, delayFrame, currentTargetNum, context);
    // The switch-off request itself comes from the hit's command, the same with or
    // without a drawn board; the view only remembers that the goal is complete.
    if (context && context->GetTargetsCount(LevelTargetType::MailBox) < 1) isEnough = true;
}

void BlockerMailBoxView::SendCan(Platform::SceneObjectId box, int showAfterFrames, int currentTargetNum,
                                 BoardContext* context)
{
    ViewAssets::AfterSeconds(0.25f,
                             [box, showAfterFrames, currentTargetNum, context]()
                             {
                                 SceneObject* coke = MakeCoke(box);
                                 if (!coke) return;
                                 const Platform::SceneObjectId id = coke->Id();
                                 ViewAssets::AfterFrames(showAfterFrames,
                                                         [id, currentTargetNum, context]()
                                                         {
                                                             SceneObject* can = ViewAssets::Resolve(id);
                                                             if (!can) return;
                                                             can->SetActive(true);
                                                             CokeFly(can, currentTargetNum, context);
                                                         });
                             });
}

// The can becomes a sibling of the box, which is why the box's local position can be copied as it
// is and why a box without a parent yields null. It stays inactive until SendCan's frame wait is
// over.
SceneObject* BlockerMailBoxView::MakeCoke(Platform::SceneObjectId box)
{
    SceneObject* root = ViewAssets::Resolve(box);
    if (!root || !root->Parent()) return nullptr;
    SceneObject* coke =
        ViewAssets::NewSprite("CokeFly", root->Parent(), ViewAssets::Sprite("TargetItem/coke"), "UIEffect", -3);
    coke->SetLayer(Constant::Layer::UILayerId);
    coke->SetLocalPosition(root->LocalPosition());
    coke->SetActive(false);
    ViewAssets::PlaySound(SoundId::MailBoxCoke);
    return coke;
}

// Bends the path through one control point two units left of and two above the start, at z 0: a
// can at (1, 3) heads towards (-1, 5) before turning to the goal icon. The curve is sampled into
// 20 points for the tween to follow. With a null context the end is a default Vector3.
std::vector<Vector3> BlockerMailBoxView::AddPosToList(SceneObject* coke, BoardContext* context)
{
    const Platform::Vector3 start = coke->Position();
    const Vector3 end = context ? context->Host().GetTargetUIPos(LevelTargetType::MailBox) : Vector3{};
    BezierUtility::Point points[20];
    BezierUtility::Bezier2Path({start.x, start.y, start.z}, {start.x - 2.0f, start.y + 2.0f, 0.0f},
                               {end.x, end.y, end.z}, points);
    std::vector<Vector3> path;
    for (const auto& p : points)
        path.push_back({p.x, p.y, p.z});
    return path;
}

// The goal is told from the collect animation's callback, so the counter changes when the can
// arrives, not when the box is hit. The completion captures the can's id rather than its pointer.
void BlockerMailBoxView::CokeFly(SceneObject* coke, int currentTargetNum, BoardContext* context)
{
    if (!coke) return;
    std::vector<Platform::Vector3> path;
    for (const Vector3& p : AddPosToList(coke, context))
        path.push_back(ViewAssets::ToEngine(p));
    const Platform::SceneObjectId id = coke->Id();
    ViewAssets::GetEngine()
        .Tweens()
        .Path(coke, std::move(path), 0.9f, Platform::TweenManager::PathType::CatmullRom)
        .SetEase(Platform::Ease::InSine)
        .OnComplete(
            [id, context]()
            {
                BlockerGoalFlight::PlayCommonCollectTwoAnim(
                    id,
                    [context]() { BlockerGoalFlight::FireUpdateTarget(context, context, LevelTargetType::MailBox); });
            });
}

} // namespace Orvik::Match
