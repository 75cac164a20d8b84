#pragma once
// The ore: a rock skeleton per level that cracks on hits and fades out as a chunk on the
// break (its destroy command sends the ore piece to the goal).

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerOreView final : public BlockerSpriteView
{
public:
    BlockerOreView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerOreView; }
    void ChangeSortingOrder(int order) override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void SetBaseViewOutMask() override;
    void PlayClickAnim() override { PlayClickAnim(true); }
    void PlayClickAnim(bool playSound) override;
    void PlayDestroy(int originLevel, int matchCount) override;

    // "Click_01" at level 2, "Click_02" at level 1.
    static std::string SkeName(int level) { return level >= 2 ? "Click_01" : "Click_02"; }
    Platform::SkeletonAnimation* Skeleton() const;

private:
    Platform::SceneObjectId ore;
};

} // namespace Orvik::Match
