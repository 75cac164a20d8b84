#pragma once
// The town main screen: counters (coins, lives with their countdown, task coins), the Play
// chain, the task, club and settings buttons with their red dots, the slide out and in that
// covering panels ask for, the two columns of hosted buttons and the sign-in reward fly-in.
// Every button acts only while the click lock is open: closed at set-up, open a second later.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudRules.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::GameMain::UGUI
{
class TownMainUI;
}

namespace Platform
{
class TextLabel;
class SceneObject;
} // namespace Platform

namespace Orvik::Hud
{
class TownHostedButton;

class TownMainUIPresenter final : public PresenterBase
{
public:
    static inline bool isCanClick = false; // shared by every instance; set-up resets it
    // Open data of the screen opened again after a language change: it slides in as after a
    // cutscene, but no task panel follows.
    struct AfterLanguageChange
    {
    };

    TownMainUIPresenter();
    ~TownMainUIPresenter() override;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // Other panels slide the screen out and back; the action runs when the slide ends.
    void HideTownMainUI(std::function<void()> action = {});
    void ShowTownMainUI(std::function<void()> action = {});
    void CheckBtnPlay();
    Platform::Vector3 GetFullLevelPos() const;

    // Button actions (bound once, also called by tests and scripts).
    void BtnPlay();
    void BtnTask();
    void BalanceBtnClick();
    void GoldBtnClick();
    void TaskGoldBtnClick();
    void SettingBtnClick();
    void OnClubBtnClick();

    // Team and live-event features call these on the open screen.
    void SetClubState(bool inTeam, bool redDot, const std::string& icon);
    void RefreshClubState();
    void SetActiveBtnPos();
    void PlayAnimator();
    // The task button's looping red-dot effect (claimable chapter reward), from the effect pool.
    void CreateRedPointEffect();
    Platform::SceneObject* RedPointEffect() const;

    bool IsShown() const { return haveShowMainUI; }
    bool LivesCountdownRunning() const { return BanlanceCoroutine != 0; }
    GameMain::UGUI::TownMainUI* View() const { return uiView; }
    // Lives text and countdown as they are now (for tests and the screenshot).
    // False once the countdown has ended; then, when asked to, stops it and asks the lives
    // model again (its event rebuilds the display).
    bool TickLivesCountdown(bool askWhenEnded);

private:
    void SlideBottom(bool show);
    void ShowSideButtons(bool show);
    void InitUI();
    void InitClick();
    // Closes or opens the click lock (isCanClick) and shows it on the screen's buttons.
    void SetClickLock(bool locked);
    void InitRed();
    void CheckTeamOpen();
    void InitSensitive();
    void FillTownScreenHooks();
    void PlaceTopBar();
    void DestroyRedPointEffect();
    void TaskPanelPop();
    void WriteGold(int64_t n);
    void WriteTaskCoin(int64_t n);
    void RefreshDoubleState();
    void OnRefreshDoubleState(Platform::EventSender, const Platform::EventArgsBase&);
    void StopLives();
    void StopDouble();
    void OpenPanel(UIName name, bool animate, std::any data);

    void ChangeEnergyHandle(Platform::EventSender, const Platform::EventArgsBase& e);
    void RefreshUI(Platform::EventSender, const Platform::EventArgsBase& e);
    void RefreshCanGetGift(Platform::EventSender, const Platform::EventArgsBase& e);
    void RefreshFinishEventGift(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& e);
    void RefreshLevel(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnPlayTownAnim(Platform::EventSender, const Platform::EventArgsBase& e);
    void SignPlayAnimator(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnResetActivityBtn(Platform::EventSender, const Platform::EventArgsBase& e);
    void OpenUguiSuccess(Platform::EventSender, const Platform::EventArgsBase& e);

    void SignDispatch(Platform::Vector3 pos);
    void EndSignFly();

    GameMain::UGUI::TownMainUI* uiView = nullptr;
    bool haveShowMainUI = true;
    std::optional<float> m_BottomRestY; // the bottom bar's laid-out height, read as it first slides away
    bool isFirst = false;
    bool BalanceIsAdd = false;
    int64_t BalanceTimeMs = 0;
    int64_t BalanceStartTimeMs = 0;
    RoutineHandle BanlanceCoroutine = 0;
    int64_t DoubleTimeMs = 0;
    int64_t DoubleStartTimeMs = 0;
    RoutineHandle DoubleTimeCoroutine = 0;
    RoutineHandle m_LockTimer = 0;
    bool m_TaskPanelAfterDrama = false;
    bool m_AfterLanguageChange = false;
    int m_SignFlying = 0; // landings the sign-in fly-in still waits for
    std::vector<std::pair<std::string, std::unique_ptr<TownHostedButton>>> m_Hosted;
    Platform::Lifetime m_Lifetime;
    Platform::SceneObjectId m_RedPointEffect; // the looping task red-dot effect, when shown
    bool m_RedPointLoading = false;
};

// Text helpers shared with the fly-in panel.
void WriteCounter(Platform::TextLabel* label, const CounterText& text);
// Ends the pop-up queue's animation state that the sign-in fly-in set.
void ReleasePopQueue();
} // namespace Orvik::Hud
