#pragma once
// The pony: one sprite per level (only the top one shown), a skeletal gallop on a tap and
// a shake on each hit.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BlockerPonyView final : public BlockerSpriteView
{
public:
    BlockerPonyView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerPonyView; }
    void ChangeSortingOrder(int order) override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void SetBaseViewOutMask() override;
    void PlayClickAnim() override;
    void StopClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    bool IsPlayingClick() const { return state->isPlayingClick; }
    size_t LevelCount() const { return levelGoList.size(); }
    Platform::SceneObject* LevelSprite(int level) const;

    struct State
    {
        Platform::SceneObjectId clickView;
        bool isPlayingClick = false;
        int generation = 0; // bumped when the gallop is stopped early
    };

private:
    void PlayShake();

    Platform::SceneObjectId viewRoot;
    Platform::SceneObjectId ponyContainer;
    std::vector<Platform::SceneObjectId> levelGoList;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Orvik::Match
