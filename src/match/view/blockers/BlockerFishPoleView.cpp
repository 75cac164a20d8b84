/*
 * Draws a fishing pole on its board cell and animates its taps, hits and final break. The
 * constructor picks one of two templates by the pole's direction, and isRotate keeps that choice
 * so that later calls use animation names that fit the art. Between animations the skeleton is
 * held at time scale 0, so playing one also means setting the scale to 1. PlayDestroy reads the
 * level from the item again, so the board must lower it first. At level 1 or less a timer swaps
 * the pole for a burst.
 */
#include "match/view/blockers/BlockerFishPoleView.h"

#include "frame/timer/TimerMgr.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <fmt/format.h>

namespace Orvik::Match
{

using Constant::FishPoleDir;
using Platform::SceneObject;

namespace
{
struct Placement
{
    float dx = 0, dy = 0;
    Platform::Vector3 rotation;
};

// Offsets are relative to the cell centre and are added to the template's own position. Top is
// Bottom's art turned half round about z; Right is Left's art flipped about y, with dx changing
// sign. A pole with no direction gets no offset and no turn.
Placement PlacementFor(FishPoleDir dir)
{
    switch (dir)
    {
    case FishPoleDir::Top:
        return {-0.091f, 0.012f, {0, 0, 180}};
    case FishPoleDir::Bottom:
        return {0.055f, -0.04f, {0, 0, 0}};
    case FishPoleDir::Left:
        return {0.011f, 0.046f, {0, 0, 0}};
    case FishPoleDir::Right:
        return {-0.011f, 0.046f, {0, 180, 0}};
    default:
        return {};
    }
}
} // namespace

BlockerFishPoleView::BlockerFishPoleView(const ItemData& itemData, SceneObject* root)
    : viewRoot(ViewAssets::IdOf(root)), selfIndex(IndexOf(itemData.Coord().x, itemData.Coord().y)), item(&itemData)
{
    const FishPole* pole = itemData.GetComponent<FishPole>();
    blood = pole ? pole->Level : 0;
    const FishPoleDir dir = pole ? pole->Dir : FishPoleDir::None;
    isRotate = dir == FishPoleDir::Top || dir == FishPoleDir::Bottom;
    SceneObject* art =
        ViewAssets::Instantiate(ViewAssets::Template(isRotate ? "FishPole_YG_XZF" : "FishPole_YG_XZ"), root);
    fishYG = art->Id();
    if (auto* s = Skeleton())
    {
        s->SetSortingLayerName("Base");
        s->SetTimeScale(0.0f);
    }
    const Int2 cell = itemData.Coord();
    const Vector3 centre = BoardView::CalcViewPos(cell);
    const Placement place = PlacementFor(dir);
    const Platform::Vector3 p = art->LocalPosition();
    art->SetLocalPosition({p.x + centre.x + place.dx, p.y + centre.y + place.dy, p.z});
    art->SetLocalEulerAngles(place.rotation);
    SceneObject* anchor = ViewAssets::NewObject("FishPole", root);
    anchor->SetLocalPosition({centre.x, centre.y, 0});
    obj = anchor->Id();
    art->SetName(fmt::format("{0}_{1}", cell.y, cell.x));
    // Read back after the art is placed, so the burst can appear exactly where the pole stood. It
    // is local to the root, and the burst is later put under that same root.
    fishPos = ViewAssets::FromEngine(art->LocalPosition());
}

SceneObject* BlockerFishPoleView::GetView() const
{
    return ViewAssets::Resolve(fishYG);
}

Platform::SkeletonAnimation* BlockerFishPoleView::Skeleton() const
{
    return ViewAssets::SkeletonOf(GetView());
}

void BlockerFishPoleView::PlayClickAnim()
{
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetAnimation(0, isRotate ? "click_szp_d" : "click_sb_d", false);
        s->SetTimeScale(1.0f);
    }
    ViewAssets::PlaySound(SoundId::FishPoleHit);
}

void BlockerFishPoleView::PlayDestroy()
{
    // If the component can't be read, blood keeps its last value and the test below uses that.
    if (const FishPole* pole = item ? item->GetComponent<FishPole>() : nullptr) blood = pole->Level;
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetAnimation(0, isRotate ? "collect_szp_d" : "collect_sb_d", false);
        s->SetTimeScale(1.0f);
        // One handler serves every hit: it only freezes the pose.
        if (!pauseOnComplete)
        {
            pauseOnComplete = true;
            // The handler takes the id and not the view, since the animation may complete after
            // the view is gone.
            const Platform::SceneObjectId art = fishYG;
            s->AddCompleteHandler(
                [art](Platform::TrackEntry&)
                {
                    if (auto* k = ViewAssets::SkeletonOf(ViewAssets::Resolve(art))) k->SetTimeScale(0.0f);
                });
        }
    }
    ViewAssets::PlaySound(SoundId::FishPoleDestroy);
    // Blood is the level after the hit: a pole going from 3 to 2 only plays its pull and stops
    // here, while one going from 2 to 1 goes on to break.
    if (blood > 1) return;
    // The view may be gone by then (the cell view drops a broken pole at once), and the
    // timer outlives the level: it works on ids only.
    const Platform::SceneObjectId art = fishYG, root = viewRoot;
    const Vector3 at = fishPos;
    TimerMgr::SetTimeout(
        [art, root, at]()
        {
            SceneObject* parent = ViewAssets::Resolve(root);
            SceneObject* pole = ViewAssets::Resolve(art);
            // Either object may be gone after the 0.2 s. A second hit inside that time starts a
            // second timer, which finds the pole already destroyed and adds no second burst.
            if (!parent || !pole) return;
            SceneObject* burst =
                ViewAssets::Instantiate(ViewAssets::Particle("Effect_yugan_posui/Effect_yugan_posui"), parent);
            burst->SetLocalPosition(ViewAssets::ToEngine(at));
            burst->SetLocalScale({1, 1, 1});
            const Platform::SceneObjectId burstId = burst->Id();
            TimerMgr::SetTimeout([burstId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(burstId)); }, 2.0f);
            ViewAssets::PlaySound(SoundId::FishPoleBurst);
            ViewAssets::DestroyNow(pole);
        },
        0.2f);
}

} // namespace Orvik::Match
