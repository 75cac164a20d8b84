/*
 * Shows the machine as plate skeletons stacked under one root and takes one off for each hit. The
 * back of itemList is the plate that taps and hits act on, and a broken plate's id moves to
 * destroyList. The end of the break clip swaps the broken plate for the one below it. blood is
 * counted apart from the stack: it picks the tap clip and, together with the hit's own numbers,
 * decides when the root is destroyed.
 */
#include "match/view/blockers/BlockerPlateMakerView.h"

#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <string>

namespace Orvik::Match
{

using Platform::SceneObject;

BlockerPlateMakerView::BlockerPlateMakerView(const ItemData& itemData, SceneObject* viewRoot)
{
    const Blocker* blocker = itemData.GetComponent<Blocker>();
    blood = blocker ? blocker->Level : 1;
    const Vector3 centre = BoardView::CalcViewPos(itemData.Coord());
    SceneObject* root = ViewAssets::NewObject("PlateMaker", viewRoot);
    // The way to the middle of the 2x2 block is split in two: the root takes the half cell down,
    // each plate the half cell to the right.
    root->SetLocalPosition({centre.x, centre.y - 0.5f, 0});
    container = root->Id();
    const std::string path = ViewAssets::Template("PlateMaker");
    // The full stack is built whatever the level is. Plate k = 0 has order 160 and holds the start
    // of 1click; k = 4 has order 164, holds 5click and is the only active one.
    for (int k = 0; k < PlateCount; ++k)
    {
        SceneObject* plate = ViewAssets::Instantiate(path, root);
        plate->SetLocalPosition({0.5f, 0, 0});
        if (auto* skeleton = ViewAssets::SkeletonOf(plate))
        {
            skeleton->SetSortingOrder(160 + k);
            skeleton->SetAnimation(0, std::to_string(k + 1) + "click", false);
            skeleton->SetTimeScale(0.0f);
        }
        plate->SetActive(k == PlateCount - 1);
        itemList.push_back(plate->Id());
    }
}

SceneObject* BlockerPlateMakerView::GetView() const
{
    return ViewAssets::Resolve(container);
}

Platform::SkeletonAnimation* BlockerPlateMakerView::PlateSkeleton(Platform::SceneObjectId plate)
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(plate));
}

void BlockerPlateMakerView::Burst(const char* name) const
{
    SceneObject* root = GetView();
    SceneObject* parent = root ? root->Parent() : nullptr;
    // Needs a live root, so PlayDestroy fires its bursts before it destroys the root.
    if (!parent) return;
    SceneObject* burst = ViewAssets::Instantiate(ViewAssets::Particle(std::string(name) + "/" + name), parent);
    const Platform::Vector3 at = root->LocalPosition();
    burst->SetLocalPosition({at.x + 0.5f, at.y, at.z});
    ViewAssets::DestroyAfter(burst, 2.0f);
}

void BlockerPlateMakerView::PlayClickAnim()
{
    if (itemList.empty()) return;
    SceneObject* top = ViewAssets::Resolve(itemList.back());
    // After a break the next plate stays inactive until the break clip ends, so a tap in between
    // does nothing.
    if (!top || !top->ActiveSelf()) return;
    if (auto* skeleton = ViewAssets::SkeletonOf(top))
    {
        skeleton->SetAnimation(0, std::to_string(blood) + "click", false);
        skeleton->SetTimeScale(1.0f);
    }
    // Smoke only while the stack is whole.
    if (itemList.size() >= PlateCount) Burst("Effect_panzizhizaoji_yan_01");
}

void BlockerPlateMakerView::PlayDestroy(int originLevel, int matchCount)
{
    // One level per call; matchCount counts only in the test at the end.
    blood -= 1;
    if (blood >= 0 && !itemList.empty())
    {
        // Break clips of earlier hits may still be running, so their plates are hidden before a
        // new break starts.
        for (Platform::SceneObjectId id : destroyList)
            if (SceneObject* broken = ViewAssets::Resolve(id); broken && broken->ActiveSelf()) broken->SetActive(false);
        const Platform::SceneObjectId go = itemList.back();
        const int n = static_cast<int>(itemList.size());
        SceneObject* plate = ViewAssets::Resolve(go);
        // The plate may still be waiting for the previous break to end when this hit comes.
        if (plate) plate->SetActive(true);
        if (n > PlateCount - 1)
        {
            Burst("Effect_panzizhizaoji_posui_01");
            Burst("Effect_panzizhizaoji_yan_02");
        }
        const Platform::SceneObjectId next = n >= 2 ? itemList[static_cast<size_t>(n - 2)] : Platform::SceneObjectId{};
        if (auto* skeleton = ViewAssets::SkeletonOf(plate))
        {
            // n is the stack before this break: 5 plays 5_4, 1 plays 1_0.
            skeleton->SetAnimation(0, std::to_string(n) + "_" + std::to_string(n - 1), false);
            skeleton->SetTimeScale(1.0f);
            // Added at the break and not when the plate is built, so the end of a tap clip does
            // not take the plate away.
            skeleton->AddCompleteHandler(
                [go, next](Platform::TrackEntry&)
                {
                    if (SceneObject* shown = ViewAssets::Resolve(next)) shown->SetActive(true);
                    if (SceneObject* broken = ViewAssets::Resolve(go)) broken->SetActive(false);
                });
        }
        destroyList.push_back(go);
        if (n == 1)
        {
            if (SceneObject* last = ViewAssets::Resolve(itemList.front())) last->SetActive(false);
            Burst("Effect_panzizhizaoji_posui_02");
        }
        itemList.pop_back();
    }
    // The machine also goes when its blocker does, even if a hit counted several levels
    // and plates are left: the cell view lets go of this view with that hit.
    if (blood < 1 || originLevel - matchCount < 1) ViewAssets::DestroyNow(GetView());
}

} // namespace Orvik::Match
