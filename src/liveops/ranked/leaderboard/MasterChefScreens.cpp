#include "liveops/ranked/leaderboard/MasterChefScreens.h"

#include "config/ErrorCodeDesc.h"
#include "frame/analytics/Analytics.h"
#include "frame/time/WallClock.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;

namespace
{
MasterChefModel* Registered()
{
    return ActivityMgr::Instance().GetActivityModelByType<MasterChefModel>(ActivityEnum::MasterChef);
}

int64_t SecondsLeft(int id)
{
    return (ActivityHelper::GetEndTime(id, false) - WallClock::UnixMillisecondsNow()) / 1000;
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
} // namespace

std::string GetFirstTenCharacters(const std::string& name)
{
    // Characters, not bytes: a UTF-8 sequence counts once.
    size_t chars = 0, cut = name.size();
    for (size_t i = 0; i < name.size(); ++i)
    {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (chars == 8) cut = i;
        ++chars;
    }
    return chars < 9 ? name : name.substr(0, cut) + "...";
}

// ---- main panel

void MasterChefMainPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MasterChefMain*>(view);
}

void MasterChefMainPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (const int* rank = std::any_cast<int>(&data)) m_Rank = *rank;
    PlaySound(OpenSound);
    canClickClaim = true;
    _masterChefModel = Registered();
    _activityId = _masterChefModel ? _masterChefModel->GetId() : 0;
    if (_masterChefModel) MasterChefRobot = _masterChefModel->GetMasterChefRobots();
    _isFinished = _masterChefModel && _masterChefModel->IsMainFlagSet(_activityId);
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->InfoBtn, [this] { OpenRule(); });
        OnClick(uiView->ClaimBtn, [this] { ClaimReward(); });
        OnClick(uiView->ContinueBtn, [this] { Continue(); });
    }
    InitUI();
}

std::string MasterChefMainPresenter::RowsText() const
{
    std::string out;
    const int64_t own = Ranked::OwnPlayerId();
    // The list shows ranks 4 to 25 and the player's own row wherever it stands.
    constexpr size_t Listed = 25;
    for (size_t i = 3; i < MasterChefRobot.size(); ++i)
    {
        if (i >= Listed && MasterChefRobot[i].Uid != own) continue;
        const Communication::LeaderboardUserRef& r = MasterChefRobot[i];
        const int rank = static_cast<int>(i + 1);
        out += fmt::format("{0}{1}. {2}  {3}{4}\n", r.Uid == own ? "> " : "", rank,
                           GetFirstTenCharacters(r.Name.value_or("")), r.Score, rank <= 10 ? "  [gift]" : "");
    }
    return out;
}

void MasterChefMainPresenter::InitUI()
{
    if (uiView == nullptr) return;
    SetText(uiView->Title, Localized("Event_Notice_0004_1"));
    Platform::TextLabel* names[] = {uiView->name1, uiView->name2, uiView->name3};
    Platform::TextLabel* collects[] = {uiView->collect1, uiView->collect2, uiView->collect3};
    Platform::SpriteRenderer* frames[] = {uiView->xz1, uiView->xz2, uiView->xz3};
    for (size_t i = 0; i < 3; ++i)
    {
        const bool has = i < MasterChefRobot.size();
        SetText(names[i], has ? GetFirstTenCharacters(MasterChefRobot[i].Name.value_or("")) : std::string());
        SetText(collects[i], has ? std::to_string(MasterChefRobot[i].Score) : std::string());
        Show(frames[i], static_cast<int>(i + 1) == m_Rank);
    }
    SetText(uiView->Rows, RowsText());
    // The pinned own row: from rank 10 on; its score is the board row of the rank.
    const bool pinned = m_Rank > 9;
    Show(uiView->OwnRow, pinned);
    if (pinned)
    {
        const size_t at = static_cast<size_t>(m_Rank - 1);
        const int score = at < MasterChefRobot.size() ? MasterChefRobot[at].Score
                          : MasterChefRobot.empty()   ? 0
                                                      : MasterChefRobot.back().Score;
        SetText(uiView->OwnRow, fmt::format("{0}. {1}", m_Rank, score));
    }
    if (!m_Counting && UIHelp)
    {
        m_Counting = true;
        UIHelp->AddIntervalCall([this] { SetMasterChefTime(); }, 1.0f, 0, true, true);
    }
    else
        SetMasterChefTime();
    Show(uiView->Bottom, _isFinished);
    Show(uiView->InfoBtn, !_isFinished);
    UpdateBottomState();
}

void MasterChefMainPresenter::UpdateBottomState()
{
    if (uiView == nullptr) return;
    Show(uiView->ClaimBtn, m_Rank <= 10);
    Show(uiView->ContinueBtn, m_Rank >= 11);
    SetText(uiView->ClaimText, Localized("General.Botton.Claim"));
    SetText(uiView->ContinueText, Localized("General.Button.Continue"));
    if (_isFinished) Show(uiView->CloseBtn, false);
}

void MasterChefMainPresenter::SetMasterChefTime()
{
    if (uiView == nullptr) return;
    if ((_masterChefModel && _masterChefModel->MasterChefHasFinished()) || _isFinished || _activityId == 0)
        return SetText(uiView->Time, Localized("General.Event.Finish"));
    const int64_t s = SecondsLeft(_activityId);
    if (s < 0)
    {
        if (_masterChefModel) _masterChefModel->SetMainFlag(_activityId, true);
        return SetText(uiView->Time, Localized("General.Event.Finish"));
    }
    SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

void MasterChefMainPresenter::ClaimReward()
{
    if (!canClickClaim || _masterChefModel == nullptr || _activityId == 0) return;
    canClickClaim = false; // once per opening: a failed claim leaves the panel as it is
    PlaySound(ClickSound);
    const std::vector<MasterChefReward>* rewards = _masterChefModel->GetLeaderBoardInfoByID(m_Rank);
    const int boxType = std::min(m_Rank, 4);
    const int collected = _masterChefModel->GetPlayerCollectPlane();
    std::weak_ptr<bool> alive = m_Alive;
    MasterChefModel* model = _masterChefModel;
    const int rank = m_Rank;
    model->LeaderboardRewardRequest(_activityId, model->RequestCycle(),
                                    rewards ? std::optional<std::vector<MasterChefReward>>(*rewards) : std::nullopt,
                                    collected,
                                    [this, alive, model, rank, boxType, collected](bool ok)
                                    {
                                        if (!ok) return;
                                        Track({{"g_action", "claimReward"},
                                               {"g_leader_ranking", rank},
                                               {"g_leader_type", boxType},
                                               {"g_leader_top", collected}});
                                        // The season ends here; ResetSeasonData publishes the reset once.
                                        model->ResetSeasonData();
                                        if (!alive.expired()) Close();
                                    });
}

void MasterChefMainPresenter::Continue()
{
    if (_masterChefModel == nullptr || _activityId == 0) return Close();
    const int collected = _masterChefModel->GetPlayerCollectPlane();
    _masterChefModel->LeaderboardRewardRequest(_activityId, _masterChefModel->RequestCycle(), std::nullopt, collected,
                                               [](bool ok)
                                               {
                                                   if (ok) Platform::Log::Info("dev->排行榜周期完成标志");
                                               });
    _masterChefModel->ResetSeasonData();
    Close();
}

void MasterChefMainPresenter::OpenRule()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::MasterChefRule, UIConfig::UILayer::Panel,
                   [] {
                       Track({{"g_action", "openRule"}, {"g_leader_open", 1}});
                   });
    Close();
}

void MasterChefMainPresenter::OnClose()
{
    PlaySound(CloseSound);
    m_Counting = false;
    m_Alive = std::make_shared<bool>(true);
    PresenterBase::OnClose();
}

// ---- rules panel

void MasterChefRulePresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MasterChefRule*>(view);
}

void MasterChefRulePresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    MasterChefModel* model = Registered();
    activeId = model ? model->GetId() : 0;
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn,
                [this]
                {
                    PlaySound(CloseSound);
                    Close();
                });
        OnClick(uiView->PlayBtn, [this] { Play(); });
        OnClick(uiView->GrayBtn, [this] { Play(); });
        SetText(uiView->Title, Localized("Event_Notice_0004_1"));
        SetText(uiView->des, Localized("Event_Notice_0004_2"));
        SetText(uiView->PlayText, Localized("Level.Button.Play"));
        const bool allDone = LevelConfigModel::CheckLevelIsEnd();
        Show(uiView->PlayBtn, !allDone);
        Show(uiView->GrayBtn, allDone);
    }
    if (UIHelp) UIHelp->AddIntervalCall([this] { SetMasterChefTime(); }, 1.0f, 0, true, true);
}

void MasterChefRulePresenter::SetMasterChefTime()
{
    const int64_t s = SecondsLeft(activeId);
    if (s < 0) return Close();
    if (uiView != nullptr) SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

void MasterChefRulePresenter::Play()
{
    if (LevelConfigModel::CheckLevelIsEnd())
    {
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("Level.Full.Tip");
        return;
    }
    CheckPanelPopMgr::Instance().ChangeState(PanelState::Click);
    FullLevel::FullLevelModel::Instance().CheckOpenWhichPanel();
    Close();
}

void MasterChefRulePresenter::OnClose()
{
    PresenterBase::OnClose();
}

void RegisterMasterChefPanels()
{
    PresenterRegistry::Register(UIName::MasterChefMain, [] { return std::make_unique<MasterChefMainPresenter>(); });
    PresenterRegistry::Register(UIName::MasterChefRule, [] { return std::make_unique<MasterChefRulePresenter>(); });
}
} // namespace Orvik
