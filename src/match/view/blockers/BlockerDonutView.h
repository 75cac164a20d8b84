#pragma once
// The donut: a sprite on its group's plate that wobbles on a tap (one of three wobbles,
// picked with the engine's random) and plays a hit state when a member is hit.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Orvik::Match
{

class BlockerDonutView final : public BlockerSpriteView
{
public:
    BlockerDonutView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerDonutView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override {}
    void PlayOtherDestroyAnim() override;

    // The wobble's length in seconds (0, 1 or 2).
    static float WobbleLength(int wobble);
    void PlayWobble(int wobble);

private:
    Platform::SceneObjectId viewRoot;
};

} // namespace Orvik::Match
