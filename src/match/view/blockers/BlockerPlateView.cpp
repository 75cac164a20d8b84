/*
 * Shows the plate as a skeleton under a root, next to two inactive splashes made from the same
 * template. Taps and sorting changes reach the plate by passing null to GetSkeletonAnimation. The
 * sorting methods touch only the plate's order, and the splashes keep the one they were built
 * with.
 */
#include "match/view/blockers/BlockerPlateView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

BlockerPlateView::BlockerPlateView(const ItemData& itemData, SceneObject* viewRoot)
{
    SceneObject* root = ViewAssets::NewObject("Plate", viewRoot);
    root->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(itemData.Coord())));
    root->SetLocalScale({1, 1, 1});
    container = root->Id();
    const std::string path = ViewAssets::Template("Plate");
    // Child 0 is the plate itself: the destroy command and the water splash rely on it.
    SceneObject* dish = ViewAssets::Instantiate(path, root);
    if (auto* s = ViewAssets::SkeletonOf(dish)) s->SetSortingOrder(PlateOrder);
    plate = dish->Id();
    for (const char* splash : {"water_1", "water_2"})
    {
        SceneObject* water = ViewAssets::Instantiate(path, root);
        if (auto* s = ViewAssets::SkeletonOf(water))
        {
            // Each splash is parked at the start of its own clip by time scale 0, so whoever shows
            // it must also set it running. Its order of 171 draws it over a plate at the default
            // 170.
            s->SetAnimation(0, splash, false);
            s->SetTimeScale(0.0f);
            s->SetSortingOrder(PlateOrder + 1);
        }
        water->SetActive(false);
    }
}

SceneObject* BlockerPlateView::GetView() const
{
    return ViewAssets::Resolve(container);
}

Platform::SkeletonAnimation* BlockerPlateView::GetSkeletonAnimation(SceneObject* obj) const
{
    return ViewAssets::SkeletonOf(obj ? obj : ViewAssets::Resolve(plate));
}

void BlockerPlateView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::PlateHit);
    if (auto* s = GetSkeletonAnimation(nullptr))
    {
        s->SetAnimation(0, "click", false);
        s->SetTimeScale(1.0f);
    }
}

void BlockerPlateView::ChangeSortingOrder(int order)
{
    if (auto* s = GetSkeletonAnimation(nullptr)) s->SetSortingOrder(order);
}

void BlockerPlateView::SetBaseViewIntoMask(int itemIndex)
{
    // The stand-in skeleton has no mask interaction of its own; its order is what tells.
    if (auto* s = GetSkeletonAnimation(nullptr)) s->SetSortingOrder(itemIndex * 3);
}

void BlockerPlateView::SetBaseViewOutMask()
{
    // Undoes SetBaseViewIntoMask: an item of index 4 had been given order 12 and goes back to 170
    // here.
    if (auto* s = GetSkeletonAnimation(nullptr)) s->SetSortingOrder(PlateOrder);
}

} // namespace Orvik::Match
