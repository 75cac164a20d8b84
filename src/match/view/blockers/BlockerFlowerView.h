#pragma once
// The flower pot: a skeleton whose animations stand for its two levels; it cracks on the
// first hit and breaks on the second (its destroy command spreads grass around it).

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
class Animator;
} // namespace Platform

namespace Orvik::Match
{

class BlockerFlowerView final : public BlockerSpriteView
{
public:
    BlockerFlowerView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerFlowerView; }
    void PlayClickAnim() override { PlayClickAnim(coord); }
    void PlayClickAnim(Int2 tapped) override;
    // The view counts with its own level; originLevel is not needed.
    void PlayDestroy(int originLevel, int matchCount) override { PlayDestroy(originLevel, matchCount, coord); }
    void PlayDestroy(int originLevel, int matchCount, Int2 hit) override;
    void StopClickAnim() override {}
    void ChangeSortingOrder(int order) override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void SetBaseViewOutMask() override;

    Platform::SkeletonAnimation* Skeleton() const;
    Platform::Animator* HitAnimator() const;

private:
    Int2 coord;
    Platform::SceneObjectId ske;
};

} // namespace Orvik::Match
