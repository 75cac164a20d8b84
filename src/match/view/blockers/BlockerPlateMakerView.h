#pragma once
// The plate maker: a 2x2 machine with a stack of five plate skeletons, the top one shown.
// Each hit breaks one plate, whatever it counts for; the machine goes with its last level.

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

class BlockerPlateMakerView final : public ViewController
{
public:
    static constexpr int PlateCount = 5;

    BlockerPlateMakerView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerPlateMakerView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    int Blood() const { return blood; }
    const std::vector<Platform::SceneObjectId>& Plates() const { return itemList; }
    const std::vector<Platform::SceneObjectId>& BrokenPlates() const { return destroyList; }
    static Platform::SkeletonAnimation* PlateSkeleton(Platform::SceneObjectId plate);

private:
    // A particle beside the machine (its parent's space), removed after 2 s.
    void Burst(const char* name) const;

    Platform::SceneObjectId container;
    std::vector<Platform::SceneObjectId> itemList;    // plates still stacked; the last is the top one
    std::vector<Platform::SceneObjectId> destroyList; // plates that played their break
    int blood = 0;
};

} // namespace Orvik::Match
