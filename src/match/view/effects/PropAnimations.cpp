/*
 * Plays one skeleton animation per prop over the board. The four play functions differ in how they
 * find the place; three of them put the copy in a container, the darts place it straight under the
 * root. All of them end in PlayOnce, which starts the animation and arranges the removal.
 */
#include "match/view/effects/PropAnimations.h"

#include "match/model/BoardContext.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match::BoardEffect
{

using Platform::SceneObject;

namespace
{
// An empty object under the root, keeping its world placement, then placed locally.
SceneObject* NewContainer(const char* name, SceneObject* viewRoot, const Vector3& local, Platform::Vector3 scale)
{
    SceneObject* container = ViewAssets::NewObject(name, nullptr);
    container->SetParent(viewRoot, true);
    // Placed after SetParent, which would otherwise leave the container with the world placement
    // it had before.
    container->SetLocalPosition(ViewAssets::ToEngine(local));
    container->SetLocalScale(scale);
    return container;
}

// Plays the copy's animation once on track 0; `removed` goes when it completes.
void PlayOnce(SceneObject* copy, const char* animation, const char* sortingLayer, SceneObject* removed)
{
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(copy);
    if (!skeleton)
    {
        // Without a skeleton no completion would ever come, so the object is removed at once.
        ViewAssets::DestroyNow(removed);
        return;
    }
    skeleton->SetSortingLayerName(sortingLayer);
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, animation, false);
    // The handler keeps the id, since the object may be gone by the time the animation completes.
    const Platform::SceneObjectId id = removed->Id();
    skeleton->AddCompleteHandler([id](Platform::TrackEntry&) { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

SceneObject* PlayInContainer(const char* name, const char* animation, const char* sortingLayer, SceneObject* container)
{
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template(name), container);
    copy->SetLocalPosition({0, 0, 0});
    PlayOnce(copy, animation, sortingLayer, container);
    return container;
}
} // namespace

Vector3 HammerTargetPos(BoardContext& context, int itemIndex)
{
    Vector3 pos = BoardView::CalcViewPos(itemIndex);
    const ItemData* item = context.GetItem(itemIndex);
    if (!item) return pos;
    // An origin of (3, 4) gives (3.5, 4.5), the middle of a 2 x 2 block. If no origin is found,
    // the cell's own centre stays.
    if (item->IsBigGridBlocker())
        if (const Int2* origin = context.GetBigBlockOriginCoord(itemIndex, item->ItemType()))
            pos = BoardView::CalcViewPos(static_cast<float>(origin->x) + 0.5f, static_cast<float>(origin->y) + 0.5f);
    // Tested last: a 3 x 3 blocker wins.
    if (item->IsThreeMult3Blocker())
        if (const Int2* parent = context.GetThreeMult3BlockParentCoord(itemIndex, item->ItemType()))
            pos = BoardView::CalcViewPos(static_cast<float>(parent->x) + 1.0f, static_cast<float>(parent->y) + 1.0f);
    // For a 3 x 3 blocker with parent (3, 4) this is (4, 5), the centre of its middle cell.
    return pos;
}

SceneObject* PlayHammerAnimation(BoardContext& context, int itemIndex, SceneObject* viewRoot)
{
    if (!viewRoot) return nullptr;
    SceneObject* container =
        NewContainer("HammerAnimation", viewRoot, HammerTargetPos(context, itemIndex), {1, 0.98f, 1});
    return PlayInContainer("Hammer", "hammer", "Effect", container);
}

SceneObject* PlayDartsAnimation(BoardContext&, int itemIndex, SceneObject* viewRoot)
{
    if (!viewRoot) return nullptr;
    // No container: the copy itself goes at the end.
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Darts"), viewRoot);
    // Just y comes from the cell; x is fixed, so the darts start at the same place across the
    // board whatever the column.
    copy->SetLocalPosition({1.7f, BoardView::CalcViewPos(itemIndex).y, 0});
    PlayOnce(copy, "idle", "Effect", copy);
    return copy;
}

SceneObject* PlayFistAnimation(BoardContext&, int itemIndex, SceneObject* viewRoot)
{
    if (!viewRoot) return nullptr;
    // The reverse of the darts: the cell gives x, and y stays 0 in the root's space.
    const float x = BoardView::CalcViewPosNotViewOffset(RowOf(itemIndex), ColOf(itemIndex), true, false).x;
    SceneObject* container = NewContainer("FistAnimation", viewRoot, {x, 0, 0}, {1, 1, 1});
    return PlayInContainer("Fist", "attack", "Effect", container);
}

SceneObject* PlayRefreshAnimation(SceneObject* viewRoot)
{
    if (!viewRoot) return nullptr;
    SceneObject* container = NewContainer("RefreshAnimation", viewRoot, {}, {1, 0.98f, 1});
    // Overrides the local placement with the world origin, so the fan's position does not depend
    // on where the root stands.
    container->SetPosition({0, 0, 0});
    return PlayInContainer("Refresh", "fan", "Plane", container);
}

} // namespace Orvik::Match::BoardEffect
