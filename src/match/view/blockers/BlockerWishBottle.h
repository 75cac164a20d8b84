#pragma once
// The wish bottle: a bottle of sand that empties in three stages; a glow rises in it once
// one level is left, and the last hit pours out the sand and takes the bottle away.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerWishBottle final : public BlockerSpriteView
{
public:
    BlockerWishBottle(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerWishBottle; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayIdleAnim() override;

    // The hit's animation by the level it leaves: "1level" at 2, "2level" at 1, "3level" else.
    static std::string HitAnimation(int remaining);
    // "1", "2" or "3": the stage its level stands at, which its animations are named by.
    static std::string Stage(int level);
    Platform::SkeletonAnimation* Skeleton() const;
    Platform::SceneObject* Light() const;

private:
    const ItemData* itemData = nullptr; // the board's cell item; outlives the view
    Platform::SceneObjectId ViewRoot;
    Platform::SceneObjectId ske;
    Platform::SceneObjectId lightParticle;
};

} // namespace Orvik::Match
