#pragma once
// The baby elephant: one skeleton resting on the first frame of its level's tap animation,
// transitions when the board changes its level, and a collect that lifts it above the HUD
// and flies a goal icon to the goal counter.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerBabyElephantView final : public BlockerSpriteView
{
public:
    BlockerBabyElephantView(const ItemData& itemData, Platform::SceneObject* viewRoot, BoardContext* context);
    ViewClass Class() const override { return ViewClass::BlockerBabyElephantView; }
    void ChangeSortingOrder(int order) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void PlayClickAnim() override;
    void PlayDestroy() override;
    void PlayIdleAnim() override;
    void RefreshView(int originLevel, int currentLevel) override;

    // The number 3 - level followed by "click".
    std::string RestName() const { return std::to_string(3 - blood) + "click"; }
    Platform::SkeletonAnimation* Skeleton() const;

private:
    Platform::SceneObjectId ske;
    Int2 coord;
    BoardContext* context = nullptr;
};

} // namespace Orvik::Match
