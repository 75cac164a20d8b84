#pragma once
// The statue: a sprite per level that shakes on a tap and cracks on each hit; its break
// particles go a second after the last hit.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BlockerEffigyView final : public BlockerSpriteView
{
public:
    BlockerEffigyView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerEffigyView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayParticle(int originLevel, int matchCount);

    std::string ShownSprite() const;
    size_t ParticleCount() const { return particleList->size(); }

private:
    std::shared_ptr<std::vector<Platform::SceneObjectId>> particleList =
        std::make_shared<std::vector<Platform::SceneObjectId>>();
};

} // namespace Orvik::Match
