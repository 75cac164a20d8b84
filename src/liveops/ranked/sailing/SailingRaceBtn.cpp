/*
 * Drives the sailing race button: whether it shows, its countdown, rank text, red dot, claim mark
 * and boat skin, and which panel a click opens. Init binds the view, fills it from the race model
 * and then subscribes to three events; a repeating timer runs Tick for the countdown, and the
 * event handlers refresh the rest. The model owns the race state, and the button reads it afresh
 * at each step. Timer and server answers arrive later, so their callbacks carry a weak pointer to
 * m_Alive, which Release expires. Release must run before the view goes away, and the destructor
 * calls it too.
 */
#include "liveops/ranked/sailing/SailingRaceBtn.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityEvents.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/generated/UIBinders.h"

namespace Orvik
{
using namespace HudPanels;

SailingRaceBtn::~SailingRaceBtn()
{
    Release();
}

bool SailingRaceBtn::Shown() const
{
    return m_View != nullptr && m_View->Object() != nullptr && m_View->Object()->ActiveSelf();
}

bool SailingRaceBtn::RedShown() const
{
    return m_View != nullptr && m_View->SailingRaceRed != nullptr && m_View->SailingRaceRed->Object()->ActiveSelf();
}

void SailingRaceBtn::Init(Platform::SceneObject* node)
{
    m_View = node != nullptr ? node->GetComponent<GameMain::UGUI::SailingRaceBtnPrefab>() : nullptr;
    if (m_View == nullptr) return;
    m_View->Init();
    // Runs before Subscribe so the model is looked up before an event can arrive. Subscribe
    // follows even when the lookup finds no model, which is why the handlers test for null
    // themselves.
    CheckSailingRaceBtn();
    Subscribe(true);
}

void SailingRaceBtn::Subscribe(bool on)
{
    Platform::EventComponent* events = Framework::HasEvent();
    // m_Subscribed makes repeated calls harmless: a second Subscribe(true) adds no second set of
    // handlers, and Release can run twice.
    if (events == nullptr || on == m_Subscribed) return;
    m_Subscribed = on;
    if (on)
    {
        events->Subscribe(RefreshSailingRaceBtnStateEventArgs::EventId, this,
                          &SailingRaceBtn::RefreshSailingRaceBtnState);
        events->Subscribe(OpenUISuccessEventArgs::EventId, this, &SailingRaceBtn::OpenUguiSuccess);
        events->Subscribe(ClientRefreshEventArgs::EventId, this, &SailingRaceBtn::OnClientRefresh);
    }
    else
    {
        events->Unsubscribe(RefreshSailingRaceBtnStateEventArgs::EventId, this,
                            &SailingRaceBtn::RefreshSailingRaceBtnState);
        events->Unsubscribe(OpenUISuccessEventArgs::EventId, this, &SailingRaceBtn::OpenUguiSuccess);
        events->Unsubscribe(ClientRefreshEventArgs::EventId, this, &SailingRaceBtn::OnClientRefresh);
    }
}

void SailingRaceBtn::Release()
{
    // Replacing the pointer drops the old one, so weak copies held by a pending request or timer
    // expire. The bool's value is not read; only its lifetime counts. The new pointer lets a later
    // Init start again.
    m_Alive = std::make_shared<bool>(true);
    Subscribe(false);
    if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
    m_Countdown = 0;
    m_View = nullptr;
}

void SailingRaceBtn::ShowClaimable()
{
    const SailingMatchState s = _sailingMatchModel->GetCureenState();
    const Communication::WinStreakDataRef& r = _sailingMatchModel->GetWinStreakData();
    // The prize counts as claimable only after the race, in first place and with the full streak.
    // In End at rank 1, a Score of 5 with MaxScore 5 shows the claim mark and hides the time; a
    // Score of 4 keeps the time.
    const bool claimable = (s == SailingMatchState::End || s == SailingMatchState::Finish) &&
                           _sailingMatchModel->GetRank() == 1 && r.Score == r.MaxScore;
    Show(m_View->SailingMatchTime, !claimable);
    if (m_View->SailingRaceOpenBtn != nullptr) Show(m_View->SailingRaceOpenBtn, claimable);
}

void SailingRaceBtn::CheckSailingRaceBtn()
{
    // Hidden first, so each early return below leaves the button off: no model, activity not open,
    // or state Close.
    Show(m_View, false);
    _sailingMatchModel = ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(ActivityEnum::SailingMatch);
    if (_sailingMatchModel == nullptr || !_sailingMatchModel->IsOpen()) return;
    const SailingMatchState s = _sailingMatchModel->GetCureenState();
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    // Without a settings component the cycle counts as seen, so the dot then shows only in End.
    const bool cycleUnseen =
        settings != nullptr && !settings->HasSetting(SailingMatchModel::CycleOpenKey(_sailingMatchModel->GetCycle()));
    Show(m_View->SailingRaceRed, s == SailingMatchState::End || (s == SailingMatchState::NoStart && cycleUnseen));
    if (s == SailingMatchState::Close) return;
    SetText(m_View->SailingRaceRank, std::to_string(_sailingMatchModel->GetRank()));
    ShowClaimable();
    Show(m_View, true);
    // The timer callback holds a raw this, so it checks the weak pointer before touching the
    // button.
    std::weak_ptr<bool> alive = m_Alive;
    m_Countdown = TimerMgr::CallInterval(
        [this, alive]
        {
            if (!alive.expired()) Tick();
        },
        1.0f, -1, true);
    // Fills the time at once. It has to follow Show and the timer's start: if the clocks disagree,
    // Tick hides the button only when it is shown, and stops the timer through m_Countdown.
    Tick();
    // Blanks the rank written above, since no race is joined yet and the model's rank starts at
    // -1.
    if (s == SailingMatchState::NoStart) SetText(m_View->SailingRaceRank, "");
    ShowBoatSkin();
    OnClick(m_View->Btn, [this] { SailingRaceBtnClick(); });
}

// The button's boat wears the skin of the current race level.
void SailingRaceBtn::ShowBoatSkin()
{
    const SailingLevelRow* row = _sailingMatchModel->GetCurLevelData();
    if (row == nullptr || m_View->SailingRaceSG == nullptr) return;
    Platform::SceneObject* node = m_View->SailingRaceSG->Object();
    auto* skeleton = node->GetOrAddComponent<Platform::SkeletonAnimation>();
    // A skeleton that already has data keeps it. Data and skin are both set before Initialize.
    if (skeleton->DataAsset().empty()) skeleton->SetDataAsset(BoatSkeleton);
    skeleton->SetInitialSkinName(row->Skin_name);
    skeleton->Initialize();
}

void SailingRaceBtn::Tick()
{
    if (m_View == nullptr || _sailingMatchModel == nullptr) return;
    const auto [text, state] = _sailingMatchModel->GetShowText();
    if (state == SailingMatchState::Close && Shown())
    {
        // The id is zeroed after the stop because 0 means no timer, so Release won't stop it a
        // second time.
        if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
        m_Countdown = 0;
        Show(m_View, false);
    }
    SetText(m_View->SailingMatchTimeTxt, PillText(text));
}

void SailingRaceBtn::RefreshSailingRaceBtnState(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (m_View == nullptr || _sailingMatchModel == nullptr) return;
    const SailingMatchState s = _sailingMatchModel->GetCureenState();
    if (s == SailingMatchState::Close)
    {
        Show(m_View, false);
        return;
    }
    ShowClaimable();
    // Finish falls through both branches and keeps the rank text already there.
    if (s == SailingMatchState::Start || s == SailingMatchState::End)
        SetText(m_View->SailingRaceRank, std::to_string(_sailingMatchModel->GetRank()));
    else if (s == SailingMatchState::NoStart)
        SetText(m_View->SailingRaceRank, "");
}

void SailingRaceBtn::OpenUguiSuccess(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& opened = static_cast<const OpenUISuccessEventArgs&>(e);
    // Clears the dot whichever way the panel was opened, not just by this button.
    if (m_View != nullptr &&
        (opened.uiName == UIName::SailingRacePanel || opened.uiName == UIName::SailingRacePreparePanel))
        Show(m_View->SailingRaceRed, false);
}

void SailingRaceBtn::OnClientRefresh(Platform::EventSender, const Platform::EventArgsBase&)
{
    // A hidden button ignores the refresh, so it sends no request and queues no panel.
    if (Shown()) ShowSailingRank();
}

void SailingRaceBtn::ShowSailingRank()
{
    if (m_View == nullptr || _sailingMatchModel == nullptr) return;
    const SailingMatchState s = _sailingMatchModel->GetCureenState();
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    const int cycle = ActivityHelper::GetCycleById(SailingMatchModel::RaceActivityId);
    const bool cycleUnseen = settings != nullptr && !settings->HasSetting(SailingMatchModel::CycleOpenKey(cycle));
    Show(m_View->SailingRaceRed, s == SailingMatchState::End || (s == SailingMatchState::NoStart && cycleUnseen));
    if (s == SailingMatchState::Start || s == SailingMatchState::End)
        SetText(m_View->SailingRaceRank, std::to_string(_sailingMatchModel->GetRank()));
    if (_sailingMatchModel->GetCureenState() != SailingMatchState::End) return;
    std::weak_ptr<bool> alive = m_Alive;
    SailingMatchModel* model = _sailingMatchModel;
    // The callback also runs with false when the request fails or there is no network, so a panel
    // is queued either way and told through fresh whether the data is new.
    model->WinStreakUsersGet(
        [this, alive, model](bool fresh)
        {
            UGUIComponent* ui = Framework::HasUGUI();
            // The alive test comes first: once it has expired, m_View may belong to a destroyed
            // button and must not be read.
            if (alive.expired() || ui == nullptr || m_View == nullptr) return;
            // Decided when the answer arrives, by comparing the label Tick last wrote with
            // EndedText(). The two texts must stay identical, or an ended race opens the race
            // panel instead.
            const bool finished =
                m_View->SailingMatchTimeTxt != nullptr && m_View->SailingMatchTimeTxt->Text() == EndedText();
            if (finished)
                ui->OpenQueuePanel(
                    UIName::SailingRacePreparePanel, UIConfig::UILayer::Panel,
                    [model] {
                        model->Track("OpenEnd", {{"g_sailingmatch_open", 2}});
                    },
                    fresh, false, 1);
            else
                ui->OpenQueuePanel(
                    UIName::SailingRacePanel, UIConfig::UILayer::Panel,
                    [model] {
                        model->Track("openMain", {{"g_sailingmatch_open", 2}});
                    },
                    fresh, false, 1);
        });
}

void SailingRaceBtn::SailingRaceBtnClick()
{
    if (_sailingMatchModel == nullptr) return;
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    const SailingMatchState s = _sailingMatchModel->GetCureenState();
    const Communication::WinStreakDataRef& r = _sailingMatchModel->GetWinStreakData();
    SailingMatchModel* model = _sailingMatchModel;
    std::weak_ptr<bool> alive = m_Alive;
    // These cases need no fresh line-up, so the panel opens without a request. Finish with a Score
    // of 3 out of 5 lands here; 5 out of 5 goes on to the race panel below.
    if (s == SailingMatchState::NoStart || (s == SailingMatchState::Finish && r.Score != r.MaxScore))
    {
        ui->OpenUI(UIName::SailingRacePreparePanel, UIConfig::UILayer::Panel,
                   [model, s] {
                       model->Track(s == SailingMatchState::NoStart ? "openIntroduce" : "openEnd",
                                    {{"g_sailingmatch_open", 1}});
                   });
        Show(m_View->SailingRaceRed, false);
        return;
    }
    Show(m_View->SailingRaceRed, false);
    model->WinStreakUsersGet(
        [alive, model](bool fresh)
        {
            // An answer that comes after Release opens nothing. Otherwise the panel opens even
            // when fresh is false.
            if (alive.expired()) return;
            if (UGUIComponent* open = Framework::HasUGUI())
                open->OpenUI(
                    UIName::SailingRacePanel, UIConfig::UILayer::Panel,
                    [model] {
                        model->Track("openMain", {{"g_sailingmatch_open", 1}});
                    },
                    fresh);
        });
}
} // namespace Orvik
