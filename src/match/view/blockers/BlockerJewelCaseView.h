#pragma once
// The jewel case: opens in three stages; the breaking hit sends its pearl to the goal
// icon and removes the case.

#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"
#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <string>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;

class BlockerJewelCaseView final : public ViewController
{
public:
    // context: where the pearl flies and whom it tells (null: nowhere, nobody).
    BlockerJewelCaseView(const ItemData& itemData, Platform::SceneObject* viewRoot, BoardContext* context);
    ViewClass Class() const override { return ViewClass::BlockerJewelCaseView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayOneAnim(Platform::SceneObject* pearl, const Vector3& position, const Vector3& endPos);
    void ChangeSortingOrder(int order) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;

    // "1_level_click" at level 3 down to "3_level_click" at level 1.
    static std::string ClickName(int blood) { return std::to_string(4 - blood) + "_level_click"; }
    Platform::SkeletonAnimation* Skeleton() const;
    int Blood() const { return blood; }

private:
    Platform::SceneObjectId container;
    int blood = 0;
    Platform::SceneObjectId Root;
    Platform::SceneObjectId skeletonAnimation;
    Int2 coord;
    BoardContext* m_Context = nullptr; // the board's; outlives the view
};

} // namespace Orvik::Match
