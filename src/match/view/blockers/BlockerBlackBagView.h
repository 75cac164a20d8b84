#pragma once
// The black bag: front and back halves as two skeletons, a glow on the front's bone that
// grows with each hit, and a closed pose once the thrown blockers have all landed.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BlockerBlackBagView final : public BlockerSpriteView
{
public:
    BlockerBlackBagView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerBlackBagView; }
    void PlayClickAnim() override;
    void PlayDestroy() override;
    void PlayIdleAnim() override;
    void PlayChangeState(int blood) override;

    Platform::SkeletonAnimation* Front() const;
    Platform::SkeletonAnimation* Back() const;
    size_t GlowCount() const { return state->particleList.size(); }
    bool IsClose() const { return state->isClose; }

    // Shared with the delayed glow steps, which may run after the view is gone.
    struct State
    {
        Platform::SceneObjectId container;
        Platform::SceneObjectId frontObj;
        std::vector<Platform::SceneObjectId> particleList;
        bool isClose = false;
    };

private:
    void SetAnimation(const std::string& front, const std::string& back);
    static void ClearGlow(State& st);

    std::shared_ptr<State> state = std::make_shared<State>();
    Platform::SceneObjectId afterObj;
    const ItemData* itemData = nullptr;
};

} // namespace Orvik::Match
