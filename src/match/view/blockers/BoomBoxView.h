#pragma once
// The exploding box of one or two levels: a sprite at level 2, a skeleton at level 1 that
// shows the crack from 2 to 1, and a burst when it goes (the explosion is the command's).

#include "match/view/blockers/BlockerSpriteView.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BoomBoxView final : public BlockerSpriteView
{
public:
    BoomBoxView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BoomBoxView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    int BlockerLevel() const { return blockerLevel; }
    Platform::SceneObject* ChangeView() const;
    Platform::SceneObject* StaticView() const;

private:
    Platform::SceneObjectId changeView;
    int blockerLevel = 0;
};

} // namespace Orvik::Match
