#pragma once
// A chain over a cell's piece: one ring sprite per level, each with a skeleton copy that
// plays the tap animation in its place; a hit drops the second ring or removes the chain.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <memory>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
class TrackEntry;
} // namespace Platform

namespace Orvik::Match
{

class BoardData;

class BlockerChainView final : public ViewController
{
public:
    BlockerChainView(const BoardData& boardData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerChainView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    // End of a tap animation: every remaining ring shows its sprite again.
    void OnSkeletonComplete(Platform::TrackEntry& entry);

    int Blood() const { return blood; }
    Platform::SceneObject* Sprite(int level) const;
    Platform::SkeletonAnimation* Skeleton(int level) const;

private:
    Platform::SceneObjectId container;
    std::vector<Platform::SceneObjectId> childs;
    std::vector<Platform::SceneObjectId> skeletons;
    int blood = 0;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0); // handlers outlive nothing of the view
};

} // namespace Orvik::Match
