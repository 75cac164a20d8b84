// The planes, prop animations and board shakes of the command view. Nothing here feeds
// the logic: the plane commands own the flight, the prop commands count their own frames
// and the darts command publishes the board's jolt moments.

#include "match/view/BoardCommandView.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "match/view/effects/PlaneViews.h"
#include "match/view/effects/PropAnimations.h"
#include "match/view/effects/ShakeEffects.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

void BoardCommandView::AddPlane(int handle, FlyingPlane plane)
{
    EndPlane(handle);
    m_Planes[handle] = std::move(plane);
}

void BoardCommandView::PlaneStart(int handle, const Vector3& position)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    auto [plane, shadow] = BoardEffect::CreateFlyPlaneView(root, position, 0.0f, 0.0f);
    FlyingPlane flying;
    flying.go = plane->Id();
    flying.shadow = shadow->Id();
    AddPlane(handle, std::move(flying));
}

void BoardCommandView::PlanePairStart(int handle, const Vector3& position, float offsetX, float offsetY)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    auto [plane, shadow] = BoardEffect::CreateFlyPlanePlaneView(root, position, offsetX, offsetY);
    FlyingPlane flying;
    flying.go = plane->Id();
    flying.shadow = shadow->Id();
    AddPlane(handle, std::move(flying));
}

void BoardCommandView::PlaneCarryStart(int handle, const Vector3& position, Constant::ExploderType carried)
{
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    FlyingPlane flying;
    flying.group = true;
    flying.go = BoardEffect::CreateFlyPlaneOtherView(root, position, carried, flying.parts)->Id();
    AddPlane(handle, std::move(flying));
}

void BoardCommandView::PlaneMove(int handle, const Vector3& position, float, float scale)
{
    // The heading only steers the flight; the rotating plane is drawn the same way whatever
    // its direction.
    auto found = m_Planes.find(handle);
    SceneObject* go = found == m_Planes.end() ? nullptr : ViewAssets::Resolve(found->second.go);
    if (!go) return;
    go->SetLocalPosition(ViewAssets::ToEngine(position));
    // The size is set only when the flight changes it (near the target), so the take-off
    // growth runs undisturbed.
    if (scale != found->second.scale)
    {
        found->second.scale = scale;
        go->SetLocalScale({scale, scale, 0});
    }
}

void BoardCommandView::PlaneEnd(int handle)
{
    EndPlane(handle);
}

void BoardCommandView::EndPlane(int handle)
{
    auto found = m_Planes.find(handle);
    if (found == m_Planes.end()) return;
    const FlyingPlane plane = std::move(found->second);
    m_Planes.erase(found);
    if (!Platform::Engine::Current()) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // Pooled parts come back without the tweens of this flight.
    auto giveBack = [&tweens](Platform::SceneObjectId id)
    {
        tweens.Kill(id);
        if (BoardEffectPool::HasInstance()) BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(id));
    };
    if (plane.group)
    {
        for (Platform::SceneObjectId part : plane.parts)
            giveBack(part);
        SceneObject* go = ViewAssets::Resolve(plane.go);
        BoardEffect::KillPlaneAction(go);
        ViewAssets::DestroyNow(go);
        return;
    }
    giveBack(plane.shadow);
    giveBack(plane.go);
}

void BoardCommandView::ReleaseEffects()
{
    while (!m_Planes.empty())
        EndPlane(m_Planes.begin()->first);
    BoardEffect::KillAllPlaneActions();
    BoardEffect::StopShakes();
}

void BoardCommandView::PlayPrimaryShake()
{
    BoardEffect::PlayPrimaryShake(m_Board.RootParent());
}

void BoardCommandView::PlayHammerAnimation(int cell)
{
    BoardEffect::PlayHammerAnimation(m_Board.Context(), cell, m_Board.RootParent());
}

void BoardCommandView::PlayDartsAnimation(int cell)
{
    BoardEffect::PlayDartsAnimation(m_Board.Context(), cell, m_Board.RootParent());
}

void BoardCommandView::PlayFistAnimation(int cell)
{
    BoardEffect::PlayFistAnimation(m_Board.Context(), cell, m_Board.RootParent());
}

void BoardCommandView::PlayViewActionByFist()
{
    BoardEffect::PlayViewActionByFist(m_Board.RootParent());
}

void BoardCommandView::PlayRefreshAnimation()
{
    BoardEffect::PlayRefreshAnimation(m_Board.RootParent());
}

} // namespace Orvik::Match
