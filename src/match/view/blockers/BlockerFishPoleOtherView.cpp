/*
 * Draws a piece of fishing line and the fish on it as two separate objects under the board root.
 * SetObjPosition holds the offsets for each direction, and both construction and PlayMove take the
 * line's place from it. On a collecting hit the line shrinks away while the fish jumps, and after
 * 0.2 s a static step replaces the skeleton fish with a plain sprite that flies to the goal. That
 * step and the later callbacks work from copied ids and check that the objects still exist, since
 * the view may be gone by then.
 */
#include "match/view/blockers/BlockerFishPoleOtherView.h"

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

#include <fmt/format.h>

namespace Orvik::Match
{

using Constant::FishPoleDir;
using Platform::SceneObject;

namespace
{
// The line piece: its own sprite and two children, the vertical (0) and the horizontal
// (1) piece, of which the direction shows one.
SceneObject* MakeLinePiece(const std::string& name, SceneObject* parent)
{
    SceneObject* piece = ViewAssets::NewSprite(name, parent, ViewAssets::Sprite("FishPole/" + name), "Base", 1);
    ViewAssets::SpriteOf(piece)->SetDrawSize(Platform::Vector2{0.12f, 0.12f}); // the knot; the line is its child
    // The order matters: SetObjPosition picks the children by index, 0 for vertical and 1 for
    // horizontal. Both start hidden.
    for (const char* part : {"_v", "_h"})
    {
        SceneObject* child =
            ViewAssets::NewSprite(name + part, piece, ViewAssets::Sprite("FishPole/" + name + part), "Base", 1);
        ViewAssets::SpriteOf(child)->SetDrawSize(
            Platform::Vector2{1.0f, 0.05f}); // the vertical piece is turned upright
        child->SetActive(false);
    }
    return piece;
}
} // namespace

// Without a FishPole component blood stays 0 and dir stays None, so neither line child is shown
// and both objects sit on the cell centre. A null context counts as not being the end of the line.
BlockerFishPoleOtherView::BlockerFishPoleOtherView(const ItemData& itemData, SceneObject* root,
                                                   const BoardContext* context)
    : viewRoot(ViewAssets::IdOf(root)), coord(itemData.Coord())
{
    if (const FishPole* pole = itemData.GetComponent<FishPole>())
    {
        blood = pole->Level;
        dir = pole->Dir;
    }
    const Vector3 centre = BoardView::CalcViewPos(coord);
    SceneObject* fishObject = ViewAssets::Instantiate(ViewAssets::Template("FishPole_fish_collect"), root);
    fish = fishObject->Id();
    if (auto* s = Skeleton())
    {
        s->SetSortingLayerName("Base");
        s->SetSortingOrder(0);
        // The fish is frozen in its pose until a move, a tap or a collecting hit starts an
        // animation.
        s->SetTimeScale(0.0f);
    }
    fishObject->SetLocalPosition(ViewAssets::ToEngine(centre));
    const int index = IndexOf(coord.x, coord.y);
    const bool last = context && context->CheckIndexIsFishListLastIndex(index);
    SceneObject* piece = MakeLinePiece(last ? "gan_gd" : "gan_g", root);
    obj = piece->Id();
    // The ids obj and fish must be set before this call, because it finds both objects through
    // them. It only places the fish and turns on a line child; the piece itself is moved with the
    // returned values below.
    const auto [rotation, position] = SetObjPosition(dir, centre, true);
    piece->SetLocalPosition({position.x, position.y, 0});
    piece->SetLocalEulerAngles(ViewAssets::ToEngine(rotation));
    piece->SetName(fmt::format("{0}_{1}", coord.y, coord.x));
    fishObject->SetName(fmt::format("{0}_{1}_fish", coord.y, coord.x));
}

SceneObject* BlockerFishPoleOtherView::GetView() const
{
    return ViewAssets::Resolve(obj);
}

SceneObject* BlockerFishPoleOtherView::GetFishView() const
{
    return ViewAssets::Resolve(fish);
}

Platform::SkeletonAnimation* BlockerFishPoleOtherView::Skeleton() const
{
    return ViewAssets::SkeletonOf(GetFishView());
}

// Works out the offsets for one direction. With Left and p at (1, 2) the fish goes to (1, 1.9) and
// the returned place for the line is (1.52, 2.397). It shows one child and never hides the other,
// so calling it with a different direction on the same piece would leave both visible.
std::pair<Vector3, Vector3> BlockerFishPoleOtherView::SetObjPosition(FishPoleDir direction, const Vector3& p,
                                                                     bool isFish)
{
    SceneObject* piece = GetView();
    SceneObject* fishObject = isFish ? GetFishView() : nullptr;
    // Does nothing when the piece or the child is missing, so the returned values can be had even
    // after the line is gone.
    auto show = [piece](int child, Platform::Vector3 local, Platform::Vector3 euler)
    {
        SceneObject* part = piece ? piece->Child(child) : nullptr;
        if (!part) return;
        part->SetActive(true);
        part->SetLocalPosition(local);
        part->SetLocalEulerAngles(euler);
    };
    auto placeFish = [fishObject](float x, float y)
    {
        if (fishObject) fishObject->SetLocalPosition({x, y, 0});
    };
    switch (direction)
    {
    case FishPoleDir::Top:
        placeFish(p.x - 0.018f, p.y);
        // The child's 90 degree turn cancels the piece's -90, so the vertical sprite appears
        // upright on screen; Bottom does the same with the signs swapped.
        show(0, {-0.856f, 0, 0}, {0, 0, 90});
        return {Vector3{0, 0, -90}, Vector3{p.x + 0.014f, p.y - 0.49f, p.z}};
    case FishPoleDir::Bottom:
        placeFish(p.x - 0.018f, p.y);
        show(0, {-0.08f, 0.002f, 0}, {0, 0, -90});
        return {Vector3{0, 0, 90}, Vector3{p.x - 0.053f, p.y + 0.483f, p.z}};
    case FishPoleDir::Left:
        placeFish(p.x, p.y - 0.1f);
        show(1, {-0.55f, -0.126f, 0}, {0, 0, 0});
        return {Vector3{0, 0, 0}, Vector3{p.x + 0.52f, p.y + 0.397f, p.z}};
    case FishPoleDir::Right:
        placeFish(p.x, p.y - 0.1f);
        show(1, {-0.48f, -0.126f, 0}, {0, 0, 0});
        // A half turn around y mirrors the piece, so Right reuses the horizontal sprite of Left.
        return {Vector3{0, 180, 0}, Vector3{p.x - 0.52f, p.y + 0.397f, p.z}};
    default:
        return {Vector3{0, 0, 0}, p};
    }
}

// Slides the line and the fish to the new cell over the same 0.3 s so they arrive together. The
// line and fish are handled separately, and either may already be gone.
void BlockerFishPoleOtherView::PlayMove(int row, int column)
{
    const Vector3 c = BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(column));
    auto& tweens = ViewAssets::GetEngine().Tweens();
    if (SceneObject* piece = GetView())
        tweens.MoveLocal(piece, ViewAssets::ToEngine(SetObjPosition(dir, c, false).second), 0.3f);
    SceneObject* fishObject = GetFishView();
    if (!fishObject) return;
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetAnimation(0, "collect_fish_d", false);
        s->SetTimeScale(1.0f);
    }
    Vector3 to = c;
    // For a horizontal line the fish hangs 0.1 below the cell centre, the same offset it was built
    // with.
    if (dir == FishPoleDir::Left || dir == FishPoleDir::Right)
        to.y -= 0.1f;
    else if (dir == FishPoleDir::Top)
        to.x += 0.04f;
    tweens.MoveLocal(fishObject, ViewAssets::ToEngine(to), 0.3f);
}

void BlockerFishPoleOtherView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::FishPoleLineHit);
    auto* s = Skeleton();
    if (!s) return;
    s->ClearTracks();
    s->SetAnimation(0, "click_fish_d", false);
    s->SetTimeScale(1.0f);
    // The complete handler stays on the skeleton, so it is added only on the first tap; otherwise
    // each tap would add one more. It also fires for animations started later, which is why every
    // method that starts one sets the time scale back to 1.
    if (pauseOnComplete) return;
    pauseOnComplete = true;
    const Platform::SceneObjectId fishId = fish;
    s->AddCompleteHandler(
        [fishId](Platform::TrackEntry&)
        {
            if (auto* k = ViewAssets::SkeletonOf(ViewAssets::Resolve(fishId))) k->SetTimeScale(0.0f);
        });
}

// Starts two independent things: the line shrinks and destroys itself, and the fish jumps and is
// then collected. A missing fish ends the call after the line part, with no timer and no goal
// update.
void BlockerFishPoleOtherView::PlayDestroy(BoardContext* context)
{
    auto& tweens = ViewAssets::GetEngine().Tweens();
    if (SceneObject* piece = GetView())
    {
        const Platform::Vector3 s = piece->LocalScale();
        const Platform::SceneObjectId pieceId = obj;
        // Only local x goes to 0, so the line shortens along its length and keeps its thickness.
        // The piece is destroyed when the tween ends, through its id.
        tweens.Scale(piece, {0.0f, s.y, s.z}, 0.3f)
            .OnComplete([pieceId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(pieceId)); });
    }
    SceneObject* fishObject = GetFishView();
    if (!fishObject) return;
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetAnimation(0, "collect_fish_d", true);
        s->SetTimeScale(1.0f);
    }
    // The fish jumps off the line before it flies.
    const Platform::Vector3 p = fishObject->LocalPosition();
    // The jump goes towards the side where the line piece lies and takes 0.2 s for every
    // direction. From (1, 2) with Left the fish moves to x 1.5 in 0.1 s, then to (1.6, 1.8) in
    // another 0.1 s.
    Platform::Tween jump = tweens.Sequence();
    switch (dir)
    {
    case FishPoleDir::Top:
        jump.Append(tweens.MoveLocalAxis(fishObject, 1, p.y - 0.5f, 0.2f));
        break;
    case FishPoleDir::Bottom:
        jump.Append(tweens.MoveLocalAxis(fishObject, 1, p.y + 0.5f, 0.2f));
        break;
    case FishPoleDir::Left:
        jump.Append(tweens.MoveLocalAxis(fishObject, 0, p.x + 0.5f, 0.1f));
        jump.Append(tweens.MoveLocal(fishObject, {p.x + 0.6f, p.y - 0.2f, 0}, 0.1f));
        break;
    case FishPoleDir::Right:
        jump.Append(tweens.MoveLocalAxis(fishObject, 0, p.x - 0.5f, 0.1f));
        jump.Append(tweens.MoveLocal(fishObject, {p.x - 0.6f, p.y - 0.2f, 0}, 0.1f));
        break;
    default:
        break;
    }
    // The cell view hands this view on or drops it in the same tick, so the flight keeps
    // its own copy of what it needs.
    const Flight flight{fish, viewRoot, coord};
    // The delay equals the length of the jump, so changing one means changing the other. With no
    // direction there is no jump, but the wait still applies.
    TimerMgr::SetTimeout([flight, context]() { PlayCollectAnimation(flight, context); }, 0.2f);
}

// Static, so it can use only the flight's copies and the context. It swaps the skeleton fish for a
// sprite on the UI layer and hands that sprite to the goal flight.
void BlockerFishPoleOtherView::PlayCollectAnimation(const Flight& flight, BoardContext* context)
{
    SceneObject* root = ViewAssets::Resolve(flight.viewRoot);
    SceneObject* fishObject = ViewAssets::Resolve(flight.fish);
    // The timer outlives the level: a board whose root is gone is gone with its context.
    if (!root || !fishObject) return;
    // Without a context the target falls back to the origin.
    const Vector3 target = context ? context->Host().GetTargetUIPos(Constant::LevelTargetType::FishPole) : Vector3{};
    if (auto* s = ViewAssets::SkeletonOf(fishObject))
    {
        s->SetSortingLayerName("UIEffect");
        s->SetTimeScale(0.0f);
        s->ClearTracks();
    }
    fishObject->SetLayer(Constant::Layer::UILayerId);
    SceneObject* flying = ViewAssets::NewSprite("fish", root, ViewAssets::Sprite("TargetItem/fish"), "UIEffect", -3);
    flying->SetLayer(Constant::Layer::UILayerId);
    // Both fish are children of the same root, so the local position carries over unchanged. It
    // must be read before the old fish is destroyed on the next line.
    flying->SetLocalPosition(fishObject->LocalPosition());
    ViewAssets::DestroyNow(fishObject);
    const Platform::Vector3 world = flying->Position();
    // The second argument is a point 3 units below the sprite, so a fish at y 2 gives -1. The
    // target's z is dropped to 0.
    BlockerGoalFlight::PlayCommonCollectOneAnim(
        flying, Vector3{world.x, world.y - 3.0f, world.z}, Vector3{target.x, target.y, 0}, flight.coord,
        [context, rootId = flight.viewRoot]()
        {
            // The flight may finish after the board is gone, so the root is checked again before
            // the context is used. The goal is updated here and not at the hit.
            if (!ViewAssets::Resolve(rootId)) return;
            BlockerGoalFlight::FireUpdateTarget(context, context, Constant::LevelTargetType::FishPole);
            ViewAssets::PlaySound(SoundId::GoalLanding);
        },
        true);
}

} // namespace Orvik::Match
