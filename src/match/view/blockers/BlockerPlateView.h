#pragma once
// The plate, a falling piece: the plate skeleton and two hidden water splashes. Its
// collection on water is played by its destroy command on the plate skeleton, the
// root's first child.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;

class BlockerPlateView final : public ViewController
{
public:
    static constexpr int PlateOrder = 170;

    BlockerPlateView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerPlateView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int currentTargetNum) override {}
    void ChangeSortingOrder(int order) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;
    // The skeleton of obj, or the plate's when obj is null.
    Platform::SkeletonAnimation* GetSkeletonAnimation(Platform::SceneObject* obj) const;

private:
    Platform::SceneObjectId container;
    Platform::SceneObjectId plate;
};

} // namespace Orvik::Match
