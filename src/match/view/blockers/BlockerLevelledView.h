#pragma once
// The view every plain kind shares: a levelled blocker drawn as one sprite per level, from the
// look in its entry (match/kinds/<piece>.cpp). A tap plays the look's animator state; a hit shows
// the level left and leaves its particle beside the piece, the last hit removes it, and the
// particles go a second after the last hit.

#include "match/view/blockers/BlockerKindViews.h"
#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BlockerLevelledView final : public BlockerSpriteView
{
public:
    BlockerLevelledView(const ItemData& itemData, Platform::SceneObject* viewRoot, LevelledLook look);
    ViewClass Class() const override { return ViewClass::BlockerLevelledView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    std::string ShownSprite() const;
    size_t ParticleCount() const { return particleList->size(); }

private:
    LevelledLook m_Levelled;
    std::shared_ptr<std::vector<Platform::SceneObjectId>> particleList =
        std::make_shared<std::vector<Platform::SceneObjectId>>();
};

} // namespace Orvik::Match
