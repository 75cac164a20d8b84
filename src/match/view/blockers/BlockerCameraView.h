#pragma once
// The camera: never removed by hits; each hit takes photos that fly to the goal counter,
// hits in one frame spread their photos out, and the camera disappears when switched off.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerCameraView final : public BlockerSpriteView
{
public:
    BlockerCameraView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerCameraView; }
    void PlayClickAnim() override;
    void PlayDestroy(int currentTargetNum, BoardContext* context) override;
    void StopUseAnim() override;

    Platform::SkeletonAnimation* Skeleton() const;
    int DelayFrame() const { return delayFrame; }
    bool IsEnough() const { return isEnough; }
    // One photo leaving for the goal after `wait` match-loop frames.
    static void LaunchPhoto(Platform::SceneObjectId container, int wait, BoardContext* context, Int2 cell);

private:
    Platform::SceneObjectId cameraSpine;
    const ItemData* itemData = nullptr;
    double lastTime = -1.0;
    int delayFrame = 1;
    bool isEnough = false;
    Int2 coord;
    bool isEnd = false;
};

} // namespace Orvik::Match
