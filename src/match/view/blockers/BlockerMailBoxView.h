#pragma once
// The mail box: a box that stays on the board, drawn with its own pictures (open, and
// closed once switched off); every hit opens it and sends coke cans to the mail-box goal,
// hits on it within one frame spreading their cans out. When the board switches the mail
// boxes off it closes for good.

#include "match/model/presentation/Vector3.h"
#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;

class BlockerMailBoxView final : public ViewController
{
public:
    BlockerMailBoxView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerMailBoxView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    // currentTargetNum: the cans this hit sends.
    void PlayDestroy(int currentTargetNum, BoardContext* context) override;
    void StopUseAnim();
    // Sends a shown can to the goal icon.
    static void CokeFly(Platform::SceneObject* coke, int currentTargetNum, BoardContext* context);
    static std::vector<Vector3> AddPosToList(Platform::SceneObject* coke, BoardContext* context);

    Platform::SkeletonAnimation* Skeleton() const;
    int DelayFrame() const { return delayFrame; }
    bool IsEnough() const { return isEnough; }

private:
    // A hidden can beside the box (null once the box is gone).
    static Platform::SceneObject* MakeCoke(Platform::SceneObjectId container);
    static void SendCan(Platform::SceneObjectId container, int showAfterFrames, int currentTargetNum,
                        BoardContext* context);

    Platform::SceneObjectId container;
    Platform::SceneObjectId boxSkeleton;
    const ItemData* itemData = nullptr; // the board's cell, outlives the view
    double lastTime = -1.0;             // none yet: a hit right after start-up is no burst
    int delayFrame = 1;
    bool isEnough = false;
};

} // namespace Orvik::Match
