#pragma once
// The season screen of the battle pass: title, the countdown to the key window's end, the
// key progress of the current level, the bank figure, and the reward track, one recycling
// list of a header, the 31 reward rows and the bank row. Reached, unpaid rewards are claimed
// with a tap; a claim is sent once per tap and the row is redrawn from the model's answer, so
// a refused claim stays claimable. Once the list is first laid out the level-up plays: the bar
// fills level by level, each finished level flashes, the marker bars move down the track
// with the list following them, and a VIP owner past the free track sees coins fly to the bank.
//
// Sources: MatchPassMainUIPresenter.cpp (opening, countdown, claims), MatchPassMainUIRows.cpp
// (the list and its rows), MatchPassMainUILevelUp.cpp (the level-up sequence).

#include "frame/timer/TimerMgr.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerWorld.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Component;
class SceneObject;
class SpriteRenderer;
class TextLabel;
} // namespace Platform
namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassMainUI;
class MatchSmallPrefab;
class MatchBigPrefab;
class MatchTopPrefab;
class FlyGiftPrefab;
} // namespace GameMain::UGUI
class MatchPassModel;
class UILoopScrollViewEX;

class MatchPassMainUIPresenter final : public PresenterBase
{
public:
    // Effect and animator assets the level-up uses (manifest entries in content).
    static constexpr const char* LevelEffect = "BattlePass/Effect_pass_level/Effect_pass_level";
    static constexpr const char* CoinEffect = "Effect_Coin/Effect_Coin";
    static constexpr const char* CoinTrail = "CoinTail/Effect_jinbi_tuowei";
    static constexpr const char* CoinBoom = "CoinTail/Effect_jinbi_tuoweishouji";
    static constexpr const char* LevelController = "Assets/GameMain/UI/Animator/MatchPass/MatchPassLevel.controller";
    static constexpr const char* LevelState = "Ani_yaoshi_shengji";
    static constexpr const char* BarController = "Assets/GameMain/UI/Animator/MatchPass/MatchPassItemBar.controller";
    static constexpr const char* Bar1Disappear = "Ani_MatchPassItem_SmallBox_bar01_disappera";
    static constexpr const char* Bar2Disappear = "Ani_MatchPassItem_SmallBox_bar02_disappear";
    static constexpr const char* Bar1Appear = "Ani_MatchPassItem_SmallBox_bar01_appear";
    static constexpr const char* Bar2Appear = "Ani_MatchPassItem_SmallBox_bar02_appear";
    static constexpr int CoinSound = 68;
    static constexpr int CoinArriveSound = 160;
    static constexpr int CoinsPerLevel = 5;
    // The VIP locks' skeleton ("open" after a purchase, "shake" on a tap of a locked reward).
    static constexpr const char* LockAsset = "Assets/GameMain/UI/Spine/MatchPass/PassLock_SkeletonData.asset";
    static constexpr int UnlockSound = 62;
    static constexpr const char* TitleEffect = "BattlePass/Effect_pass_star/Effect_pass_star";
    static constexpr int TitleEffectSize = 25; // percent: round the title
    static constexpr int TipDepth = 3;         // the tip layer's order above the panel's
    // The burst under a flying reward.
    static constexpr const char* HitEffect = "Effect_shouji_common/Effect_shouji_common";
    static constexpr int HitEffectSize = 18; // percent: round a flown reward's icon

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void Refresh();
    // After a VIP purchase while the panel is open: the header, the laid-out rows' VIP claims
    // and locks (they play "open" and go), the bank lock and, at the first bank level, the
    // progress bar; rows scrolled in later are bound with the new state.
    void RefreshVipState();
    // The tutorial's pass step puts the bottom area back where it stood at opening.
    void BattlePassGuide(Platform::EventSender sender, const Platform::EventArgsBase& args);
    void SetFinishTime();
    void Claim(int rowIndex, bool free);
    bool IsClaiming() const { return m_Claiming; }
    // The bar filling level by level from the keys last seen to the keys now; once per opening.
    void LevelUpAni();
    bool IsAnimating() const { return !m_CoroutineList.empty(); }
    // The marker bars leave row lastProgress, the rows fill, the list scrolls to the new level
    // and the bars appear on its row; isfinish also shows the bank row's fill.
    void BarAni(int lastProgress, int curProgress, bool isfinish);
    // Five coins rise from the bank icon of the progress bar and fly into the bank row.
    void CoinPlayAnimator();

    // A paid claim's rewards pop out of flyTransform: one gift at its place, several around it
    // (left, right, a row higher every two), each with the burst at its icon; then they rise
    // and fade. A gift whose template does not load is not shown.
    void FlyReward(const LocalServer::ItemCells& rewards, Platform::SceneObject* flyTransform);
    void SetFlyGiftData(GameMain::UGUI::FlyGiftPrefab& gift, const SingleArrayItemInfoRef& reward);
    // The burst at a point under parent (the panel when none), at sibling index unless -1.
    Platform::SceneObject* Create(Platform::Vector2 position, Platform::SceneObject* parent, int index);
    // The gifts flown since the panel opened (tests read them; gone ones no longer resolve).
    const std::vector<Platform::SceneObjectId>& FlyingGifts() const { return m_Gifts; }

    // A reward tip at a world point: the list form (isBox) or the text of its kind, opening
    // downward when isTop, on the free (left) or VIP (right) side; a VIP row's lock shakes for a
    // player without the pass. None while a tutorial runs; it stays until the next press.
    void ShowTip(Platform::Vector3 point, const LocalServer::ItemCells& rewards, TipType tipType, bool isBox,
                 bool isTop, bool isFree, GameMain::UGUI::MatchSmallPrefab* passItem);
    // Whether a world point lies above the tip layer's centre line.
    bool AboveCentre(Platform::Vector3 point) const;
    void CloseTips();
    bool IsTipShown() const;
    // Localisation key of a tip kind; empty for the kinds without a text.
    static const char* TipText(TipType tipType);

    // The track list (null before Init or without its node) and a laid-out cell (null when
    // scrolled out or not laid out yet).
    UILoopScrollViewEX* TrackList() const { return m_List; }
    Platform::SceneObject* LaidOutCell(int cell) const;
    bool IsListShown() const { return m_ListShown; }
    // The holders of coins still flying or waiting (tests read them).
    const std::vector<Platform::SceneObjectId>& FlyingCoins() const { return m_Coins; }

private:
    void InitLoopScrollEx();
    // On a tall screen the info and close buttons move below the notch.
    void PlaceTopButtons();
    void BindCell(Platform::SceneObject* cell, int32_t kind, int index);
    void BindTop(GameMain::UGUI::MatchTopPrefab& top);
    void BindRow(GameMain::UGUI::MatchSmallPrefab& row, int o);
    void BindBank(GameMain::UGUI::MatchBigPrefab& bank);
    void OnListShown();
    void PlayLevelFlash(bool coins);
    void PlayState(Platform::SceneObject* node, const char* controller, const char* state);
    // Plays the lock's skeleton animation once on track 0; "open" hides the lock when it ends.
    static void PlayLock(Platform::Component* lock, const char* animation);
    void TapVip(GameMain::UGUI::MatchSmallPrefab& row, int o);
    // The claimed mark pops in: it fades in while it grows, then settles at full size.
    static constexpr float CheckPopScale = 0.7202f;
    void PlayCheckAni(Platform::Component* mark);
    // The purchase panel, tracked once it has opened.
    void OpenBuyPanel();
    void TapFree(GameMain::UGUI::MatchSmallPrefab& row, int o);
    void TapNumber(GameMain::UGUI::MatchSmallPrefab& row, int o);
    void TapTip(Platform::Component* anchor, const LocalServer::ItemCells& rewards, TipType tipType, bool isFree,
                GameMain::UGUI::MatchSmallPrefab* passItem);
    void RefreshTipItem(Platform::SceneObject& cell, const SingleArrayItemInfoRef& reward);
    // The nodes of one reward side of a row: icon, count, duration, clock and timed-item mark.
    struct RewardNodes
    {
        Platform::SpriteRenderer* icon = nullptr;
        Platform::TextLabel* num = nullptr;
        Platform::TextLabel* time = nullptr;
        Platform::Component* clock = nullptr;
        Platform::Component* mark = nullptr;
    };
    static constexpr float NameWidth = 140.0f;
    // Shows or hides a side's Claim. A side with its Claim shows its reward (picture, figure and
    // clock line) in the band over the button, shrunk where it is taller than the band, so the
    // button has its full height under it; without, the reward stands where the layout put it.
    void ShowClaim(GameMain::UGUI::MatchSmallPrefab& row, bool free, bool on);
    static constexpr float ClaimGap = 4.0f;  // between the reward and its Claim
    static constexpr float TileInset = 4.0f; // between the reward and its tile's top
    void ResetItem(GameMain::UGUI::MatchSmallPrefab& row);
    // A side's first reward (or the level's own picture) on its icon, count or duration.
    void FillSide(const RewardNodes& nodes, const LocalServer::ItemCells& reward, const std::string& picture);
    // The VIP side: a head frame, name style or badge in its holder (false: no icon), else as
    // a free side.
    bool FillVip(GameMain::UGUI::MatchSmallPrefab& row, const LocalServer::ItemCells& reward,
                 const std::string& picture);
    // A canvas of its own over the panel's, at that order.
    static void GiveOwnDepth(Platform::SceneObject* object, int order);
    void AddTween(Platform::Tween tween) { m_Tweens.push_back(std::move(tween)); }
    int DepthOrder() const;

    GameMain::UGUI::MatchPassMainUI* uiView = nullptr;
    MatchPassModel* _matchPassModel = nullptr;
    int activityId = 0;
    float origPos = 0.0f; // the bottom area's anchored y at opening
    bool m_Claiming = false;
    bool m_ListShown = false;
    bool m_CountdownOver = false;         // the season's end passed while open: the timer is stopped
    UILoopScrollViewEX* m_List = nullptr; // a component of the panel's list node; dies with the panel
    RoutineHandle TimeCoroutine = 0;
    std::vector<RoutineHandle> m_CoroutineList;
    std::vector<Platform::Tween> m_Tweens;
    std::vector<Platform::Tween> m_CoinTweens; // outlive the chain's end; stopped at close
    std::vector<Platform::SceneObjectId> m_Coins;
    std::vector<Platform::SceneObjectId> m_Gifts;
    // Where the layout puts each holder of a side's reward (by name: every row is one template's
    // copy), read from the first row bound, to which a side without its Claim goes back.
    std::map<std::string, std::pair<Platform::Vector2, Platform::Vector3>> m_RewardPlaces;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Puts the pass's panels into the presenter registry.
void RegisterMatchPassPanels();
// Hands the pass model to the event registry; before ActivityMgr::Init.
void InstallMatchPassModel();
// Developer preview: the pass model in the registry holding a record of that many keys, in
// an open season (ActivityHelper::OpenForPreview).
void PrepareMatchPassPreview(int keys, bool vip);
} // namespace Orvik
