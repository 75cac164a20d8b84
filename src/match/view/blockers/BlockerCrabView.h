#pragma once
// The crab: a skeleton on an idle cycle shared with the board's other idle blockers
// (wink, rest, pause, second wink, rest), a hit transition per level, a refill to full
// strength, and a collect that flies its own skeleton to the goal counter.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerCrabView final : public BlockerSpriteView
{
public:
    BlockerCrabView(const ItemData& itemData, Platform::SceneObject* viewRoot, BoardContext* context);
    ~BlockerCrabView() override;
    ViewClass Class() const override { return ViewClass::BlockerCrabView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayIdleAnim() override;
    void ResetState() override;
    bool CheckBlood() const { return blood < 1; }

    Platform::SkeletonAnimation* Skeleton() const;
    std::string Anim(const char* suffix) const { return std::to_string(3 - blood) + suffix; }

    // Shared with the scheduled steps and handlers, which may outlive the view.
    struct State;

private:
    void ClearAllComplete();

    std::shared_ptr<State> state;
    Platform::SceneObjectId ske;
    Int2 coord;
};

} // namespace Orvik::Match
