#pragma once
// The chest of the common reward window: it loads the chest (a back and a front skeleton),
// optionally flies it in small from the claimed spot, opens it with a burst, sends the reward
// cells out to the anchors of the layout for their count and at the end flies every cell to
// its counter.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/generated/UIBinders.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
class ViewHelp;

enum class PlayAnimType : int32_t
{
    Normal = 0,
    SmallToLarge = 1,
};

struct CommonAwardData
{
    CommonAwardData();
    std::vector<SingleArrayItemInfoRef> RewardList;
    std::string SpinePath;
    std::string SkinName;
    std::string EffectPath;
    PlayAnimType AnimType = PlayAnimType::Normal;
    Platform::Vector3 TargetPos{0, 0, 0};
    Platform::Vector3 SmallScale{0, 0, 0};
    std::function<void()> CloseAction;
};

class CommonBoxReward final : public GameMain::UGUI::CommonBoxRewardPrefab
{
public:
    static constexpr int PlacedSound = 65;
    static constexpr int BurstSound = 66;
    static constexpr int ArrivalSound = 67;

    CommonBoxReward();
    ~CommonBoxReward() override;

    void Init() override;
    void CreateSpine(const CommonAwardData& data, int order, float delay, float itemscale, std::function<void()> action,
                     Platform::Vector3 vector3, float scale, float targetscale);
    void ChangeAnim(float delay);
    // The callback runs once, after the last cell has arrived.
    void FlyItemToTraget(std::function<void()> callback, Platform::Vector3 lives, Platform::Vector3 coins,
                         Platform::Vector3 other);
    void PlayCharAnim();

    const std::vector<Platform::SceneObjectId>& Cells() const { return _list; }
    Platform::SceneObject* Gift() const;
    // Where cell index of count cells ends (world): the layout for 2 to 8, a computed place otherwise.
    Platform::Vector3 AnchorOf(int index, int count) const;

private:
    void InitData();
    void InitList(const std::vector<SingleArrayItemInfoRef>& list, float delay, float scale,
                  std::function<void()> action);
    void InitRewardItem(GameMain::UGUI::RewardItemPrefab& cell, const SingleArrayItemInfoRef& reward);
    void GiftPlay(const std::string& eventName);

    std::unique_ptr<ViewHelp> _uiHelp;
    std::map<int, std::vector<Platform::RectTransform*>> itemClon;
    std::vector<Platform::SceneObjectId> _list;
    std::string effect; // the opening effect's asset path once loaded
    int _prefabOrder = 0;
    Platform::SceneObjectId _gift;
    std::unique_ptr<ViewHelp> viewHelp;
    Platform::SceneObjectId rootTransform;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
