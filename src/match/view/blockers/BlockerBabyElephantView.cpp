/*
 * Shows the elephant as a skeleton placed under the view's container and switches its animation
 * for rest, tap, level change and collection. Objects are held by id and looked up at each use, so
 * a call that finds no skeleton skips the skeleton work. Rest is a tap animation frozen by a time
 * scale of zero, which is why the methods that play something set the scale back to one first.
 * Collection runs on after PlayDestroy returns: the animation's callbacks hand over to a flying
 * icon, whose arrival updates the goal and removes the container.
 */
#include "match/view/blockers/BlockerBabyElephantView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// The skeleton's normal order on the "Base" layer, restored on leaving the mask and when an order
// of -1 is asked for.
constexpr int kOrder = 131;

BlockerLook ElephantLook()
{
    BlockerLook look;
    look.folder = "BabyElephant";
    look.stem = "BabyElephant";
    look.sprite = false;
    look.order = 20;
    return look;
}
} // namespace

BlockerBabyElephantView::BlockerBabyElephantView(const ItemData& itemData, SceneObject* viewRoot, BoardContext* board)
    : BlockerSpriteView(ElephantLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      coord(itemData.Coord()), context(board)
{
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("BabyElephant"), GetView());
    ske = copy->Id();
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetSortingOrder(kOrder);
        skeleton->SetSortingLayerName("Base");
    }
    // Must follow the assignment of ske, since the idle pose finds its skeleton through that id.
    PlayIdleAnim();
}

Platform::SkeletonAnimation* BlockerBabyElephantView::Skeleton() const
{
    SceneObject* object = ViewAssets::Resolve(ske);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

// Holds the first frame of the animation that PlayClickAnim runs. The name depends on blood: at
// level 2 it is "1click", at level 1 "2click".
void BlockerBabyElephantView::PlayIdleAnim()
{
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    skeleton->SetTimeScale(0.0f);
    skeleton->SetAnimation(0, RestName(), false);
}

void BlockerBabyElephantView::PlayClickAnim()
{
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, RestName(), false);
}

void BlockerBabyElephantView::RefreshView(int originLevel, int currentLevel)
{
    // Set before the skeleton check, so RestName() follows the new level even when no transition
    // can play.
    blood = currentLevel;
    Show(currentLevel);
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    // The new level comes first in the name: going from 2 to 1 plays "1_2".
    skeleton->SetAnimation(0, std::to_string(currentLevel) + "_" + std::to_string(originLevel), false);
}

void BlockerBabyElephantView::PlayDestroy()
{
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    gone = true;
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false);
    skeleton->SetTimeScale(1.0f);
    Platform::TrackEntry* entry = skeleton->SetAnimation(0, "collect", false);
    if (!entry) return;
    // The callbacks take copies of the ids and values instead of this, so they don't depend on the
    // view object still existing when the animation reaches them.
    const Platform::SceneObjectId containerId = container;
    const Platform::SceneObjectId skeId = ske;
    const Platform::SceneObjectId staticId = staticView;
    BoardEventBus* events = context ? context->Events() : nullptr;
    // The goal position is read once, when collection starts, and the later flight uses that
    // value.
    const Vector3 goal = context ? context->Host().GetTargetUIPos(Constant::LevelTargetType::BabyElephant) : Vector3{};
    // Partway through the animation the "changePos" event lifts the skeleton to the "UIEffect"
    // layer and the container to the UI layer. Other events are ignored.
    entry->Event = [containerId, skeId](Platform::TrackEntry&, const Platform::AnimationEventInfo& info)
    {
        if (info.name != "changePos") return;
        SceneObject* object = ViewAssets::Resolve(skeId);
        if (auto* s = object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr)
        {
            s->SetSortingLayerName("UIEffect");
            s->SetSortingOrder(-3);
        }
        if (SceneObject* c = ViewAssets::Resolve(containerId)) c->SetLayer(Constant::Layer::UILayerId);
    };
    // When the collect animation ends, a goal icon takes the elephant's place. If the container
    // has gone by then, there is no flight and no goal update.
    entry->Complete = [containerId, skeId, staticId, events, goal, board = context, at = coord](Platform::TrackEntry&)
    {
        SceneObject* box = ViewAssets::Resolve(containerId);
        if (!box) return;
        SceneObject* object = ViewAssets::Resolve(skeId);
        if (auto* s = object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr)
        {
            s->SetSortingLayerName("Base");
            s->SetSortingOrder(kOrder);
        }
        if (SceneObject* sprite = ViewAssets::Resolve(staticId)) sprite->SetActive(false);
        SceneObject* fly =
            ViewAssets::NewSprite("ElephantFly", box, ViewAssets::TargetSprite("ElephantTarget"), "UIEffect", -3);
        fly->SetLocalPosition({0, 0.5f, 0});
        fly->SetLocalScale({0.9f, 0.9f, 0});
        fly->SetLayer(Constant::Layer::UILayerId);
        // Only the skeleton component goes, so the elephant stops being drawn while the container
        // stays as the icon's parent.
        if (object)
            if (auto* s = object->GetComponent<Platform::SkeletonAnimation>()) object->RemoveComponent(s);
        // The move is reckoned from the fly object's world position, not its local offset,
        // so its length and bend fit the cell the elephant stood on.
        const Vector3 from = ViewAssets::FromEngine(fly->Position());
        BoardEffect::PlayCommonCollectOneAnimNoJump(
            fly, from, goal, at,
            [containerId, events, board]()
            {
                // The goal is updated on arrival, before the container is destroyed. The container
                // can't go earlier, because the flying icon is its child and would go with it.
                if (events && board)
                    events->FireNow(board, MatchGameEventArgs::Create(
                                               static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                               static_cast<int>(Constant::LevelTargetType::BabyElephant)));
                ViewAssets::DestroyNow(ViewAssets::Resolve(containerId));
            },
            true, {}, {});
    };
}

// The base call covers a sprite on the root; the skeleton is masked separately and gets the same
// order, for example 6 for index 2.
void BlockerBabyElephantView::SetBaseViewIntoMask(int itemIndex)
{
    ViewController::SetBaseViewIntoMask(itemIndex);
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        skeleton->SetSortingOrder(itemIndex * 3);
    }
}

void BlockerBabyElephantView::SetBaseViewOutMask()
{
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        // The skeleton returns to its own order, not to the 0 that the base method gives a sprite.
        skeleton->SetSortingOrder(kOrder);
    }
}

void BlockerBabyElephantView::ChangeSortingOrder(int order)
{
    ViewController::ChangeSortingOrder(order);
    // For the skeleton -1 means its normal order, 131; other values are applied as given.
    if (auto* skeleton = Skeleton()) skeleton->SetSortingOrder(order == -1 ? kOrder : order);
}

} // namespace Orvik::Match
