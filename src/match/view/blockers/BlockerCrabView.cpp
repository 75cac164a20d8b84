/*
 * Plays a crab's idle cycle, tap, hit, refill and collect on one skeleton, with the changing
 * values held in a shared State that timers and completion handlers reach through weak pointers.
 * The constructor adds the skeleton and schedules IdleStart, which takes one of the board's idle
 * slots if one is free and leads through WinkDone and SecondWink to BackToRest, where the slot is
 * given back. A tap, a hit or a refill first cancels the pending steps through ClearAllComplete,
 * then plays its own animation and goes to BackToRest as well. The last hit instead sends the
 * skeleton on a delayed flight to the goal counter. Whatever changes blood must write both the
 * view's field and the copy in State.
 */
#include "match/view/blockers/BlockerCrabView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/BoardData.h"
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
// Used twice: for the skeleton at rest on the board, and again when the collect flight starts.
constexpr int kOrder = 130;

BlockerLook CrabLook()
{
    BlockerLook look;
    look.folder = "Crab";
    look.stem = "crab";
    look.sprite = false;
    look.order = 20;
    return look;
}
} // namespace

// The view holds the owning pointer and callbacks hold weak ones, so a step that runs after the
// view is gone fails its lock and does nothing.
struct BlockerCrabView::State
{
    Platform::SceneObjectId ske;
    BoardContext* board = nullptr;
    int index = 0;
    int blood = 0;
    int count = 2;
    int idleStartGen = 0;  // bumped to cancel a pending idle start
    int secondWinkGen = 0; // bumped to cancel a pending second wink
    int handler = 0;       // completion handler of the wink or the back-to-rest step
    bool alive = true;

    Platform::SkeletonAnimation* Skeleton() const
    {
        SceneObject* object = ViewAssets::Resolve(ske);
        return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
    }
    // Names count upwards as strength falls: blood 2 gives the prefix "1" and blood 1 gives "2".
    // Blood 0 would give "3", so callers check for blood below 1 before they build an idle or
    // click name.
    std::string Anim(const char* suffix) const { return std::to_string(3 - blood) + suffix; }
    // Read afresh at each idle start, so a chain added or removed since the last one counts.
    // Without a board or a floor cell the crab is taken as free.
    bool Chained() const
    {
        const BoardData* floor = board ? board->GetBoard(index) : nullptr;
        return floor && floor->HasChain();
    }
    void DropHandler()
    {
        // Zero means that no handler is registered.
        if (handler == 0) return;
        if (auto* s = Skeleton()) s->RemoveHandler(handler);
        handler = 0;
    }
    void OnComplete(std::function<void()> step)
    {
        // At most one completion step is registered at a time; the new one replaces the old. If
        // the skeleton is gone, the step is dropped and will not run.
        DropHandler();
        auto* s = Skeleton();
        if (!s) return;
        handler = s->AddCompleteHandler([step = std::move(step)](Platform::TrackEntry&) { step(); });
    }
};

namespace
{
using State = BlockerCrabView::State;

// The common end of the second wink, the tap, the hit and the refill. It restores normal speed,
// since a hit plays at 1.3, and removes the handler first so that the end of the rest animation
// does not call it again.
void BackToRest(const std::shared_ptr<State>& st)
{
    auto* s = st->Skeleton();
    if (!s) return;
    s->SetTimeScale(1.0f);
    st->DropHandler();
    if (st->blood < 1) return;
    s->SetAnimation(0, st->Anim("_idle_static"), false);
    // Gives back an idle slot so that another blocker may start its wink; the test skips this when
    // the count is already zero.
    if (st->board && st->board->GetIdleCount() > 0) st->board->MinusAnimBlockCount();
}

void SecondWink(const std::shared_ptr<State>& st)
{
    auto* s = st->Skeleton();
    if (!s || st->blood < 1) return;
    s->SetTimeScale(1.0f);
    s->SetAnimation(0, st->Anim("_idle_wink2"), false);
    st->OnComplete(
        [weak = std::weak_ptr<State>(st)]()
        {
            if (auto p = weak.lock()) BackToRest(p);
        });
}

// The idle slot stays taken through this pause, because only BackToRest returns it.
void WinkDone(const std::shared_ptr<State>& st)
{
    st->DropHandler();
    auto* s = st->Skeleton();
    if (!s || st->blood < 1) return;
    s->SetTimeScale(1.0f);
    s->SetAnimation(0, st->Anim("_idle_static"), false);
    // The timer remembers this number and runs only if it is still current, so a tap or hit during
    // the pause cancels the second wink by raising the counter.
    const int gen = ++st->secondWinkGen;
    // The pause grows with the random count: 2 gives 2.4 seconds, 5 gives 6 seconds.
    ViewAssets::AfterSeconds(static_cast<float>(st->count) * 1.2f,
                             [weak = std::weak_ptr<State>(st), gen]()
                             {
                                 auto p = weak.lock();
                                 if (p && p->alive && p->secondWinkGen == gen) SecondWink(p);
                             });
}

void IdleStart(const std::shared_ptr<State>& st)
{
    auto* s = st->Skeleton();
    if (!s) return;
    // A chained crab gets its animation at speed zero, so it is set to the pose but does not move.
    const float scale = st->Chained() ? 0.0f : 1.0f;
    if (st->board && st->board->GetIdleCount() < st->board->MaxIdleAnimCount())
    {
        // The slot is claimed before the wink begins, so the next blocker to check the count
        // already sees it taken.
        st->board->PlusAnimBlockCount();
        ++st->secondWinkGen;
        if (st->blood < 1) return;
        s->SetTimeScale(scale);
        s->SetAnimation(0, st->Anim("_idle_wink"), false);
        st->OnComplete(
            [weak = std::weak_ptr<State>(st)]()
            {
                if (auto p = weak.lock()) WinkDone(p);
            });
        return;
    }
    // No slot is free: the crab rests, and any start still waiting is cancelled. The name test
    // below avoids restarting a rest animation that is already set.
    ++st->idleStartGen;
    if (s->CurrentAnimationName().find("_idle_static") != std::string::npos || st->blood < 1) return;
    s->SetTimeScale(scale);
    s->SetAnimation(0, st->Anim("_idle_static"), false);
}
} // namespace

BlockerCrabView::BlockerCrabView(const ItemData& itemData, SceneObject* viewRoot, BoardContext* context)
    : BlockerSpriteView(CrabLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      state(std::make_shared<State>()), coord(itemData.Coord())
{
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("BlockCrab"), GetView());
    ske = copy->Id();
    state->ske = ske;
    state->board = context;
    state->index = IndexOf(coord.x, coord.y);
    // A copy for the callbacks, which cannot reach the view; ResetState and PlayDestroy keep it in
    // step.
    state->blood = blood;
    if (auto* skeleton = Skeleton())
    {
        skeleton->SetSortingOrder(kOrder);
        skeleton->SetSortingLayerName("Base");
        // its level's look until its idle starts: a crab that takes two hits is still dug in
        skeleton->SetAnimation(0, Anim("_idle_static"), false);
        skeleton->SetTimeScale(0.0f);
    }
    // Comes last because PlayIdleAnim returns at once if the State cannot find the skeleton, and
    // its timer needs the board and blood set.
    PlayIdleAnim();
}

BlockerCrabView::~BlockerCrabView()
{
    // Pending steps check this; the flight of a collected crab owns its own objects.
    state->alive = false;
    state->DropHandler();
}

Platform::SkeletonAnimation* BlockerCrabView::Skeleton() const
{
    return state->Skeleton();
}

void BlockerCrabView::PlayIdleAnim()
{
    if (!Skeleton()) return;
    // Engine random: the idle cycle never touches the board's seeded sequence.
    auto& random = ViewAssets::GetEngine().Random();
    const int wait = random.Range(1, 30);
    state->count = random.Range(2, 7);
    // Raising the number makes an earlier pending start stale, so repeated calls leave one start
    // waiting rather than several.
    const int gen = ++state->idleStartGen;
    ViewAssets::AfterFrames(wait,
                            [weak = std::weak_ptr<State>(state), gen]()
                            {
                                auto p = weak.lock();
                                if (p && p->alive && p->idleStartGen == gen) IdleStart(p);
                            });
}

void BlockerCrabView::ClearAllComplete()
{
    state->DropHandler();
    ++state->secondWinkGen;
    // a hit in the frames before the first idle starts keeps its own animation
    ++state->idleStartGen;
}

void BlockerCrabView::PlayClickAnim()
{
    // Runs before the new animation is set, so that a wink's handler cannot fire at the end of the
    // click and carry on the idle cycle.
    ClearAllComplete();
    auto* skeleton = Skeleton();
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    if (blood < 1) return;
    skeleton->SetAnimation(0, Anim("_click"), false);
    if (SceneObject* box = GetView(); box && box->Parent())
    {
        // Placed beside the view under its parent, with the same local position, so the bubbles do
        // not depend on the view's own object.
        SceneObject* bubbles =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_pangxie_qipao/Effect_pangxie_qipao"), box->Parent());
        bubbles->SetLocalPosition(box->LocalPosition());
        ViewAssets::DestroyAfter(bubbles, 1.2f);
    }
    state->OnComplete(
        [weak = std::weak_ptr<State>(state)]()
        {
            if (auto p = weak.lock()) BackToRest(p);
        });
    ViewAssets::PlaySound(SoundId::CrabHit);
}

void BlockerCrabView::ResetState()
{
    blood = 2;
    state->blood = 2;
    Show(2);
    ClearAllComplete();
    if (auto* skeleton = Skeleton()) skeleton->SetAnimation(0, "2_1", false);
    ViewAssets::PlaySound(SoundId::CrabReset);
    state->OnComplete(
        [weak = std::weak_ptr<State>(state)]()
        {
            if (auto p = weak.lock()) BackToRest(p);
        });
}

void BlockerCrabView::PlayDestroy(int originLevel, int matchCount)
{
    --blood;
    state->blood = blood;
    ClearAllComplete();
    // With originLevel 2 and matchCount 1 this leaves 1, and the transition played is "1_2". Blood
    // is then 1 too, so BackToRest settles on "2_idle_static".
    const int remaining = originLevel - matchCount;
    auto* skeleton = Skeleton();
    if (remaining >= 1)
    {
        Show(remaining);
        if (!skeleton) return;
        skeleton->SetTimeScale(1.3f);
        skeleton->SetAnimation(0, std::to_string(remaining) + "_" + std::to_string(originLevel), false);
        ViewAssets::PlaySound(SoundId::CrabDestroy);
        state->OnComplete(
            [weak = std::weak_ptr<State>(state)]()
            {
                if (auto p = weak.lock()) BackToRest(p);
            });
        return;
    }
    gone = true;
    // The last hit: the still sprite and label go at once, while the skeleton stays visible for
    // its leaving animation and flight.
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false);
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, "2_0", false);
    skeleton->SetSortingLayerName("UIEffect");
    skeleton->SetSortingOrder(-3);
    if (SceneObject* object = ViewAssets::Resolve(ske)) object->SetLayer(Constant::Layer::UILayerId);
    if (SceneObject* box = GetView(); box && box->Parent())
    {
        SceneObject* burst = ViewAssets::Instantiate(
            ViewAssets::Particle("Effect_pangxieshadongposui/Effect_pangxieshadongposui"), box->Parent());
        burst->SetLocalPosition(box->LocalPosition());
        ViewAssets::DestroyAfter(burst, 2.0f);
    }
    BoardContext* board = state->board;
    // The goal position is read now and carried into the delayed step; with no board it is the
    // zero vector.
    const Vector3 goal = board ? board->Host().GetTargetUIPos(Constant::LevelTargetType::Crab) : Vector3{};
    ViewAssets::PlaySound(SoundId::CrabFly);
    const Platform::SceneObjectId skeId = ske;
    BoardEventBus* events = board ? board->Events() : nullptr;
    // Thirty frames let the "2_0" animation show before the flight. The step looks the skeleton up
    // by id and stops if it has been destroyed meanwhile.
    ViewAssets::AfterFrames(
        30,
        [skeId, goal, events, board, matchCount, at = coord]()
        {
            SceneObject* object = ViewAssets::Resolve(skeId);
            auto* s = object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
            if (!s) return;
            s->SetSortingLayerName("Effect");
            s->SetSortingOrder(kOrder);
            BoardEffect::PlayCommonCollectOneAnimNoJump(
                object, ViewAssets::FromEngine(object->Position()), goal, at,
                [events, board, matchCount]()
                {
                    // The goal count is updated from this flight callback, not at the moment of
                    // the hit, and carries matchCount as its amount.
                    if (events && board)
                        events->Fire(board, MatchGameEventArgs::Create(
                                                static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                matchCount, static_cast<int>(Constant::LevelTargetType::Crab)));
                    ViewAssets::PlaySound(SoundId::GoalLanding);
                },
                true,
                [skeId]()
                {
                    SceneObject* o = ViewAssets::Resolve(skeId);
                    auto* shadow = o ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
                    if (shadow && shadow->SetAnimation(0, "2_0_shadow", false)) shadow->SetTimeScale(1.5f);
                },
                {});
        });
}

} // namespace Orvik::Match
