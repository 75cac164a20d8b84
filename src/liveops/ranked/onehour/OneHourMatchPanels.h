#pragma once
// The one-hour match's screens: the start panel, the lives pop-up that hands over the timed
// lives for the rest of the match, the ranking panel with its claim bar, and the rules panel.
// A late answer after a panel closed finds no panel (a lifetime token); the model still takes
// it, so a match started or claimed on the server is never lost on the device.

#include "hud/town/TownHudHooks.h"
#include "net/protocol/records/ItemRefs.h"
#include "net/protocol/records/RankRefs.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class OneHourMatchStart;
class OneHourMatchHeart;
class OneHourMatchPanel;
class OneHourMatchRule;
class OneHourMatchBtnPrefab;
class OneHourMatchItemPrefab;
} // namespace GameMain::UGUI
class OneHourMatchModel;
class UILoopScrollView;

class OneHourMatchStartPresenter final : public PresenterBase
{
public:
    static constexpr float StartWaitSeconds = 10.0f;
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void StartBtnClick();
    void StartTimedOut();
    bool Starting() const { return m_Starting; }

private:
    GameMain::UGUI::OneHourMatchStart* uiView = nullptr;
    OneHourMatchModel* _oneHourMatchModel = nullptr;
    bool m_Starting = false;
    uint64_t m_Wait = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class OneHourMatchHeartPresenter final : public PresenterBase
{
public:
    static constexpr const char* _patticalUrl = "Effect_TurnPlate_Slider/Effect_TurnPlate_Slider";
    static constexpr const char* _tailing = "Effect_shouji_common/Effect_shouji_common";
    static constexpr float Title2Delay = 0.6f;   // seconds after opening
    static constexpr float ParticleDelay = 0.9f; // seconds after opening
    static constexpr float FadeSeconds = 0.2f;   // each of the three fades
    static constexpr float FlySeconds = 0.8f;    // the lives icon to the town's lives
    static constexpr float FlyScale = 0.4f;
    static constexpr int SparkleSize = 50;          // percent of the effect's own size: round the icon
    static constexpr float LandedBurstScale = 0.2f; // round the icon landed at FlyScale
    static constexpr int CloseFrames = 10;          // after the landing

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override;
    void OnClose() override;
    // The tap: the texts fade, the lives icon flies to the town's lives, and on landing the
    // lives buff is granted for the rest of the match; the pop-up then closes.
    void PlayGetGiftAnim();
    // The seconds the pop-up shows and grants: what is left of the match.
    int GrantSeconds() const;
    bool Granted() const { return m_Granted; }
    const Platform::Vector3& BalanceBtnPosition() const { return _balanceBtnPosition; }
    // Effects made under the pop-up (the sparkle and the landing burst).
    const std::vector<Platform::SceneObjectId>& Effects() const { return m_Effects; }

private:
    void Landed();
    void Grant();
    int RootOrder() const;

    GameMain::UGUI::OneHourMatchHeart* uiView = nullptr;
    OneHourMatchModel* _oneHourMatchModel = nullptr;
    Communication::RewardRef rewardRef;
    Platform::Vector3 _balanceBtnPosition{0, 0, 0};
    std::vector<Platform::SceneObjectId> m_Effects;
    Platform::Tween m_Gift;
    bool m_Tapped = false;
    bool m_Granted = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class OneHourMatchPanelPresenter final : public PresenterBase
{
public:
    static constexpr float LoadWaitSeconds = 10.0f;
    static constexpr float ClaimWaitSeconds = 5.5f;
    static constexpr float RowSlideSeconds = 0.1f; // row n slides in over n times this
    static constexpr float TipDelaySeconds = 0.2f;
    static constexpr float TipSeconds = 3.0f;
    static constexpr float ScrollTopSeconds = 0.5f;
    static constexpr float RewardDelaySeconds = 0.2f;
    static constexpr float NameWidth = 160.0f; // of the name-style widget on a row
    enum class UiType : int32_t
    {
        Normal = 0,
        Select = 1, // the player's row
    };

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override;
    void MaskClick(Platform::SceneObject*) override {}
    void OnClose() override;
    void ClickBtnClick();
    void InfoBtnClick();
    // The rows on the list (sorted), and whether the claim bar is up.
    const std::vector<Communication::OneHourDataRef>& Rows() const { return _cacheRankList; }
    bool BottomShown() const;
    bool Loaded() const { return m_Loaded; }
    // The recycling list (null before the rows arrived).
    UILoopScrollView* List() const { return m_List; }
    bool TipClosePending() const { return _timeOut != 0; }

private:
    void Loaded(bool fresh);
    void InitBottom();
    void FitFrame();
    void RefreshText();
    void InitLoopScroll();
    void LoopScroll(Platform::SceneObject* cell, int n);
    void PlayItemAnim(Platform::SceneObject* cell, int n, bool play);
    void ShowBox(Platform::SceneObject* cell, int n, bool init);
    void ShowNameStyle(GameMain::UGUI::OneHourMatchItemPrefab& item, const Communication::OneHourDataRef& row,
                       bool mine, const Platform::Color& color);
    void ShowTip(Platform::SceneObject* cell);
    void OpenTip();
    void CloseUI(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ShowClaimedReward(bool panelOpen);

    GameMain::UGUI::OneHourMatchPanel* uiView = nullptr;
    OneHourMatchModel* _activity = nullptr;
    std::vector<Communication::OneHourDataRef> _cacheRankList;
    UILoopScrollView* m_List = nullptr; // on the LoopScroll node; lives with the panel
    bool _initAnim = false;
    float _changeHeight = 0.0f; // the list's bottom offset before the claim bar moved it
    bool m_BottomMoved = false;
    float m_RoomHeight = 0.0f; // the frame's height as the screen gives it, before it fits its rows
    bool m_Loaded = false;
    bool m_Claiming = false;
    uint64_t m_LoadWait = 0;
    uint64_t m_ClaimWait = 0;
    uint64_t _timeOut = 0; // the reward tip's pending close
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class OneHourMatchRulePresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

private:
    GameMain::UGUI::OneHourMatchRule* uiView = nullptr;
};

// The button in the town's left column: countdown, rank and red point.
class OneHourMatchBtn final : public Hud::TownHostedButton
{
public:
    ~OneHourMatchBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;
    void checkOneHourMatchOpen();
    void ShowRank();
    void IsShowOneHourMatchRed();
    void OneHourMatchBtnClick();
    void Tick();
    bool Shown() const;
    // The button of the open town screen, for the panels that refresh it when they close.
    static OneHourMatchBtn* Current();

private:
    GameMain::UGUI::OneHourMatchBtnPrefab* m_View = nullptr;
    OneHourMatchModel* _model = nullptr;
    uint64_t m_Countdown = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The match model in the event registry, its pop-up check, its panels, its button, and its
// part of the on-device "syncActivityData".
void InstallOneHourMatch();
// The panel preview: the match's row open (ActivityHelper::OpenForPreview); once `begun`, a
// group with these scores (the player first), the match running with forty minutes left.
void PrepareOneHourMatchPreview(const std::vector<int>& scores, bool begun = true);
} // namespace Orvik
