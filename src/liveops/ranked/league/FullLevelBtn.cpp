/*
 * Shows the town's league button as the league model's state asks. CheckFullLevelBtn, run from
 * Init and when the town screen opens, keeps the button hidden before the intro, starts its faces
 * and a one-second timer, or gives the slot back to the town. Each tick re-reads the state into
 * the shown flags, and Draw carries those flags to the scene. After the intro PlayFullLevelBtnAnim
 * bounces the button, and re-checks leave it alone until that bounce ends. Release undoes the
 * timer, the bounce and the event subscription.
 */
#include "liveops/ranked/league/FullLevelBtn.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/RichText.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
using namespace HudPanels;
using FullLevel::FullLevelModel;
using LevelType = FullLevelModel::LevelType;

namespace
{
// The button whose Init ran last, not owned here. Release clears it just when it still points to
// the button being released, so an old button going away late doesn't unset its successor.
FullLevelBtn* g_Current = nullptr;

FullLevelModel& Model()
{
    return FullLevelModel::Instance();
}

// Null without a UI component, so callers test the result before using it.
Hud::TownMainUIPresenter* Town()
{
    UGUIComponent* ui = Framework::HasUGUI();
    return ui ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
}
} // namespace

FullLevelBtn* FullLevelBtn::Current()
{
    return g_Current;
}

// Release can run twice, once by the owner and once here: each of its steps checks that there is
// something left to undo.
FullLevelBtn::~FullLevelBtn()
{
    Release();
}

void FullLevelBtn::Init(Platform::SceneObject* node)
{
    m_Node = node;
    g_Current = this;
    StopTimer();
    // The flag is set once an event component was really there, so an Init that came too early
    // subscribes on the next call, and a repeated Init doesn't subscribe twice.
    if (!m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Subscribe(OpenUISuccessEventArgs::EventId, this, &FullLevelBtn::OnOpenUI);
            m_Subscribed = true;
        }
    if (node != nullptr)
        if (auto* prefab = node->GetComponent<GameMain::UGUI::FullLevelBtnPrefab>())
            OnClick(prefab->FullLevelRewardBtn, [this] { ClaimClick(); });
    CheckFullLevelBtn();
}

void FullLevelBtn::OnOpenUI(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The id is checked before the cast, since the cast itself checks nothing.
    if (e.Id() != OpenUISuccessEventArgs::EventId) return;
    if (static_cast<const OpenUISuccessEventArgs&>(e).uiName == UIName::TownMainUI) CheckFullLevelBtn();
}

void FullLevelBtn::CheckFullLevelBtn()
{
    switch (Model().CurrentState())
    {
    case LevelType::Open:
    case LevelType::Gaming:
    case LevelType::Reward:
        // AlreadyPlayStartAnim answers true for Gaming and Reward even with no stored mark, so in
        // practice this branch holds back the Open state.
        if (!Model().AlreadyPlayStartAnim())
        {
            // The intro is still to come: it shows the button when it lands.
            StopTimer();
            m_Shown = false;
            Draw();
            SetAnimator(true);
        }
        else if (!m_Bounce.IsValid()) // a landing bounce starts the time face when it ends
        {
            CheckFullLevelOpen();
            SetAnimator(false);
            ShowEffect(false);
        }
        return;
    case LevelType::None:
    case LevelType::Finish:
        RestoreBtn();
        return;
    }
}

// The town is asked to redraw its Play faces just when this button was standing in their place, so
// repeated checks in None or Finish don't disturb the town.
void FullLevelBtn::RestoreBtn()
{
    StopTimer();
    const bool wasShown = m_Shown;
    m_Shown = m_TimeShown = m_ClaimShown = false;
    Draw();
    // The town's own Play faces come back in place of the league button.
    if (wasShown)
        if (Hud::TownMainUIPresenter* town = Town()) town->CheckBtnPlay();
}

void FullLevelBtn::PlayFullLevelBtnAnim()
{
    m_Shown = true;
    Draw(); // shown, the Play faces hidden
    SetAnimator(false);
    Platform::Engine* engine = Platform::Engine::Current();
    // With no engine or node there is nothing to animate, so the time face starts at once instead
    // of waiting for a completion that would not come.
    if (engine == nullptr || m_Node == nullptr)
    {
        CheckFullLevelOpen();
        return;
    }
    // Two sequences would otherwise scale the same node at once.
    if (m_Bounce.IsValid()) m_Bounce.Kill();
    Platform::TweenManager& tweens = engine->Tweens();
    m_Bounce = tweens.Sequence();
    for (const Platform::Vector3 step : {Platform::Vector3{0.95f, 0.85f, 1}, Platform::Vector3{0.9f, 1.05f, 1},
                                         Platform::Vector3{0.95f, 0.85f, 1}, Platform::Vector3{1, 1, 1}})
        m_Bounce.Append(tweens.Scale(m_Node, step, 0.2f).SetEase(Platform::Ease::Linear));
    m_Bounce.OnComplete(
        [this]
        {
            // Cleared first because CheckFullLevelBtn skips its refresh while this handle is
            // valid.
            m_Bounce = {};
            CheckFullLevelOpen();
            SetAnimator(true);
        });
    m_Bounce.SetTarget(m_Node->Id());
    // The landing sparkle under the effect holder, just below the town screen.
    if (auto* prefab = m_Node->GetComponent<GameMain::UGUI::FullLevelBtnPrefab>(); prefab && prefab->FullLevelBtnEffect)
    {
        ShowEffect(true);
        m_Help.CreateUIEffect(prefab->FullLevelBtnEffect->Object(),
                              "FullLevel/Effect_FullLevel_Button/Effect_FullLevel_Button", {}, -1, 100);
    }
}

// Five steps, 0.9 s in all, ending at scale 1. The sequence isn't kept in m_Bounce, so Bouncing
// stays false and CheckFullLevelBtn isn't held back by it.
void FullLevelBtn::PlayCupBounce()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || m_Node == nullptr) return;
    Platform::TweenManager& tweens = engine->Tweens();
    Platform::Tween bounce = tweens.Sequence();
    const std::pair<float, float> steps[] = {
        {0.85f, 0.06f}, {1.1f, 0.12f}, {0.9f, 0.18f}, {1.05f, 0.24f}, {1.0f, 0.3f}};
    for (const auto& [scale, seconds] : steps)
        bounce.Append(tweens.Scale(m_Node, scale, seconds));
    bounce.SetTarget(m_Node->Id());
}

void FullLevelBtn::SetAnimator(bool enabled)
{
    if (m_Node == nullptr) return;
    auto* animator = m_Node->GetOrAddComponent<Platform::Animator>();
    if (animator == nullptr) return;
    // Set just when it differs from the one in place, so repeated calls do no more than switch the
    // animator on or off.
    if (animator->Controller() != AnimatorController) animator->SetController(AnimatorController);
    animator->SetEnabled(enabled);
}

void FullLevelBtn::ShowEffect(bool shown)
{
    if (m_Node == nullptr) return;
    if (auto* prefab = m_Node->GetComponent<GameMain::UGUI::FullLevelBtnPrefab>())
        Show(prefab->FullLevelBtnEffect, shown);
}

// SetFullLevelTime is called directly first, so the face has its text before the first tick a
// second later. In Finish there is nothing left to count and no timer is started.
void FullLevelBtn::CheckFullLevelOpen()
{
    RefreshFullLevelState();
    StopTimer(); // one timer: a re-check replaces it
    SetFullLevelTime();
    if (Model().CurrentState() != LevelType::Finish)
        m_Timer = TimerMgr::CallInterval([this] { SetFullLevelTime(); }, 1.0f, 0, true);
}

// Turns the state into the three flags. The time and the claim face exclude each other, and Open
// shows the button with neither of them.
void FullLevelBtn::RefreshFullLevelState()
{
    switch (Model().CurrentState())
    {
    case LevelType::Open:
        m_Shown = Model().AlreadyPlayStartAnim();
        m_TimeShown = m_ClaimShown = false;
        break;
    case LevelType::Gaming:
        m_Shown = m_TimeShown = true;
        m_ClaimShown = false;
        break;
    case LevelType::Reward:
        m_Shown = m_ClaimShown = true;
        m_TimeShown = false;
        break;
    case LevelType::None:
    case LevelType::Finish:
        m_Shown = m_TimeShown = m_ClaimShown = false;
        break;
    }
    Draw();
}

void FullLevelBtn::SetFullLevelTime()
{
    // While the round runs, the text is the time left; after that it is the ended text. In Reward
    // the timer keeps going, so a tick notices when the state turns to Finish, hides the button
    // and stops the timer.
    const std::string text = FullLevelShowText();
    if (!Model().IsFinish())
    {
        RefreshFullLevelState();
        m_TimeText = PillText(text);
    }
    else
    {
        m_TimeText = EndedText();
        RefreshFullLevelState();
        if (Model().CurrentState() == LevelType::Finish) StopTimer();
    }
    // Drawn once more because RefreshFullLevelState may have drawn before m_TimeText got its new
    // value.
    Draw();
}

void FullLevelBtn::ClaimClick()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::FullLevelPanel, UIConfig::UILayer::Panel, {}, {}, true);
}

// 0 stands for no timer, so this may be called at any time.
void FullLevelBtn::StopTimer()
{
    if (m_Timer != 0) TimerMgr::Stop(m_Timer);
    m_Timer = 0;
}

// Hides the town's Play faces while the button is shown but doesn't bring them back: that is
// RestoreBtn's part, through the town.
void FullLevelBtn::Draw()
{
    if (m_Node == nullptr) return;
    m_Node->SetActive(m_Shown);
    // The league button stands in place of the town's Play faces.
    if (m_Shown)
        if (Hud::TownMainUIPresenter* town = Town())
            if (GameMain::UGUI::TownMainUI* view = town->View())
                for (Platform::SpriteRenderer* face : {view->Green, view->Red, view->Purple})
                    Show(face, false);
    auto* prefab = m_Node->GetComponent<GameMain::UGUI::FullLevelBtnPrefab>();
    if (prefab == nullptr) return;
    Show(prefab->FullLevelTimeBg, m_TimeShown);
    SetText(prefab->FullLevelTimeTxt, m_TimeText);
    // Over a pill (the countdown or the claim) the title takes the top row across the button, on
    // one line at its own size, the cup and the pill side by side under it; with neither, the
    // title fills the space beside a larger cup, centred, on two lines if it must.
    struct Face
    {
        Platform::Vector2 titleAt, titleSize, cupAt, cupSize;
        bool titleWraps;
    };
    static constexpr Face OverPill{{0, 27}, {196, 30}, {-68, -16}, {50, 50}, false};
    static constexpr Face Alone{{36, 0}, {132, 84}, {-70, 2}, {64, 64}, true};
    // For example Gaming sets m_TimeShown and takes OverPill, a 50 by 50 cup under the title; Open
    // after the intro has neither flag and takes Alone, a 64 by 64 cup beside it.
    const Face& face = m_TimeShown || m_ClaimShown ? OverPill : Alone;
    auto place = [](auto* part, Platform::Vector2 at, Platform::Vector2 size)
    {
        if (part == nullptr) return;
        if (auto* rect = part->Object()->template GetComponent<Platform::RectTransform>())
        {
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta(size);
        }
    };
    place(prefab->FullLevelBtnText, face.titleAt, face.titleSize);
    place(prefab->FullLevelIcon, face.cupAt, face.cupSize);
    if (prefab->FullLevelBtnText != nullptr)
        if (auto* rich = prefab->FullLevelBtnText->Object()->GetComponent<Platform::RichText>())
            rich->SetEnableWordWrapping(face.titleWraps);
    Show(prefab->FullLevelRewardBtn, m_ClaimShown);
    SetText(prefab->FullLevelRewardText, EndedText());
}

void FullLevelBtn::Release()
{
    StopTimer();
    // The bounce's completion uses this button, so it must not outlive it.
    if (m_Bounce.IsValid()) m_Bounce.Kill();
    m_Bounce = {};
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Unsubscribe(OpenUISuccessEventArgs::EventId, this, &FullLevelBtn::OnOpenUI);
    m_Subscribed = false;
    if (g_Current == this) g_Current = nullptr;
}

// Hands over a factory: a button is made when that factory is called, not here.
void RegisterFullLevelBtn()
{
    Hud::TownHostedButtons::Register("FullLevelBtn", [] { return std::make_unique<FullLevelBtn>(); });
}
} // namespace Orvik
