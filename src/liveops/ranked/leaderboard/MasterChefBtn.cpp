/*
 * Keeps a town button's time, rank and red point in step with the leaderboard model. Init wires
 * the tap and runs CheckMasterChef, which hides the node while the event is closed, or else
 * subscribes, starts the countdown and draws. From then on the one-second tick, the two events and
 * the tap change m_Time, m_Rank or m_Red and redraw; Draw is where the prefab is written. Release
 * ends the timer and the subscriptions, which hold a pointer to this object.
 */
#include "liveops/ranked/leaderboard/MasterChefBtn.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/leaderboard/MasterChefEvents.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/util/UIUtils.h"

namespace Orvik
{
using namespace HudPanels;

namespace
{
MasterChefModel* Model()
{
    return ActivityMgr::Instance().GetActivityModelByType<MasterChefModel>(ActivityEnum::MasterChef);
}

void Track(const nlohmann::json& properties)
{
    try
    {
        AnalyticsProperties p = properties;
        Analytics::Track("g_leaderboard", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

int TopLevel()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().TopLevel : 0;
}
} // namespace

MasterChefBtn::~MasterChefBtn()
{
    Release();
}

void MasterChefBtn::Init(Platform::SceneObject* node)
{
    m_Node = node;
    if (node == nullptr) return;
    // The face's own button when the template has one; the node itself otherwise.
    auto* prefab = node->GetComponent<GameMain::UGUI::MasterChefBtnPrefab>();
    Platform::Button* button =
        prefab && prefab->MasterChef ? prefab->MasterChef : node->GetOrAddComponent<Platform::Button>();
    // A repeated Init on the same node would otherwise leave two Click listeners, and one tap
    // would run Click twice.
    button->RemoveAllListeners();
    button->AddListener([this] { Click(); });
    CheckMasterChef();
}

void MasterChefBtn::CheckMasterChef()
{
    MasterChefModel* m = Model();
    if (m == nullptr || !m->IsOpen())
    {
        // A button that goes while shown lets the town re-lay its columns.
        if (m_Node && m_Node->ActiveSelf())
        {
            m_Node->SetActive(false);
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(nullptr, ResetActivityBtnEventArgs::Create());
        }
        return;
    }
    // The flag is set only when an event component was there, so a later check tries again, and
    // repeated checks do not subscribe twice.
    if (!m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Subscribe(RefreshMasterChefRankEventArgs::EventId, this, &MasterChefBtn::RefreshMasterChefRank);
            events->Subscribe(ResetMasterTimeEventArgs::EventId, this, &MasterChefBtn::ResetMasterTimeHandle);
            m_Subscribed = true;
        }
    if (m_Node) m_Node->SetActive(true);
    const int id = m->GetId();
    // MarkRuleMet answers true once per activity, so the red point greets the first check and a
    // later check clears it.
    m_Red = m->MarkRuleMet(id);
    if (m->MasterChefHasFinished())
    {
        m_Time = EndedText();
        m_Rank = "50";
        StopCountdown();
    }
    else
    {
        // Runs a first tick at once, which may raise m_Red when the time is up, so it comes after
        // the MarkRuleMet result it may have to replace.
        StartCountdown();
        // GetPlayerRank may grow the bots and send the board; below the threshold it is not called
        // and a dash stands in for the rank.
        m_Rank = MasterChefModel::PastThreshold(TopLevel()) ? std::to_string(m->GetPlayerRank()) : "—";
    }
    Draw();
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, ResetActivityBtnEventArgs::Create());
}

void MasterChefBtn::StartCountdown()
{
    StopCountdown(); // one countdown: a restart replaces it
    SetMasterChefTime();
    m_Countdown = TimerMgr::CallInterval([this] { SetMasterChefTime(); }, 1.0f, 0, true);
}

void MasterChefBtn::StopCountdown()
{
    if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
    m_Countdown = 0;
}

void MasterChefBtn::SetMasterChefTime()
{
    MasterChefModel* m = Model();
    const int id = m ? m->GetId() : 0;
    if (id == 0) return;
    bool finished = m->IsMainFlagSet(id);
    if (!finished)
    {
        // Whole seconds, cut down: 61,900 ms left gives 61, and 999 ms gives 0, which already
        // counts as ended.
        const int64_t s = (ActivityHelper::GetEndTime(id, false) - WallClock::UnixMillisecondsNow()) / 1000;
        if (s > 0)
        {
            m_Time = UIUtils::CountdownRule(s);
            return Draw();
        }
        // The saved flag ends the season for the model too: SetCurData stops counting, and later
        // ticks skip the clock until ResetMasterTimeHandle clears it.
        m->SetMainFlag(id, true);
        finished = true;
    }
    m_Time = EndedText();
    m_Red = MasterChefModel::PastThreshold(TopLevel()); // the result waits to be claimed
    Draw();
}

void MasterChefBtn::Draw()
{
    // Built before the null checks, so Text() stays current without a node or prefab.
    m_Text = m_Time + "  #" + m_Rank;
    if (m_Node == nullptr) return;
    auto* prefab = m_Node->GetComponent<GameMain::UGUI::MasterChefBtnPrefab>();
    if (prefab == nullptr) return;
    SetText(prefab->RankTitle, Localized("Event_Notice_0004_3"));
    SetText(prefab->MasterChefNum, m_Rank);
    SetText(prefab->MasterChefTime, m_Time);
    Show(prefab->MasterChefPoint, m_Red);
}

void MasterChefBtn::Click()
{
    MasterChefModel* m = Model();
    UGUIComponent* ui = Framework::HasUGUI();
    if (m == nullptr || ui == nullptr) return;
    // Read once at the tap and captured by value, so the panel and its analytics event report the
    // same rank even if the bots grow meanwhile.
    const int rank = m->GetPlayerRank();
    if (MasterChefModel::PastThreshold(TopLevel()))
    {
        const int top = m->GetPlayerCollectPlane();
        ui->OpenUI(
            UIName::MasterChefMain, UIConfig::UILayer::Panel,
            [rank, top] {
                Track({{"g_action", "openLeaderboard"},
                       {"g_leader_open", 1},
                       {"g_leader_ranking", rank},
                       {"g_leader_top", top}});
            },
            rank, true);
    }
    else if (!m->MasterChefHasFinished())
        ui->OpenUI(
            UIName::MasterChefRule, UIConfig::UILayer::Panel,
            [] {
                Track({{"g_action", "openRule"}, {"g_leader_open", 1}});
            },
            {}, true);
    // Cleared also when the season is finished below the threshold and no panel opens.
    m_Red = false;
    Draw();
}

void MasterChefBtn::RefreshMasterChefRank(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != RefreshMasterChefRankEventArgs::EventId) return;
    m_Rank = std::to_string(static_cast<const RefreshMasterChefRankEventArgs&>(e).Rank);
    Draw();
}

void MasterChefBtn::ResetMasterTimeHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != ResetMasterTimeEventArgs::EventId) return;
    const int id = static_cast<const ResetMasterTimeEventArgs&>(e).ActivityId;
    if (MasterChefModel* m = Model())
    {
        // The flag must go before StartCountdown, whose first tick would otherwise read the new
        // season as ended; the model's end timer is then set for the new end time.
        m->SetMainFlag(id, false);
        m->SetMasterChefTimer();
    }
    m_Red = false;
    StartCountdown();
}

void MasterChefBtn::Release()
{
    StopCountdown();
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(RefreshMasterChefRankEventArgs::EventId, this, &MasterChefBtn::RefreshMasterChefRank);
            events->Unsubscribe(ResetMasterTimeEventArgs::EventId, this, &MasterChefBtn::ResetMasterTimeHandle);
        }
    m_Subscribed = false;
}

void RegisterMasterChefBtn()
{
    Hud::TownHostedButtons::Register("MasterChefBtn", [] { return std::make_unique<MasterChefBtn>(); });
}
} // namespace Orvik
