#pragma once
// The weekly leaderboard's main panel (the board, the time left, and once the cycle is over
// the claim of ranks 1 to 10 or the continue of ranks 11 to 50, both ending the season) and
// its rules panel (the explanation, the countdown and Play). Opened with the player's rank.

#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "net/protocol/records/RankRefs.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class MasterChefMain;
class MasterChefRule;
class ChefItemPrefab;
class TipItemPrefab;
} // namespace GameMain::UGUI
class MasterChefModel;
class UILoopScrollView;

// A name of fewer than 9 characters whole; a longer one as its first 8 and "...".
std::string GetFirstTenCharacters(const std::string& name);

class MasterChefMainPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override { UIMaskType = Defines::UIMaskType::Lucency; }
    void OnClose() override;

    void SetMasterChefTime();
    void ClaimReward();
    void Continue();
    void OpenRule();

    // Row fill of the list: cell idx (from 1) shows rank idx + 3.
    void LoopScroll(Platform::SceneObject* cell, int idx);
    // The pinned own row: its face, and whether it shows as the list moves.
    void SetChefItemBottomState();
    void OnListMoved();
    // A tap on the pinned row scrolls the player's row to the list's lower edge.
    void BottomClick();
    // The rows' bars slide in once the list has shown.
    void PlayItemAni();
    UILoopScrollView* List() const;
    bool PinnedShown() const;
    // A drag that starts on the pinned row closes any tip and goes to the list; the row takes
    // no taps until a drag on the list ends.
    void PinnedDrag(Platform::EventTriggerType type, const Platform::PointerEventData& data);
    bool PinnedCatchesInput() const { return !m_PinnedPassing; }

    // The glow under the player's podium place (hidden from rank 4); null when the effect is
    // not loaded.
    void SetPlayerState();
    Platform::SceneObject* SelectEffect() const;
    static constexpr const char* SelectParticle = "Effect_MasterChef_Partical/Effect_MasterChef";
    static constexpr float SelectScale = 0.08f;
    // Where the reward box lands: the landing point, 100 forward.
    Platform::Vector3 BoxLandingPos() const;
    // The list's lower edge stands this much higher while the result bar shows.
    static constexpr float ResultBarLift = 164.0f;

    // Gift tips: a tap on a podium gift (ranks 1 to 3) or a row's gift (ranks 4 to 10, at the
    // button's world position) shows that rank's rewards; the same gift again hides it.
    void GiftBtnClick(int r);
    void OnClickGiftBtn(int r, Platform::Vector3 p);
    void CloseTip();
    // The tip showing now, or null.
    Platform::SceneObject* ShownTip() const;
    static void RefreshTipItem(GameMain::UGUI::TipItemPrefab& item, const MasterChefReward& reward);
    int lastIndex = 0;
    int lastRank = 0;

    // The claimed rank's reward box: it flies from that rank's gift to the middle, bounces,
    // opens and lays out its rewards; a tap then flies them to the town's counters, ends the
    // season and closes the panel.
    void PlayRewardAni(int r, const std::vector<MasterChefReward>& rewards);
    void PlayGetGiftAnim();
    Platform::SceneObject* RewardBox() const;
    const std::vector<Platform::SceneObjectId>& RewardObjects() const { return _list; }
    bool SeasonEnded() const { return m_SeasonEnded; }
    // The box's skeletons (skins "0" to "3", animations "fly", "idle", "open").
    static constexpr const char* BoxSkeleton = "Assets/GameMain/Prefabs/MasterChef/MasterChefBox.prefab";

    int m_Rank = 50;
    int _activityId = 0;
    bool _isFinished = false;
    bool canClickClaim = true;

private:
    void InitUI();
    void UpdateBottomState();
    void SendClaim();
    Platform::Vector3 GetStartFlyPos(int r);
    void OpenBox(std::vector<MasterChefReward> rewards);
    void PlayEnterAnim();
    void EndSeason();
    Platform::Tween Keep(Platform::Tween t);
    void LiftList(bool barShown);
    void EndPinnedPass();

    GameMain::UGUI::MasterChefMain* uiView = nullptr;
    MasterChefModel* _masterChefModel = nullptr;
    std::vector<Communication::LeaderboardUserRef> MasterChefRobot;
    Platform::SceneObjectId _showTip;
    std::vector<Platform::SceneObjectId> _tipItemPrefabs; // the row tip's entries
    Platform::SceneObjectId _rewardBox;
    std::vector<Platform::SceneObjectId> _list; // the reward objects in the box
    size_t m_Loading = 0;
    bool m_Claimed = false; // the claim succeeded: the season ends once, also on an early close
    bool m_SeasonEnded = false;
    std::vector<Platform::Tween> m_Tweens; // stopped on close
    // Where the rewards fly: the town's level number, lives and coins.
    Platform::Vector3 PlayBtnPosition, GoldBtnPosition, BalanceBtnPosition;
    bool m_Counting = false;
    Platform::SceneObjectId _effSelectIns;
    bool m_PinnedPassing = false;
    bool m_ListEndWired = false;
    std::shared_ptr<bool> m_PinnedToken = std::make_shared<bool>(true); // lives with the presenter
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class MasterChefRulePresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void SetMasterChefTime();
    void Play();

    int activeId = 0;

private:
    GameMain::UGUI::MasterChefRule* uiView = nullptr;
};

void RegisterMasterChefPanels();
} // namespace Orvik
