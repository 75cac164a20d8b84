#pragma once
// The box of one to five levels: a resting sprite of its level, and one skeleton per
// level that shows only while that level's break animation plays.

#include "match/view/blockers/BlockerSpriteView.h"

#include <vector>

namespace Orvik::Match
{

class BlockerBoxView final : public BlockerSpriteView
{
public:
    BlockerBoxView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerBoxView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    size_t LayerCount() const { return levelGoList.size(); }

private:
    static void SpawnBreakParticle(Platform::SceneObjectId viewRoot, Platform::SceneObjectId container, int remaining);

    Platform::SceneObjectId viewRoot;
    std::vector<Platform::SceneObjectId> levelGoList; // index 0: the bottom layer
};

} // namespace Orvik::Match
