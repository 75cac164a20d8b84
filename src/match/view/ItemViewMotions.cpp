// Motions and animations of a cell's occupant: falls, bounces, shuffles, swaps, hints,
// glows, destruction and merges, floor breaks and event markers.

#include "match/model/BoardContext.h"
#include "match/view/ActivityItem.h"
#include "match/view/BoardView.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ItemExploderView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerSpriteView.h"
#include "match/view/effects/BoardEffect.h"
#include "match/view/effects/BoardEffectPool.h"
#include "match/view/effects/ParticleSystemMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik::Match
{

using Platform::SceneObject;
using PV = Platform::Vector3;

namespace
{
Platform::TweenManager& Tweens()
{
    return ViewAssets::GetEngine().Tweens();
}

// Eases in and out: 0 gives 0, 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives 1, with no speed
// at either end. The bounce joins its two halves without a jerk because of that.
float SmoothStep(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

int EffectLayer()
{
    return Platform::SortingLayers::IdOf("Effect");
}
int BaseLayer()
{
    return Platform::SortingLayers::IdOf("Base");
}

// Turns a direction code back into a row and column step by trying the nine steps around a cell
// until IndexOf gives the same number. This keeps the decoding in line with IndexOf whatever its
// formula is. A code that matches none becomes {0, 0}, which PlaySwapFailedBounce treats as
// nothing to play.
Int2 DecodeDirection(int direction)
{
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (IndexOf(dr, dc) == direction) return {dr, dc};
    return {0, 0};
}
} // namespace

void ItemView::ResetPos()
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    object->SetLocalPosition(ViewAssets::ToEngine(Centre()));
}

// Called with a cell and an offset while the piece is between cells. The position is computed
// afresh from the cell on each call, so offsets do not add up.
void ItemView::UpdatePos(int row, int col, float offsetX, float offsetY)
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    const Vector3 c = BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col));
    object->SetLocalPosition({c.x + offsetX, c.y + offsetY, 0});
    // The slightly narrowed shape stays until something else sets the scale; both PlayBounceEffect
    // and StopBounceEffect end at 1.
    object->SetLocalScale({0.98f, 1.0f, 0.98f});
    UpdateAnimationPos(Vector3{c.x, c.y, 0}); // the tap copy on the cell, where the picture it stands for is
}

// Only the coconut and conch views keep a separate picture that has to follow the cell; for any
// other class the call does nothing.
void ItemView::UpdateAnimationPos(const Vector3& position)
{
    if (ViewController* base = GetLayer(ViewLayer::Item);
        base && (base->Class() == ViewClass::BlockerCoconutView || base->Class() == ViewClass::BlockerConchView))
        static_cast<BlockerSpriteView*>(base)->UpdateAnimationPos(position);
}

// Moves the piece to another cell's centre, on the Effect sorting layer for the length of the
// flight and back on Base at the end. The view's place in this cell's map is not changed here.
void ItemView::MovePos(int cellIndex, float aniTime)
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    ViewController* base = GetLayer(ViewLayer::Item);
    base->ChangeSortingLayerID(EffectLayer());
    // The controller may move to another cell before the move ends; find it by its object.
    const Platform::SceneObjectId id = object->Id();
    BoardView* board = &m_Board;
    Tweens()
        .MoveLocal(object, ViewAssets::ToEngine(BoardView::CalcViewPos(cellIndex)), aniTime)
        .OnComplete(
            [board, id]()
            {
                // Searches every cell for the controller that now shows the moved object, since
                // restoring the layer through the controller covers whatever parts it draws. The
                // callback uses the board, not this cell, so the board view has to outlive the
                // tween.
                for (int i = 0; i < board->ViewCount(); ++i)
                    if (ItemView* cell = board->GetItemView(i))
                        if (ViewController* c = cell->GetLayer(ViewLayer::Item);
                            c && ViewAssets::IdOf(c->GetView()) == id)
                        {
                            c->ChangeSortingLayerID(BaseLayer());
                            return;
                        }
                // No cell holds the object any more; only the sprite on the object itself is put
                // back.
                if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id)))
                    sprite->SetSortingLayerId(BaseLayer());
            });
}

// A shuffle move in two stages: 0.3 s of lifting the piece a little outwards and enlarging it,
// then the flight to the new cell in the time that is left.
void ItemView::RefreshMovePos(int currentIndex, int newIndex, float aniTime)
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    GetLayer(ViewLayer::Item)->ChangeSortingLayerID(EffectLayer());
    const Vector3 c = BoardView::CalcViewPos(currentIndex);
    // The signs push the piece away from the origin of the view coordinates, so a piece at (-1.2,
    // 0.6) first goes to (-1.3, 0.7). A coordinate of 0 counts as positive.
    const float sx = c.x >= 0 ? 1.0f : -1.0f;
    const float sy = c.y >= 0 ? 1.0f : -1.0f;
    const Vector3 d = BoardView::CalcViewPos(newIndex);
    // A time of 0.8 leaves 0.5 for the flight. Below 0.3 the flight is clamped to 0 and the lift
    // still takes its full 0.3, so the whole move then lasts longer than asked.
    const float rest = std::max(aniTime - 0.3f, 0.0f);
    auto& tw = Tweens();
    Platform::Tween seq = tw.Sequence();
    seq.Append(tw.MoveLocal(object, {c.x + sx * 0.1f, c.y + sy * 0.1f, 0}, 0.3f).SetEase(Platform::Ease::InOutCubic))
        .Join(tw.Scale(object, PV{1.1f, 1.1f, 0}, 0.3f).SetEase(Platform::Ease::Linear))
        .Append(tw.MoveLocal(object, ViewAssets::ToEngine(d), rest).SetEase(Platform::Ease::Linear))
        .Join(tw.Scale(object, PV{1, 1, 0}, rest).SetEase(Platform::Ease::Linear));
    const Platform::SceneObjectId id = object->Id();
    // Works by object id alone, as the controller may belong to another cell by now. It resets the
    // sprite on the object and those on its direct children; deeper levels are not visited.
    seq.OnComplete(
        [id]()
        {
            if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id))) sprite->SetSortingLayerId(BaseLayer());
            if (SceneObject* o = ViewAssets::Resolve(id))
                for (SceneObject* child : o->Children())
                    if (auto* s = ViewAssets::SpriteOf(child)) s->SetSortingLayerId(BaseLayer());
        });
}

// Starts squashed at once, stretches while rising 0.02, then settles to full size at the cell's
// centre. Heights are taken from the centre, not from the current position, so repeated bounces do
// not drift.
void ItemView::PlayBounceEffect()
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    const Vector3 c = Centre();
    object->SetLocalScale({1.05f, 0.95f, 1.05f});
    auto& tw = Tweens();
    // The previous bounce has to go first, or two sequences would drive the same height and scale.
    bounceEffect.Kill(false);
    bounceEffect = tw.Sequence();
    bounceEffect.Append(tw.MoveLocalAxis(object, 1, c.y + 0.02f, 0.13333334f).SetEase(SmoothStep))
        .Join(tw.Scale(object, PV{0.98f, 1.02f, 0.98f}, 0.13333334f).SetEase(SmoothStep))
        .Append(tw.MoveLocalAxis(object, 1, c.y, 0.1f).SetEase(SmoothStep))
        .Join(tw.Scale(object, PV{1, 1, 1}, 0.1f).SetEase(SmoothStep));
}

// Restores the scale but not the position; a caller that needs the piece exactly on the cell must
// also use ResetPos. Clearing the handle makes IsBouncing report false.
void ItemView::StopBounceEffect()
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    object->SetLocalScale({1, 1, 1});
    bounceEffect.Kill(false);
    bounceEffect = {};
}

void ItemView::SetOrder(int order)
{
    // The check comes first because StopBounceEffect logs when the cell has no base view, and
    // setting the order of an empty cell is not an error.
    if (GetBaseView()) StopBounceEffect();
    if (ViewController* base = GetLayer(ViewLayer::Item); base && base->GetView()) base->ChangeSortingOrder(order);
}

namespace
{
// A triangle from 1 to the peak at half time and back to 1. With a peak of 1.2, t = 0.25 gives
// 1.1, t = 0.5 gives 1.2 and t = 0.75 gives 1.1 again.
float SwapScale(float t, float peak)
{
    if (t <= 0.5f) return 1.0f + (peak - 1.0f) * (t * 2.0f);
    return peak + (1.0f - peak) * ((t - 0.5f) * 2.0f);
}
// Sets one frame of a swap from the progress t, with straight-line motion between the two
// positions. No tween runs, so the caller has to supply t for every frame, ending with 1 to land
// exactly on the end position at scale 1.
void SwapFrame(SceneObject* object, const Vector3& s, const Vector3& e, float t, float peak)
{
    if (!object) return;
    object->SetLocalPosition({s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, s.z + (e.z - s.z) * t});
    const float k = SwapScale(t, peak);
    object->SetLocalScale({k, k, k});
}
} // namespace

// The upper piece swells to 1.2 halfway while the lower one shrinks to 0.8, which reads as one
// passing over the other.
void ItemView::PlaySwapTopAnim(const Vector3& start, const Vector3& end, float t)
{
    SwapFrame(GetBaseView(), start, end, t, 1.2f);
}
void ItemView::PlaySwapBotAnim(const Vector3& start, const Vector3& end, float t)
{
    SwapFrame(GetBaseView(), start, end, t, 0.8f);
}

void ItemView::PlaySwapFailedBounce(int direction, float animTime)
{
    PlaySwapFailedBounce(DecodeDirection(direction), animTime);
}

// A refused swap: the piece lunges towards the neighbour and comes back, while it is squeezed
// along the motion and widened across it. Three sequences run side by side, each with three steps
// of 0.33 of the time; for 0.3 s a step is 0.099 s.
void ItemView::PlaySwapFailedBounce(Int2 direction, float animTime)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    const float step = animTime * 0.33f;
    const Vector3 c = Centre();
    const int dr = direction.x;
    const int dc = direction.y;
    if (dr == 0 && dc == 0) return;
    auto& tw = Tweens();
    const bool vertical = dr != 0;
    // Axis 0 is x and 1 is y. A change of row moves the piece along y, a change of column along x.
    const int along = vertical ? 1 : 0;
    const int across = vertical ? 0 : 1;
    // Animates one component of the scale. The setter reads the current scale and replaces only
    // its own axis, so the along and across sequences can run together; a plain scale tween would
    // write all axes and overwrite the other one. The id is resolved first, which drops writes
    // once the object is gone.
    auto scaleAxis = [&](int axis, float value)
    {
        return tw.To([object]() { return object->LocalScale(); },
                     [object, axis, id = object->Id()](PV v)
                     {
                         if (!ViewAssets::Resolve(id)) return;
                         PV s = object->LocalScale();
                         (axis == 0 ? s.x : s.y) = (axis == 0 ? v.x : v.y);
                         object->SetLocalScale(s);
                     },
                     axis == 0 ? PV{value, 0, 0} : PV{0, value, 0}, step);
    };
    Platform::Tween a = tw.Sequence();
    a.Append(scaleAxis(along, 0.95f)).Append(scaleAxis(along, 1.05f)).Append(scaleAxis(along, 1.0f));
    Platform::Tween b = tw.Sequence();
    b.Append(scaleAxis(across, 1.1f)).Append(scaleAxis(across, 0.95f)).Append(scaleAxis(across, 1.0f));
    Platform::Tween p = tw.Sequence();
    // The sign of the row step is reversed for y, while the column step is used as it is for x. A
    // row step of 1 goes to 0.13 below the centre, then 0.03 above it, then back.
    if (vertical)
        p.Append(tw.MoveLocalAxis(object, 1, c.y - 0.13f * static_cast<float>(dr), step))
            .Append(tw.MoveLocalAxis(object, 1, c.y + 0.03f * static_cast<float>(dr), step))
            .Append(tw.MoveLocalAxis(object, 1, c.y, step));
    else
        p.Append(tw.MoveLocalAxis(object, 0, c.x + 0.13f * static_cast<float>(dc), step))
            .Append(tw.MoveLocalAxis(object, 0, c.x, step))
            .Append(tw.MoveLocalAxis(object, 0, c.x, step));
}

// The swap of a line special with a square, as played by the piece that travels to the target.
// PlayLinearSquareSwapBot is its counterpart and the two must run together: their sorting orders
// are exchanged at the same moments and both motions last about half a second.
void ItemView::PlayLinearSquareSwapTop(Int2 direction, Int2 targetCoord)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    StopBounceEffect();
    ViewController* base = GetLayer(ViewLayer::Item);
    base->ChangeSortingLayerID(EffectLayer());
    // The orders here run 87, 85, 87, and those of the counterpart 85, 87, 85, so the pieces trade
    // front and back at 0.233 s and 0.433 s. These times are the ends of the first stage and of
    // the swing past the target; changing a duration below means moving them too.
    base->ChangeSortingOrder(87);
    const Platform::SceneObjectId id = object->Id();
    ViewAssets::AfterSeconds(0.233f,
                             [this, id, alive = m_Lifetime.Token()]()
                             {
                                 // Two separate checks: the token tells whether this cell view
                                 // still exists, which is needed before touching any member, and
                                 // the id whether the piece's object does. The layer is fetched
                                 // again because the controller seen at the start may have left.
                                 if (!alive.expired() && ViewAssets::Resolve(id))
                                     if (auto* b = GetLayer(ViewLayer::Item)) b->ChangeSortingOrder(85);
                             });
    ViewAssets::AfterSeconds(0.433f,
                             [this, id, alive = m_Lifetime.Token()]()
                             {
                                 if (!alive.expired() && ViewAssets::Resolve(id))
                                     if (auto* b = GetLayer(ViewLayer::Item)) b->ChangeSortingOrder(87);
                             });
    const Vector3 T = BoardView::CalcViewPos(targetCoord);
    auto& tw = Tweens();
    Platform::Tween seq = tw.Sequence();
    // Handles a pure row change here and a pure column change below. A diagonal direction matches
    // neither branch and leaves the piece where it is.
    if (direction.x != 0 && direction.y == 0)
    {
        // With the target at y = 2 and a row step of 1, s is -1 and the piece goes to 1.23, then
        // 2.92, then 2. The opposite step mirrors this around the target.
        const float s = direction.x > 0 ? -1.0f : 1.0f;
        seq.Append(tw.MoveLocalAxis(object, 1, T.y + 0.77f * s, 0.233f))
            .Join(tw.Scale(object, PV{1.5f, 1.5f, 0}, 0.233f))
            .Append(tw.MoveLocalAxis(object, 1, T.y - 0.92f * s, 0.2f))
            .Join(tw.Scale(object, PV{1.3f, 1.3f, 0}, 0.2f))
            .Append(tw.MoveLocalAxis(object, 1, T.y, 0.066f));
    }
    else if (direction.x == 0)
    {
        // With the target at x = 1 and a column step of 1, the stops are 1.6, 1.16, 0.17 and 1.
        // The stages add up to 0.498 s, against 0.499 s for the vertical path.
        const float s = direction.y > 0 ? 1.0f : -1.0f;
        seq.Append(tw.MoveLocalAxis(object, 0, T.x + 0.6f * s, 0.233f))
            .Join(tw.Scale(object, PV{1.5f, 1.5f, 0}, 0.233f))
            .Append(tw.MoveLocalAxis(object, 0, T.x + 0.16f * s, 0.133f))
            .Join(tw.Scale(object, PV{1, 1, 0}, 0.133f))
            .Append(tw.MoveLocalAxis(object, 0, T.x - 0.83f * s, 0.066f))
            .Join(tw.Scale(object, PV{1.3f, 1.3f, 0}, 0.066f))
            .Append(tw.MoveLocalAxis(object, 0, T.x, 0.066f));
    }
}

// The other half of the pair: it swings around its own cell's centre and ends there, so it needs
// no target coordinate. The stops lie on the opposite side from those of PlayLinearSquareSwapTop
// at the start, and the two pieces pass each other.
void ItemView::PlayLinearSquareSwapBot(Int2 direction)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    StopBounceEffect();
    ViewController* base = GetLayer(ViewLayer::Item);
    base->ChangeSortingLayerID(EffectLayer());
    base->ChangeSortingOrder(85);
    const Platform::SceneObjectId id = object->Id();
    ViewAssets::AfterSeconds(0.233f,
                             [this, id, alive = m_Lifetime.Token()]()
                             {
                                 if (!alive.expired() && ViewAssets::Resolve(id))
                                     if (auto* b = GetLayer(ViewLayer::Item)) b->ChangeSortingOrder(87);
                             });
    ViewAssets::AfterSeconds(0.433f,
                             [this, id, alive = m_Lifetime.Token()]()
                             {
                                 if (!alive.expired() && ViewAssets::Resolve(id))
                                     if (auto* b = GetLayer(ViewLayer::Item)) b->ChangeSortingOrder(85);
                             });
    const Vector3 O = Centre();
    auto& tw = Tweens();
    Platform::Tween seq = tw.Sequence();
    if (direction.x != 0 && direction.y == 0)
    {
        // With the centre at y = 0 and a row step of 1, s is -1 and the stops are 0.91, -0.77 and
        // 0.
        const float s = direction.x > 0 ? -1.0f : 1.0f;
        seq.Append(tw.MoveLocalAxis(object, 1, O.y - 0.91f * s, 0.233f))
            .Join(tw.Scale(object, PV{1.5f, 1.5f, 0}, 0.233f))
            .Append(tw.MoveLocalAxis(object, 1, O.y + 0.77f * s, 0.2f))
            .Join(tw.Scale(object, PV{1.3f, 1.3f, 0}, 0.2f))
            .Append(tw.MoveLocalAxis(object, 1, O.y, 0.066f));
    }
    else if (direction.x == 0)
    {
        // With the centre at x = 0 and a column step of 1, the stops are -0.49, -1.05, 0.69 and 0,
        // taking 0.1, 0.133, 0.2 and 0.066 s. The first stop has no scale change, so growth begins
        // only with the second.
        const float s = direction.y > 0 ? 1.0f : -1.0f;
        seq.Append(tw.MoveLocalAxis(object, 0, O.x - 0.49f * s, 0.1f))
            .Append(tw.MoveLocalAxis(object, 0, O.x - 1.05f * s, 0.133f))
            .Join(tw.Scale(object, PV{1.5f, 1.5f, 0}, 0.133f))
            .Append(tw.MoveLocalAxis(object, 0, O.x + 0.69f * s, 0.2f))
            .Join(tw.Scale(object, PV{1.3f, 1.3f, 0}, 0.2f))
            .Append(tw.MoveLocalAxis(object, 0, O.x, 0.066f));
    }
}

namespace
{
// Squash and stretch in four steps, shared by the paired swaps. For a vertical swap the piece
// first gets wide and low; for a horizontal one x and y trade values. With steps of 0.033 the
// total is 0.167 s, the same as the travel in the callers. The sequence is returned so that a
// caller can attach a completion step.
Platform::Tween PairScaleSteps(SceneObject* object, bool vertical, bool other)
{
    auto& tw = Tweens();
    const float t1 = other && vertical ? 0.034f : 0.033f;
    Platform::Tween seq = tw.Sequence();
    seq.Append(tw.Scale(object, vertical ? PV{1.15f, 0.85f, 0} : PV{0.85f, 1.15f, 0}, t1))
        .Append(tw.Scale(object, vertical ? PV{0.95f, 1.05f, 0} : PV{1.05f, 0.95f, 0}, t1))
        .Append(tw.Scale(object, vertical ? PV{1.0918f, 0.9365f, 0} : PV{0.9365f, 1.0918f, 0}, 0.067f))
        .Append(tw.Scale(object, PV{1, 1, 0}, 0.034f));
    return seq;
}
} // namespace

// The travel and the deformation run as two independent tweens on the same object, which works
// because one writes the position and the other the scale. Only the coordinate along the swap is
// moved.
void ItemView::PlayMagnetMagnetSwapTop(Int2 direction, Int2 targetCoord)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    StopBounceEffect();
    GetLayer(ViewLayer::Item)->ChangeSortingOrder(3);
    const bool vertical = direction.x != 0;
    const Vector3 T = BoardView::CalcViewPos(targetCoord);
    Tweens().MoveLocalAxis(object, vertical ? 1 : 0, vertical ? T.y : T.x, 0.167f);
    PairScaleSteps(object, vertical, false);
}

// The lower piece stays in its cell and is only deformed; the last argument lengthens the first
// two steps to 0.034 s when the swap is vertical.
void ItemView::PlayMagnetMagnetSwapBot(Int2 direction)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    StopBounceEffect();
    GetLayer(ViewLayer::Item)->ChangeSortingOrder(3);
    PairScaleSteps(object, direction.x != 0, true);
}

// Same motion as the magnet pair, but when the deformation ends the piece is hidden and the joint
// blast starts at the target.
void ItemView::PlaySquareSquareSwapTop(Int2 direction, Int2 targetCoord)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    StopBounceEffect();
    GetLayer(ViewLayer::Item)->ChangeSortingOrder(3);
    const bool vertical = direction.x != 0;
    const Vector3 T = BoardView::CalcViewPos(targetCoord);
    Tweens().MoveLocalAxis(object, vertical ? 1 : 0, vertical ? T.y : T.x, 0.167f);
    const Platform::SceneObjectId id = object->Id();
    PairScaleSteps(object, vertical, false)
        .OnComplete(
            [this, id, T, alive = m_Lifetime.Token()]()
            {
                // The blast is built through this cell's root, so the cell must still exist. The
                // target position was captured by value and needs no lookup.
                if (alive.expired()) return;
                if (SceneObject* o = ViewAssets::Resolve(id)) o->SetActive(false);
                CreatSquareSquareView(T);
            });
}

// Builds the blast skeleton with a glow attached to its "effect" bone, both under the view root so
// that they do not depend on the pieces being removed.
void ItemView::CreatSquareSquareView(const Vector3& position)
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    SceneObject* blast = ViewAssets::Instantiate(ViewAssets::Template("SquareSquare"), root);
    blast->SetLocalPosition(ViewAssets::ToEngine(position));
    SceneObject* light =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_zhadan_light_big/Effect_zhadan_light_big"), blast);
    // A far-off place until the bone follower takes over, so that the glow does not flash at the
    // centre of the blast first.
    light->SetLocalPosition({100, 100, 100});
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(blast);
    if (skeleton)
    {
        light->AddComponent<Platform::BoneFollower>()->SetTarget(skeleton, "effect");
        const Platform::SceneObjectId blastId = blast->Id();
        const Platform::SceneObjectId lightId = light->Id();
        skeleton->SetAnimation(0, "blast", false);
        // When the animation completes, the glow is removed before the blast that is its parent.
        // Both are looked up by id, as either may already have gone with the board.
        skeleton->AddCompleteHandler(
            [blastId, lightId](Platform::TrackEntry&)
            {
                ViewAssets::DestroyNow(ViewAssets::Resolve(lightId));
                ViewAssets::DestroyNow(ViewAssets::Resolve(blastId));
            });
    }
    // The sound is timed in frames, not seconds, and captures nothing, so it does not depend on
    // this cell.
    ViewAssets::AfterFrames(30, []() { ViewAssets::PlaySound(SoundId::SquareSquareExplode); });
}

// Nudges the piece towards its swap partner and back twice, then rests. The directions name the
// side on which this piece stands, so 1, the left one, moves right. One round takes 0.19 + 0.23 +
// 0.19 + 0.26 + 0.39 = 1.26 s and ends at the centre, where the next one begins.
void ItemView::TipsItemAction(int tipsDir)
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    PV nudge{};
    switch (tipsDir)
    {
    case 1:
        nudge = {0.074f, 0, 0};
        break; // Left: partner to the right
    case 2:
        nudge = {-0.074f, 0, 0};
        break; // Right
    case 3:
        nudge = {0, -0.074f, 0};
        break; // Top: partner below
    case 4:
        nudge = {0, 0.074f, 0};
        break; // Bottom
    // An unknown direction returns before the running hint is killed, so it leaves that hint
    // going.
    default:
        return;
    }
    const PV p = ViewAssets::ToEngine(Centre());
    const PV d = p + nudge;
    auto& tw = Tweens();
    tipsEffect.Kill(false);
    tipsEffect = tw.Sequence();
    tipsEffect.Append(tw.MoveLocal(object, d, 0.19f).SetEase(Platform::Ease::InOutBounce))
        .Append(tw.MoveLocal(object, p, 0.23f).SetEase(Platform::Ease::InOutBounce))
        .Append(tw.MoveLocal(object, d, 0.19f).SetEase(Platform::Ease::InOutBounce))
        .Append(tw.MoveLocal(object, p, 0.26f).SetEase(Platform::Ease::InOutBounce))
        .AppendInterval(0.39f)
        .SetLoops(3);
}

// The tween can be cut off in the middle of a nudge, so the piece is put back on the cell's centre
// explicitly.
void ItemView::StopTipsAction()
{
    SceneObject* object = nullptr;
    if (!BaseViewOrLog(object)) return;
    tipsEffect.Kill(false);
    tipsEffect = {};
    object->SetLocalPosition(ViewAssets::ToEngine(Centre()));
}

// Needs both a coloured piece in the model and a plain piece view on screen. The class test guards
// the cast; specials and blockers are passed over.
void ItemView::SetItemLight(const ItemData& piece, int loopCount)
{
    const Color* color = piece.GetComponent<Color>();
    ViewController* base = GetLayer(ViewLayer::Item);
    if (color && base && base->Class() == ViewClass::ItemBaseView)
        static_cast<ItemBaseView*>(base)->SetItemLight(static_cast<int>(color->Value), loopCount);
}

void ItemView::DelItemLight(const ItemData& piece)
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (piece.HasComponent<Color>() && base && base->Class() == ViewClass::ItemBaseView)
        static_cast<ItemBaseView*>(base)->DelItemLight();
}

// Removes a plain piece in one of two ways: hidden at once with its burst in the same frame, or
// shrunk to half size in 0.1 s with the burst five frames later. The passed time is not read.
void ItemView::PlayBaseDestroy(float /*animTime*/, Constant::BoardColorType color, bool chessChangeScale)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    bounceEffect.Kill(false);
    bounceEffect = {};
    object->SetLocalScale({1, 1, 1});
    // Ends every tween on the object, such as a move or hint still running. It has to come before
    // the shrinking tween below, which it would otherwise kill too.
    Tweens().Kill(object->Id());
    if (chessChangeScale)
    {
        const PV s = object->LocalScale();
        // Does the first frame's share of the shrinking by hand, so that the piece is already
        // smaller in this frame. At a frame time of 0.016 s, k is 0.16 and the scale becomes 0.92;
        // a frame longer than 0.1 s is capped at the final 0.5.
        const float k = std::min(ViewAssets::GetEngine().Clock().DeltaTime() / 0.1f, 1.0f);
        object->SetLocalScale(s + (PV{0.5f, 0.5f, 0.5f} - s) * k);
        const Platform::SceneObjectId id = object->Id();
        Tweens()
            .Scale(object, 0.5f, 0.1f)
            .OnComplete(
                [id]()
                {
                    if (SceneObject* o = ViewAssets::Resolve(id)) o->SetActive(false);
                });
    }
    else
    {
        object->SetActive(false);
    }
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemBaseView) base->PlayDestroy(std::function<void()>{});
    const Vector3 at = ViewAssets::FromEngine(object->LocalPosition());
    ViewAssets::PlaySound(SoundId::PieceDestroy);
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    // The immediate burst uses the piece's actual position, which can be off the centre if it was
    // still moving. The delayed one uses the cell's centre.
    if (!chessChangeScale)
    {
        BoardEffect::PlayDestroy(color, root, at, 1.0f, 0);
        return;
    }
    const Vector3 centre = Centre();
    const Platform::SceneObjectId rootId = viewRoot;
    // Captures plain values and the root's id, not this cell, so the burst needs no lifetime
    // check.
    ViewAssets::AfterFrames(5, [color, rootId, centre]()
                            { BoardEffect::PlayDestroy(color, ViewAssets::Resolve(rootId), centre, 1.0f, 0); });
}

void ItemView::PlayExploderDestroy()
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemExploderView) base->PlayDestroy(std::function<void()>{});
}

// Stops the piece's motions and lets its view play its own removal. Unlike PlayBaseDestroy it
// neither hides the object nor starts a burst, and it reads none of its arguments. The sound is
// played even if the cell has no view.
void ItemView::PlayCollectDestroy(bool, Constant::BoardColorType, int)
{
    SceneObject* object = GetBaseView();
    if (object)
    {
        object->SetLocalScale({1, 1, 1});
        bounceEffect.Kill(false);
        bounceEffect = {};
        Tweens().Kill(object->Id());
    }
    ViewAssets::PlaySound(SoundId::PieceDestroy);
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemBaseView) base->PlayDestroy(std::function<void()>{});
}

void ItemView::Hide()
{
    if (SceneObject* object = GetBaseView()) object->SetActive(false);
}

void ItemView::Show()
{
    if (SceneObject* object = GetBaseView()) object->SetActive(true);
}

// Replaces the cell's occupant with a new special and lets it pop up from a tenth of its size. Its
// sprites are raised above their usual order for the 0.2 s of the pop and put back afterwards.
void ItemView::CreateBombAnim(const ItemData& piece)
{
    CleanItemView();
    InitItem(piece, nullptr);
    SceneObject* object = GetBaseView();
    if (!object) return;
    std::vector<Platform::SpriteRenderer*> sprites;
    object->GetComponentsInChildren(sprites, false);
    std::vector<std::pair<Platform::SceneObjectId, int>> resets;
    for (Platform::SpriteRenderer* sprite : sprites)
    {
        const std::string& path = sprite->Sprite();
        // Keeps the file name without folder and extension. For a path without a slash,
        // find_last_of gives npos, and adding 1 wraps to 0, so the whole string is kept.
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
        if (name.rfind("exploder", 0) != 0) continue;
        // The number of underscores tells the role of a sprite: a name like exploder_x has two
        // parts and is lifted to 5, exploder_x_y has three and is lifted to 4. They return to -1
        // and -2, so the first stays in front of the second throughout. Other counts keep their
        // order.
        const int parts = static_cast<int>(std::count(name.begin(), name.end(), '_')) + 1;
        if (parts == 2) sprite->SetSortingOrder(5), resets.emplace_back(sprite->Object()->Id(), -1);
        if (parts == 3) sprite->SetSortingOrder(4), resets.emplace_back(sprite->Object()->Id(), -2);
    }
    object->SetLocalScale({0.1f, 0.1f, 1});
    Tweens()
        .Scale(object, PV{1, 1, 1}, 0.2f)
        .SetEase(Platform::Ease::OutBack)
        .OnComplete(
            [resets]()
            {
                // The sprites are kept by object id, because the special may be used up before the
                // pop ends.
                for (const auto& [id, order] : resets)
                    if (auto* s = ViewAssets::SpriteOf(ViewAssets::Resolve(id))) s->SetSortingOrder(order);
            });
    BoardEffect::PlayCombine(object, 1.0f);
}

void ItemView::PlayExploderMerge(Constant::ExploderType type)
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemExploderView)
        static_cast<ItemExploderView*>(base)->PlayMergeAnimation(type);
}

// Sends a copy of the piece to the merge point; the original is not moved or hidden here. The
// target is in the local space of the view root, where the copy is spawned. On arrival the copy
// goes back to the pool and is not destroyed.
void ItemView::PlayMergeAnim(float x, float y, float z, float animTime, Constant::BoardColorType colorType)
{
    SceneObject* object = GetBaseView();
    if (!object) return;
    SceneObject* copy = CreateMergeChess(object, colorType);
    if (!copy)
    {
        Platform::Log::Error("The combined piece was not made");
        return;
    }
    const Platform::SceneObjectId id = copy->Id();
    Tweens()
        .MoveLocal(copy, {x, y, z}, animTime)
        .SetEase(Platform::Ease::Linear)
        .OnComplete([id]() { BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(id)); });
}

// Finds the picture in two steps, from colour to goal type and from goal type to image. A colour
// without a goal has no picture and yields null, which PlayMergeAnim reports as well.
SceneObject* ItemView::CreateMergeChess(SceneObject* transform, Constant::BoardColorType colorType)
{
    if (!transform) return nullptr;
    const Constant::LevelTargetType* target = FindInOrderedMap(Constant::BaseColorToTargetTypeMap(), colorType);
    if (!target)
    {
        Platform::Log::Error("No view for this piece type");
        return nullptr;
    }
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    SceneObject* copy =
        BoardEffectPool::Instance().SpawnSprite(ViewAssets::Sprite(Constant::GetTargetImg(*target)), root);
    copy->SetName("mergeChess");
    // The world position is used because the copy may have a different parent from the piece.
    // Name, scale and layer are set explicitly, as the sprite comes from a pool.
    copy->SetPosition(transform->Position());
    copy->SetLocalScale({1, 1, 1});
    copy->SetLayer(0);
    if (auto* own = ViewAssets::SpriteOf(transform))
        if (auto* sprite = ViewAssets::SpriteOf(copy))
        {
            // Drawn at the same depth as the piece it stands for, so the copy does not jump in
            // front of or behind its neighbours when it appears.
            sprite->SetSortingLayerId(own->SortingLayerId());
            sprite->SetSortingOrder(own->SortingOrder());
        }
    return copy;
}

void ItemView::PlayMagnetEffect()
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemExploderView) static_cast<ItemExploderView*>(base)->PlayMagnetEffect();
}

void ItemView::StopMagnetEffect()
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (base && base->Class() == ViewClass::ItemExploderView) static_cast<ItemExploderView*>(base)->StopMagnetEffect();
}

// A plain piece is told the colour for its selection effect; a special needs none. Blocker views
// do not react.
void ItemView::PlayMagnetSelectEffect(Constant::BoardColorType colorType)
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (!base) return;
    if (base->Class() == ViewClass::ItemBaseView)
        static_cast<ItemBaseView*>(base)->PlayMagnetSelectEffect(static_cast<int>(colorType));
    else if (base->Class() == ViewClass::ItemExploderView)
        static_cast<ItemExploderView*>(base)->PlayMagnetSelectEffect();
}

void ItemView::CloseMagnetSelectEffect(const Vector3& position)
{
    ViewController* base = GetLayer(ViewLayer::Item);
    if (!base) return;
    if (base->Class() == ViewClass::ItemBaseView)
        static_cast<ItemBaseView*>(base)->CloseMagnetSelectEffect(position);
    else if (base->Class() == ViewClass::ItemExploderView)
        static_cast<ItemExploderView*>(base)->CloseMagnetSelectEffect(position);
}

void ItemView::PlaySandEffect(int originLevel)
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    // The level before the hit chooses the effect: 1 takes the first, any other level the second.
    const char* name = originLevel == 1 ? "Effect_qianseshazi_posui/Effect_qianseshazi_posui"
                                        : "Effect_shenseshazi_posui/Effect_shenseshazi_posui";
    SceneObject* effect = ViewAssets::Instantiate(ViewAssets::Particle(name), root);
    effect->SetLocalPosition(ViewAssets::ToEngine(Centre()));
    const float length = ParticleSystemMgr::Instance().ParticleSystemLength(effect);
    const Platform::SceneObjectId id = effect->Id();
    // A measured length of 0 means there is nothing to wait for, so the effect is removed at once.
    // Otherwise it lives exactly as long as its particles, in contrast to the fixed 2 s of
    // PlayGrassEffect.
    if (length == 0.0f)
        ViewAssets::DestroyNow(effect);
    else
        ViewAssets::AfterSeconds(length, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

void ItemView::PlayGrassEffect()
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    SceneObject* effect =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_qianlvsecao_posui/Effect_qianlvsecao_posui"), root);
    effect->SetLocalPosition(ViewAssets::ToEngine(Centre()));
    ViewAssets::DestroyAfter(effect, 2.0f);
}

namespace
{
const char* ColorName(Constant::BoardColorType color)
{
    static const char* names[] = {"Random", "Red", "Yellow", "Blue", "Green", "Purple", "Brown"};
    const int c = static_cast<int>(color);
    // Indexed by the numeric value of the colour, so the table must keep the order of
    // BoardColorType. Values outside 0 to 6 fall back to "Random".
    return names[c >= 0 && c <= 6 ? c : 0];
}

// The goals by name: the markers of the specials with a picture of their own are named so.
const char* TargetName(Constant::LevelTargetType type)
{
    // The position in this table is the numeric value of the goal type, so an entry added to the
    // enum in the middle must be added at the same place here. Values beyond the table give
    // "None".
    static const char* names[] = {"BaseRed",
                                  "BaseYellow",
                                  "BaseBlue",
                                  "BaseGreen",
                                  "BasePurple",
                                  "BaseBrown",
                                  "ExploderPlane",
                                  "ExploderRow",
                                  "ExploderColumn",
                                  "ExploderSquare",
                                  "ExploderMagnet",
                                  "BlockerBox",
                                  "BlockerBoomBox",
                                  "SurfBoard",
                                  "Effigy",
                                  "Sand",
                                  "Louver",
                                  "Coconut",
                                  "Conch",
                                  "MailBox",
                                  "Jam",
                                  "Plate",
                                  "FishPole",
                                  "ColorBox",
                                  "JewelCase",
                                  "Oven",
                                  "WishBottle",
                                  "DoubleConch",
                                  "SandTown",
                                  "Pony",
                                  "Flower",
                                  "Grass",
                                  "Donut",
                                  "Crab",
                                  "CandleHolder",
                                  "Ore",
                                  "PlateMaker",
                                  "Camera",
                                  "ButterflyBalloon",
                                  "MetalLouver",
                                  "ButterflyLightBox",
                                  "BabyElephant"};
    const int t = static_cast<int>(type);
    return t >= 0 && t < static_cast<int>(std::size(names)) ? names[t] : "None";
}

std::string MarkerPicture(const char* name)
{
    return std::string("ActivityItem/") + name;
}

// A race's or a timed event's marker shows what was collected: the specials with a marker
// picture of their own, else the goal's own icon, as the goal bar shows it.
std::string GoalMarker(Constant::LevelTargetType type)
{
    using T = Constant::LevelTargetType;
    // These two are tested before the icon table, so their marker picture wins even if an icon
    // exists. For the rest, a goal without an icon falls back to a marker picture with its own
    // name.
    if (type == T::ExploderPlane || type == T::ExploderMagnet) return MarkerPicture(TargetName(type));
    if (const std::string* icon = FindInOrderedMap(Constant::TargetIconDic(), type)) return *icon;
    return MarkerPicture(TargetName(type));
}
} // namespace

void ItemView::PlayActivityCollect(Constant::BoardColorType colorType, int num)
{
    ActivityItem item(ViewAssets::Resolve(viewRoot));
    item.Init(MarkerPicture(ColorName(colorType)), num);
    item.SetPosition(Centre());
}

void ItemView::PlayRankChessCollect(Constant::LevelTargetType targetType, int num)
{
    RankItem item(ViewAssets::Resolve(viewRoot));
    item.Init(GoalMarker(targetType), num);
    // Shown 0.7 of a column to one side of the cell, while the limited event's marker goes 0.7 to
    // the other side, so both can appear for the same piece without covering each other.
    item.SetPosition(BoardView::CalcViewPos(static_cast<float>(coord.x), static_cast<float>(coord.y) - 0.7f));
}

void ItemView::PlayLimitActivityChessCollect(Constant::LevelTargetType targetType, int num)
{
    LimitActivityItem item(ViewAssets::Resolve(viewRoot));
    item.Init(GoalMarker(targetType), num);
    item.SetPosition(BoardView::CalcViewPos(static_cast<float>(coord.x), static_cast<float>(coord.y) + 0.7f));
}

void ItemView::SetParticleProperty(SceneObject* object, int order)
{
    if (!object) return;
    std::vector<Platform::ParticleSystem*> systems;
    object->GetComponentsInChildren(systems, true);
    const int effect = EffectLayer();
    for (size_t i = 0; i < systems.size(); ++i)
    {
        // The orders follow the position in the collected list: with order 10 and three systems
        // they become 10, 11 and 12. Callers that stack effects should leave that many orders
        // free.
        systems[i]->SetSortingLayerId(effect);
        systems[i]->SetSortingOrder(order + static_cast<int>(i));
    }
}

// Gives the place on screen where a collected piece flies to. Colours count from 1 and goal types
// from 0 in the same sequence, so colour 3 becomes goal 2; the first six goals must therefore stay
// the plain colours. Any other colour is logged and yields a zero vector.
Vector3 ItemView::GetEndPos(Constant::BoardColorType color)
{
    const int c = static_cast<int>(color);
    if (c < 1 || c > 6)
    {
        // A caller error: only the six plain colours have a goal icon.
        Platform::Log::Error("GetEndPos: argument out of range, parameter value {0}", c);
        return {};
    }
    return m_Board.Context().Host().GetTargetUIPos(static_cast<Constant::LevelTargetType>(c - 1));
}

} // namespace Orvik::Match
