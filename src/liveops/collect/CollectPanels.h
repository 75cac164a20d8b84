#pragma once
// The level-target tier ladder, the treasure chain's chest panel and the purchase-remark
// panel; the registry of every collection panel; and the developer preview's sample state.

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/timer/CoreCoroutines.h"
#include "liveops/collect/CollectSeams.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik
{
class PushOffModel;
class ContinuousBoxModel;
struct TreasureChest;
struct LevelTargetTier;
namespace GameMain::UGUI
{
class PushOffGiftPanel;
class PushOffDetailsPanel;
class PushOffAnimPanel;
class ContinuousBoxesPanel;
class GetReMarkPanel;
class PushOffItemPrefab;
class TipItemPrefab;
} // namespace GameMain::UGUI

// The ladder of tiers from the highest down, the progress in the tier in progress and the
// content of a locked tier on a tap. It changes nothing.
class PushOffGiftPanelPresenter final : public PresenterBase
{
public:
    void MaskClick(Platform::SceneObject* clicked) override;
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    // A tap on a tier's reward: a locked tier shows what it holds, a second tap hides it.
    void RowClick(int level, GameMain::UGUI::PushOffItemPrefab* row);
    int CurLevel() const { return m_CurLevel; }
    bool TipShown() const { return m_TipLevel != 0; }
    // The tier rows, the highest tier first.
    const std::vector<GameMain::UGUI::PushOffItemPrefab*>& TierRows() const { return m_Rows; }

private:
    void InitList();
    void RefreshItem(GameMain::UGUI::PushOffItemPrefab& row, const LevelTargetTier& tier);
    void ShowTip(const LevelTargetTier& tier, GameMain::UGUI::PushOffItemPrefab* row);
    void RefreshTipItem(GameMain::UGUI::TipItemPrefab& cell, const SingleArrayItemInfoRef& entry);
    void CloseTip();

    GameMain::UGUI::PushOffGiftPanel* uiView = nullptr;
    std::vector<GameMain::UGUI::PushOffItemPrefab*> m_Rows;
    PushOffModel* m_Model = nullptr;
    int m_Id = 0;
    int m_CurLevel = 0;
    int m_TipLevel = 0;
    RoutineHandle m_Clock{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The rules of the level-target event: the grand prize (the coins of the last tier), the time
// left and a way into the next level. It changes nothing.
class PushOffDetailsPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void PlayOnBtnClick();

private:
    GameMain::UGUI::PushOffDetailsPanel* uiView = nullptr;
    int activeId = 0;
    RoutineHandle m_Clock{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Where the collection animation's flights start and land: points of the open town screen,
// read when the panel opens (zero when that screen is not open).
struct PushOffAnimData
{
    Platform::Vector3 TargetItemPosition;
    Platform::Vector3 GiftPosition;
    Platform::Vector3 PlayBtnPosition;
    Platform::Vector3 GoldBtnPosition;
    Platform::Vector3 BalanceBtnPosition;
    bool IsFirst = false;
};

// Plays out what the last won levels collected: the pieces fly in, the bar moves, and the
// tiers reached are presented and collected with a tap. The grant was made by the model's
// refresh; the panel only commits what the model held back, and a close at any point still
// commits it so nothing held is lost.
class PushOffAnimPanelPresenter final : public PresenterBase
{
public:
    enum class Stage
    {
        Start,
        FlyIn,
        Progress,
        SingleGift,
        Box,
        Several,
        Claim,
        Closing
    };
    void SetView(ViewBase* view) override;
    // The panel's own veil is the one dim over the town; the panels' black one is left off.
    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }
    void Init(const std::any& data) override;
    void OnClose() override;
    void MaskBtnClick();
    Stage CurrentStage() const { return m_Stage; }
    const std::vector<SingleArrayItemInfoRef>& Awards() const { return m_awardList; }
    bool AwaitingTap() const;
    const PushOffAnimData& Data() const { return _data; }
    // The skin the gift box's skeletons took (empty before a box opened).
    const std::string& BoxSkin() const { return m_BoxSkin; }
    static constexpr const char* GiftSpine = "Assets/GameMain/Prefabs/Task/GIftSpine.prefab";
    static constexpr const char* RewardItemAsset = "Assets/GameMain/Prefabs/PushOff/RewardItem.prefab";
    static constexpr size_t RewardSlots = 8;
    // The object of reward i of the list shown (none before the rewards came out).
    Platform::SceneObject* RewardItem(size_t i) const;
    static Platform::Vector3 RewardPlace(size_t i, size_t n);
    // Slot i of the gift box's layout for n rewards (none outside two to eight).
    Platform::SceneObject* BoxSlot(size_t i, size_t n) const;

private:
    void GetTownPosition();
    std::string ChooseBoxSkin(int32_t resourceId) const;
    Platform::Vector3 Destination(int32_t itemId) const;
    void PlayGetTargetAnim();
    void TargetFlyTo();
    void ReflushLevelPushOffView();
    void RefreshGiftItem(const LevelTargetTier* tier);
    void PlayGetGiftItem();
    void GiftReset();
    void OpenGiftBoxRewardPanel();
    void OpenRewardPanel(const std::vector<const LevelTargetTier*>& tiers);
    void ShowRewards(float baseDelay);
    Platform::SceneObject* RewardNode(int slot, const char* part) const;
    void FillRewardItem(int slot, const SingleArrayItemInfoRef& reward);
    // Percent of the burst's own size: round the count the badge doubles, round the town
    // button's target icon the pieces land on, round a reward landing on its counter.
    static constexpr int DoubledBurstSize = 12;
    static constexpr int LandedBurstSize = 8;
    static constexpr int RewardBurstSize = 15;
    void Burst(Platform::Vector3 at, int size, int above = 1);
    // The town is veiled as under the reward panels while the middle of the screen shows the
    // collected count or a tier's prize, and clear while they land on its buttons.
    static constexpr float VeilAlpha = 0.6f;
    void Veil(bool on, float seconds, float delay = 0.0f);
    void PlayDoubleEffect();
    Platform::SceneObject* TargetIcon() const;
    void Commit();
    void After(float seconds, std::function<void()> step);
    void Slider(int cur, int target, int max, float time);
    void Gift(const LevelTargetTier* tier, bool anim, float delay);

    GameMain::UGUI::PushOffAnimPanel* uiView = nullptr;
    PushOffModel* _pushOffModel = nullptr;
    int _activityId = 0;
    PushOffAnimData _data;
    std::string m_BoxSkin;
    Stage m_Stage = Stage::Start;
    const LevelTargetTier* _curReward = nullptr;
    std::vector<SingleArrayItemInfoRef> m_awardList;
    std::vector<Platform::SceneObjectId> m_RewardItems;
    std::optional<Platform::Vector3> m_BoxPosition; // where a box's rewards come out
    Platform::SceneObjectId m_Gift{};
    bool _isGiftOrBox = false;
    bool m_Committed = false;
    std::function<void()> m_OnTap;
    std::vector<RoutineHandle> m_Steps;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The chests of the chain: the next one is taken with a tap, a free one at once, a paid one
// once its own purchase succeeded. A take ticks the chest, breaks the next chest's lock
// ("shake", then "open") and, while enough chests remain, slides the column up by one. The
// next chest opens to a tap only once its lock has finished and is hidden.
class ContinuousBoxesPanelPresenter final : public PresenterBase
{
public:
    void MaskClick(Platform::SceneObject* clicked) override;
    static constexpr int Places = 4;
    static constexpr const char* LockAsset = "Assets/GameMain/Prefabs/ContinuousBoxes/EndlessTreasureLock.prefab";
    static constexpr const char* RowAsset = "Assets/GameMain/Prefabs/ContinuousBoxes/EndlessTreasureItem.prefab";
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void ChestClick(int place);
    bool CanClick() const { return m_CanClick; }
    // The lock of a place: shown or not, and its skeleton (none before the place was filled).
    bool LockShown(int place) const;
    Platform::SkeletonAnimation* LockSkeleton(int place) const;
    // The chain waits on a chest nothing can buy here: the next one is paid and no store sells it.
    bool Stalled() const;
    // A purchase result (the product key; 0 paid, 1 failed, 2 cancelled, other unknown).
    void BuyOver(int32_t productKey, int code);

private:
    void Fill();
    void FillRow(int place, const TreasureChest& chest);
    void FillCells(Platform::SceneObject* list, const std::vector<SingleArrayItemInfoRef>& cells);
    std::string ChestPicture(int place) const;
    void ResetLock(int place);
    void Claim(int place);
    void PlayUnLockAnim(int place);
    void PaintBuyButton(int place, bool locked);
    void FlyReward(const std::vector<SingleArrayItemInfoRef>& cells);
    // Percent of the burst's own size: round the tick of a taken chest, the next chest's lock,
    // a content cell popping up.
    static constexpr int TickBurstSize = 16;
    static constexpr int LockBurstSize = 10;
    static constexpr int GiftBurstSize = 18;
    void Burst(Platform::Vector3 at, Platform::SceneObject* parent, int childIndex, int size);
    void ClearEffects();
    void After(float seconds, std::function<void()> step);
    void OnBuyShopItem(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::ContinuousBoxesPanel* uiView = nullptr;
    ContinuousBoxModel* m_Model = nullptr;
    CollectChestArt m_Art;
    std::vector<Platform::SceneObjectId> m_HitEffects;
    int m_ActivityId = 0;
    int m_Index = 0;
    std::vector<TreasureChest> m_List;
    bool m_CanClick = true;
    bool m_Sliding = false;
    std::vector<Platform::Vector3> m_Places; // the rows' resting places
    std::vector<RoutineHandle> m_Steps;
    RoutineHandle m_Clock{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// What the login's purchase remarks delivered, merged by item id; at most six items.
class GetReMarkPanelPresenter final : public PresenterBase
{
public:
    void MaskClick(Platform::SceneObject* clicked) override;
    static constexpr int Cells = 6;
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

private:
    void CloseUpOneRow();
    GameMain::UGUI::GetReMarkPanel* uiView = nullptr;
};

// The panels and the three town buttons.
void RegisterCollectPanels();

// The preview of a collection panel (a UIName): the shipped rows opened at the run's clock,
// the models set up, and the sample state `number(key, fallback)` asks for: "spins" (the
// wheel), "collected" (the level target), "index" (the chain).
void PrepareCollectPreview(int uiName, const std::function<int(const char*, int)>& number);
} // namespace Orvik
