#pragma once
// The butterfly balloon: a skeleton per level with the lines that tie it to the members of
// its group next to it; a line goes when the neighbour on its side goes.

#include "config/Constant.h"
#include "match/view/blockers/BlockerSpriteView.h"

#include <map>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerButterflyView final : public BlockerSpriteView
{
public:
    BlockerButterflyView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerButterflyView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void DestroyGroupLine(Constant::FishPoleDir dir);
    static float GetRotate(Constant::FishPoleDir dir);

    Platform::SceneObject* Line(Constant::FishPoleDir dir) const;
    Platform::SkeletonAnimation* Skeleton() const;

private:
    const ItemData* _itemData = nullptr;
    Platform::SceneObjectId view;
    std::map<Constant::FishPoleDir, Platform::SceneObjectId> lineDic;
};

} // namespace Orvik::Match
