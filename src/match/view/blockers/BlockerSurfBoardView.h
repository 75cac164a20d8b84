#pragma once
// The surf board: a stack of up to ten boards in an open box, tied with a rope above ten
// levels; hits pop the rope and boards one by one, the box breaks with the last.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

struct SurfBoardData
{
    int ID = 0;
    Platform::SceneObjectId Obj;
    int Order = 0;
};

class BlockerSurfBoardView final : public BlockerSpriteView
{
public:
    static constexpr int MaxBlood = 10;

    BlockerSurfBoardView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerSurfBoardView; }
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    size_t BoardCount() const { return m_SurfboardList->size(); }
    int NextBoardOrder() const; // sorting order of the board to go next, -1 when none
    Platform::SceneObject* Rope() const { return ViewAssets_Resolve(rope); }
    Platform::SkeletonAnimation* Part(Platform::SceneObjectId id) const;
    Platform::SceneObjectId BoxBg() const { return boxBg; }
    bool IsClick() const { return *isClick; }

private:
    static Platform::SceneObject* ViewAssets_Resolve(Platform::SceneObjectId id);
    void DestroySurfBoard(int originLevel, int matchCount);
    void PlayEveryDestroy(Platform::SceneObject* board);
    void PlayRopeDestroy();
    void PlayBoxDestroy();

    std::shared_ptr<std::vector<SurfBoardData>> m_SurfboardList = std::make_shared<std::vector<SurfBoardData>>();
    Platform::SceneObjectId box;
    Platform::SceneObjectId boxBg;
    Platform::SceneObjectId empty;
    Platform::SceneObjectId rope;
    std::shared_ptr<bool> isClick = std::make_shared<bool>(false);
    bool ropeDestroy = false;
    int initialBlood = 0;
};

} // namespace Orvik::Match
