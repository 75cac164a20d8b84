#pragma once
// The common drawing of the blocker and cover views: a root object at the cell centre
// (the centre of the block for 2x2 and 3x3 blockers) with the blocker's sprite for its
// level and a count label, a tap punch, a hit that shows the remaining level, and a
// shrink-and-remove when the last level goes. Each blocker kind with a view of its own is its
// own class (its Class() tells the cell view's dispatch which it is), the plain kinds share
// BlockerLevelledView; the views with more to show override the steps they change.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <string>

namespace Orvik::Match
{

class ItemData;
class BoardData;
struct Vector3;

struct BlockerLook
{
    std::string folder; // sprite folder and name stem: "Box" + "box" -> "Box/box{level}"
    std::string stem;
    std::string levelSprite; // when set, a level's sprite is this and the level: "effigy_" -> "effigy_2"
    int cells = 1;           // 1, 2 (2x2) or 3 (3x3)
    std::string layer = "Base";
    int order = 20;
    int clickSound = 0; // 0: none
    int hitSound = 0;
    bool showCount = true;
    // False for views that draw every part themselves: no level sprite, no count.
    bool sprite = true;
    // The level sprite sits on the root itself (the base mask and order operations act on it).
    bool spriteOnRoot = false;
};

class BlockerSpriteView : public ViewController
{
public:
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayClickAnim(bool playSound) override { PlayClickAnim(); }
    void PlayClickAnim(Int2 coord) override { PlayClickAnim(); }
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayDestroy(int originLevel, int matchCount, Int2 coord) override { PlayDestroy(originLevel, matchCount); }
    void PlayDestroy(std::function<void()> finalComplete) override {}
    void PlayDestroy(int currentTargetNum) override { Hit(1); }
    void PlayDestroy(int currentTargetNum, BoardContext* context) override { Hit(1); }
    void PlayDestroy() override { Hit(1); }
    void PlayDestroy(int matchCount, IBoardCommand* exploderCmd) override { Hit(matchCount); }
    void PlayIdleAnim() override;

    // Kind-specific calls the cell view forwards (the kinds that have them are in its tables).
    virtual void PlayChangeState(int blood);
    virtual void PlayMove(int row, int col);
    virtual void PlayOtherDestroyAnim() { PlayClickAnim(); }
    virtual void ResetState() { Show(blood); }
    virtual void RefreshView() { Show(blood); }
    virtual void RefreshView(int originLevel, int currentLevel) { Show(currentLevel); }
    virtual void StopUseAnim() {}
    virtual void UpdateAnimationPos(const Vector3& position) {}
    virtual void UpdateAnimationPosBySwap() {}

    int Level() const { return blood; }
    bool IsGone() const { return gone; }

protected:
    BlockerSpriteView(BlockerLook look, int row, int col, int level, Platform::SceneObject* viewRoot);
    // Lowers the shown level by count; the view removes itself at 0.
    void Hit(int count);
    void Show(int level);
    void Vanish();
    std::string SpritePath(int level) const;

    BlockerLook m_Look;
    Platform::SceneObjectId container;
    Platform::SceneObjectId staticView;
    Platform::SceneObjectId label;
    int blood = 0;
    bool gone = false;
};

// The level a blocker view starts from: the blocker component's, else the other level
// components of the item.
int BlockerLevelOf(const ItemData& item);

} // namespace Orvik::Match
