#pragma once
// The shovel: a two-cell collector of one colour. It shows how many pieces it still needs,
// swallows the pieces flying into it and, at zero, drives off the board the way it faces
// (the board model clears the cells in its path).

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class CollectBlockerNum;

class BlockerShovelView final : public BlockerSpriteView
{
public:
    // board: the board that knows the shovel's other cell (null: drawn on its own cell)
    BlockerShovelView(const ItemData& itemData, Platform::SceneObject* viewRoot, const BoardContext* board = nullptr);
    ~BlockerShovelView() override;
    ViewClass Class() const override { return ViewClass::BlockerShovelView; }
    void PlayClickAnim() override;
    void PlayCollectAnim() override;
    // Drives off; the level arguments are not needed.
    void PlayDestroy(int originLevel, int matchCount) override;
    void RefreshText(int originLevel, int matchCount) override;
    // The count bone through the root's transform, in the item root's space (the shovel
    // copy's own offset and turn are left out).
    Vector3 GetTargetPosition() const override;
    void CreateParticle();

    Platform::SkeletonAnimation* Skeleton() const;
    Platform::SceneObject* Shovel() const; // the template copy
    Platform::SceneObject* NumHolder() const;
    int CurrentLevel() const { return currentLevel; }
    int Face() const { return face; }
    // Skin of a colour: its name in lower case; brown wears purple.
    static std::string SkinOf(Constant::BoardColorType color);

private:
    Platform::SceneObjectId ske;
    Platform::SceneObjectId numHolder;
    std::unique_ptr<CollectBlockerNum> blockerNum;
    int face = 0;
    int currentLevel = 0;
};

} // namespace Orvik::Match
