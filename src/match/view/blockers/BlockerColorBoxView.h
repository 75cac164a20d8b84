#pragma once
// The box of one colour: one skeleton per layer in the colour's skin, all shown; a tap
// shakes the layers still there, a hit breaks the layers it takes from the top.

#include "match/view/blockers/BlockerSpriteView.h"

#include <string>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerColorBoxView final : public BlockerSpriteView
{
public:
    BlockerColorBoxView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerColorBoxView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    // Lower-case colour name of a colour box (empty for colours without one).
    static std::string ColorName(Constant::BoardColorType color);
    const std::string& Color() const { return color; }
    size_t LayerCount() const { return levelGoList.size(); }
    Platform::SceneObject* Layer(size_t i) const;

private:
    static void SpawnBreakParticle(Platform::SceneObjectId viewRoot, Platform::SceneObjectId container, int remaining,
                                   const std::string& color);

    Platform::SceneObjectId viewRoot;
    std::vector<Platform::SceneObjectId> levelGoList; // index 0: the bottom layer
    std::string color;
};

} // namespace Orvik::Match
