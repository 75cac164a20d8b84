#pragma once
// The butterfly light box: a 3x3 box skeleton with up to six butterflies of the box's
// colour; each hit releases one to the goal counter, a colour change recolours the rest
// behind a short fading copy.

#include "match/view/blockers/BlockerSpriteView.h"

#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerButterflyLightBoxView final : public BlockerSpriteView
{
public:
    BlockerButterflyLightBoxView(const ItemData& itemData, Platform::SceneObject* viewRoot, BoardContext* context);
    ViewClass Class() const override { return ViewClass::BlockerButterflyLightBoxView; }
    void PlayClickAnim() override;
    void PlayDestroy(int matchCount, IBoardCommand* exploderCmd) override;
    void PlayIdleAnim() override;
    void RefreshView() override;

    // "red", "yellow", "blue", "green", "bblue", "pink"; empty for other colours.
    static std::string SkinName(Constant::BoardColorType color);
    size_t ButterflyCount() const { return butterflyList.size(); }
    Platform::SkeletonAnimation* Butterfly(size_t i) const;
    Platform::SkeletonAnimation* Box() const;

private:
    Constant::BoardColorType CurrentColor() const;
    void PruneGone();
    void Recolour(Platform::SceneObject* butterfly);

    Platform::SceneObjectId boxSpine;
    std::vector<Platform::SceneObjectId> butterflyList;
    Constant::BoardColorType currentColorIndex{};
    const ItemData* itemData = nullptr;
    BoardContext* context = nullptr;
    Platform::SceneObjectId viewRoot;
    float speed = 3.0f;
};

} // namespace Orvik::Match
