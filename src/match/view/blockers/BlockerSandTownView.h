#pragma once
// The sand town: a 2x2 sand castle of five stages, one sprite per stage. A tap swaps the
// sprite for the castle's skeleton until its animation ends; each hit bursts sand and
// shows the stage left, the last one takes the castle away.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <map>
#include <memory>

namespace Platform
{
class SkeletonAnimation;
class SpriteRenderer;
} // namespace Platform

namespace Orvik::Match
{

class ItemData;

class BlockerSandTownView final : public ViewController
{
public:
    BlockerSandTownView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerSandTownView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    // Stage level -> art number and break-particle number; a level outside 1..5 is bad
    // data: logged, and the nearest stage is used.
    static int ClickArt(int stage);
    static int BreakArt(int stage);

    int Blood() const { return m_Blood; }
    bool IsClick() const { return *m_IsClick; }
    Platform::SpriteRenderer* StageSprite() const;
    Platform::SceneObject* ClickCopy() const { return ViewAssets_Resolve(m_SandTownClick); }
    Platform::SkeletonAnimation* ClickSkeleton() const;

private:
    static Platform::SceneObject* ViewAssets_Resolve(Platform::SceneObjectId id);

    int m_Blood = 0;
    Platform::SceneObjectId m_Obj;
    // Shared with the tap's completion handler, which may run after the view is gone.
    std::shared_ptr<bool> m_IsClick = std::make_shared<bool>(false);
    const ItemData* m_ItemData = nullptr; // the board's item; the board outlives its views
    Platform::SceneObjectId m_SandTownClick;
    Platform::SceneObjectId m_sandTown; // carries the stage sprite (m_SpriteRenderer)
    Platform::SceneObjectId m_viewRoot;
    static const std::map<int, int> levelClickDic;
    static const std::map<int, int> levelBreakDic;
};

} // namespace Orvik::Match
