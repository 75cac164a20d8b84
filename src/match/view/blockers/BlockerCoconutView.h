#pragma once
// The coconut: a skeleton resting on the first frame of its level's tap animation, a tap
// that replays it, and a hit that plays the new level's animation at double speed.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerCoconutView final : public BlockerSpriteView
{
public:
    BlockerCoconutView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerCoconutView; }
    void ChangeSortingOrder(int order) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void PlayClickAnim() override;
    void StopClickAnim() override {}
    void PlayDestroy(int originLevel, int matchCount, Int2 coord) override;
    void UpdateAnimationPos(const Vector3& position) override {}
    void UpdateAnimationPosBySwap() override;

    // "Yezi01_Click" while the coconut has level 2, "Yezi02_Click" at level 1.
    static std::string ClickName(int level);
    Platform::SkeletonAnimation* Skeleton() const;

private:
    void Restart(int level);

    Platform::SceneObjectId coconutClick;
};

} // namespace Orvik::Match
