#pragma once
// The lucky egg: a sprite per level, an animated copy shown for 50 frames after the last
// tap, cracks on hits; the cell turns into a special piece after the break.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>

namespace Orvik::Match
{

class BlockerLuckyEggView final : public BlockerSpriteView
{
public:
    BlockerLuckyEggView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerLuckyEggView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    Platform::SceneObject* ClickCopy() const;
    bool SpriteShown() const;

private:
    Platform::SceneObjectId clickObj;
    std::shared_ptr<int> clickGeneration = std::make_shared<int>(0);
};

} // namespace Orvik::Match
