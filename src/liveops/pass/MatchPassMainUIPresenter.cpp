#include "liveops/pass/MatchPassMainUIPresenter.h"

#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassAnimPresenter.h"
#include "liveops/pass/MatchPassBtn.h"
#include "liveops/pass/MatchPassStartUIPresenter.h"
#include "liveops/pass/MatchPassBuyUIPresenter.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassFinishUIPresenter.h"
#include "liveops/pass/MatchPassLevelUp.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

#include <array>

namespace Orvik
{
using namespace HudPanels;

namespace
{
struct RowView
{
    Platform::TextLabel* level;
    Platform::Button* free;
    Platform::TextLabel* freeTxt;
    Platform::Button* vip;
    Platform::TextLabel* vipTxt;
};

std::array<RowView, MatchPassTrack::RowsPerPage> Rows(GameMain::UGUI::MatchPassMainUI& v)
{
    return {RowView{v.Item1Level, v.Item1Free, v.Item1FreeTxt, v.Item1Vip, v.Item1VipTxt},
            RowView{v.Item2Level, v.Item2Free, v.Item2FreeTxt, v.Item2Vip, v.Item2VipTxt},
            RowView{v.Item3Level, v.Item3Free, v.Item3FreeTxt, v.Item3Vip, v.Item3VipTxt},
            RowView{v.Item4Level, v.Item4Free, v.Item4FreeTxt, v.Item4Vip, v.Item4VipTxt},
            RowView{v.Item5Level, v.Item5Free, v.Item5FreeTxt, v.Item5Vip, v.Item5VipTxt}};
}

std::string CellText(const MatchPassTrack::Cell& cell)
{
    std::string text = MatchPassTrack::RewardText(cell.reward);
    if (cell.tip == TipType::FreeClaimed || cell.tip == TipType::VipClaimed) return text + " (OK)";
    if (cell.claimable) return text + " (!)";
    return text;
}
} // namespace

void MatchPassMainUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassMainUI*>(view);
}

void MatchPassMainUIPresenter::Init(const std::any& data)
{
    _matchPassModel = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        SetText(uiView->Title, Localized("battle_pass_10"));
        SetText(uiView->ActiveTxt, Localized("battle_pass_13"));
        OnClick(uiView->Activate,
                []
                {
                    if (UGUIComponent* ui = Framework::HasUGUI())
                        ui->OpenUI(UIName::MatchPassBuyUI, UIConfig::UILayer::Panel, {}, std::any(), true);
                });
        OnClick(uiView->SliderBtn,
                []
                {
                    if (UGUIComponent* ui = Framework::HasUGUI())
                        ui->OpenUI(UIName::MatchPassGuideUI, UIConfig::UILayer::Panel, {}, std::any(), true);
                });
        OnClick(uiView->PageUp, [this] { Page(-MatchPassTrack::RowsPerPage); });
        OnClick(uiView->PageDown, [this] { Page(MatchPassTrack::RowsPerPage); });
        const auto rows = Rows(*uiView);
        for (int i = 0; i < MatchPassTrack::RowsPerPage; ++i)
        {
            OnClick(rows[static_cast<size_t>(i)].free, [this, i] { Claim(m_FirstRow + i, true); });
            OnClick(rows[static_cast<size_t>(i)].vip, [this, i] { Claim(m_FirstRow + i, false); });
        }
    }
    if (_matchPassModel == nullptr)
        Platform::Log::Error("MatchPassMainUI: the event registry holds no battle-pass model; the track stays empty");
    else
        m_FirstRow = MatchPassTrack::OpeningFirstRow(*_matchPassModel);
    Refresh();
    LevelUpAni();
    SetFinishTime();
    std::weak_ptr<bool> alive = m_Alive;
    TimeCoroutine = TimerMgr::CallInterval(
        [this, alive]
        {
            if (!alive.expired()) SetFinishTime();
        },
        1.0f, 0, true);
    PresenterBase::Init(data);
}

void MatchPassMainUIPresenter::OnClose()
{
    if (TimeCoroutine != 0) TimerMgr::Stop(TimeCoroutine);
    TimeCoroutine = 0;
    // Closing stops the level-up chain; the keys count as seen below, so it is not replayed.
    for (RoutineHandle handle : m_CoroutineList)
        TimerMgr::Stop(handle);
    m_CoroutineList.clear();
    for (Platform::Tween& tween : m_Tweens)
        tween.Kill();
    m_Tweens.clear();
    m_Alive = std::make_shared<bool>(true); // answers of claims still under way find no panel
    if (_matchPassModel != nullptr) _matchPassModel->SaveLastCollect(_matchPassModel->GetBattlePassCollect());
    PresenterBase::OnClose();
}

void MatchPassMainUIPresenter::SetFinishTime()
{
    if (uiView == nullptr || _matchPassModel == nullptr) return;
    const int64_t left = (ActivityHelper::GetEndTime(activityId, true) - ActivitySeams::Now()) / 1000;
    if (activityId == 0 || left <= 0)
        SetText(uiView->Time, Localized("General.Event.Finish"));
    else
        SetText(uiView->Time, ViewHelp::GetTimeBySecondToHOrM(static_cast<int>(std::min<int64_t>(left, INT32_MAX))));
}

void MatchPassMainUIPresenter::Refresh()
{
    if (uiView == nullptr || _matchPassModel == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    const int level = m.GetBattleProgress(0);
    const bool vip = m.GetBattlePassIsVIP();
    const int shown =
        std::min(PassLevelRule::ShownLevel(level), vip ? PassLevelRule::MaxLevel - 1 : PassLevelRule::FreeLevels - 1);
    SetText(uiView->Num, std::to_string(shown));
    const bool atCap = vip ? level >= PassLevelRule::MaxLevel : level >= PassLevelRule::FreeLevels;
    const int32_t need = atCap ? 0 : m.GetBattleCurTotalNum(0);
    SetText(uiView->percentProgress, atCap ? "MAX" : std::to_string(m.GetBattleCurNum(0)) + "/" + std::to_string(need));
    if (uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
    {
        const float fill = atCap ? 1.0f : PassLevelRule::Fill(m.GetBattleCurNum(0), need);
        uiView->SliderProgress->Object()->SetLocalScale({fill, 1.0f, 1.0f});
    }
    const bool bank = vip && level > PassLevelRule::FreeLevels;
    Show(uiView->Money, bank);
    Show(uiView->pare, !bank);
    SetText(uiView->BankTxt,
            bank ? Localized("battle_pass_14") + ": " + std::to_string(std::max(m.GetBattleGoldNum(0), 0)) : "");
    Show(uiView->Activate, !vip);
    const std::vector<MatchPassTrack::Row> page = MatchPassTrack::Page(m, m_FirstRow);
    const auto rows = Rows(*uiView);
    for (size_t i = 0; i < rows.size() && i < page.size(); ++i)
    {
        SetText(rows[i].level, page[i].label);
        SetText(rows[i].freeTxt, CellText(page[i].free));
        SetText(rows[i].vipTxt, CellText(page[i].vip));
        if (rows[i].free) rows[i].free->SetInteractable(page[i].free.claimable && !m_Claiming);
        if (rows[i].vip) rows[i].vip->SetInteractable(page[i].vip.claimable && !m_Claiming);
    }
    if (uiView->PageUp) uiView->PageUp->SetInteractable(m_FirstRow > 0);
    if (uiView->PageDown)
        uiView->PageDown->SetInteractable(m_FirstRow < MatchPassTrack::TrackRows - MatchPassTrack::RowsPerPage);
}

void MatchPassMainUIPresenter::LevelUpAni()
{
    if (uiView == nullptr || _matchPassModel == nullptr || !m_CoroutineList.empty()) return;
    MatchPassModel& m = *_matchPassModel;
    MatchPassLevelUpInput in;
    in.keysSeen = m.GetLastCollect();
    in.keysNow = m.GetBattlePassCollect();
    in.levelSeen = m.GetBattleLastProgress(0);
    in.levelNow = m.GetBattleProgress(0);
    in.lastNum = m.GetBattleLastNum(0);
    in.lastTotal = m.GetBattleLastTotalNum(0);
    in.curNum = m.GetBattleCurNum(0);
    in.curTotal = m.GetBattleCurTotalNum(0);
    in.vip = m.GetBattlePassIsVIP();
    in.acrossCycle = m.AcrossCycle();
    in.levelNum = [&m](int n) { return m.GetBattleLevelNum(n, 0); };
    const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(in);
    // Without fills the panel already shows the current state.
    if (plan.fills.empty()) return;

    const bool vip = in.vip;
    auto shown = [vip](int level)
    {
        return std::to_string(std::min(PassLevelRule::ShownLevel(level),
                                       vip ? PassLevelRule::MaxLevel - 1 : PassLevelRule::FreeLevels - 1));
    };
    auto setSlider = [this](float value)
    {
        if (uiView != nullptr && uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
            uiView->SliderProgress->Object()->SetLocalScale({std::clamp(value, 0.0f, 1.0f), 1.0f, 1.0f});
    };
    // The panel starts from what the player last saw.
    setSlider(plan.fills.front().sliderFrom);
    SetText(uiView->Num, shown(in.levelSeen));
    SetText(uiView->percentProgress,
            std::to_string(plan.fills.front().textFrom) + "/" + std::to_string(plan.fills.front().textTotal));
    Platform::Engine* engine = Platform::Engine::Current();
    std::weak_ptr<bool> alive = m_Alive;
    for (const MatchPassLevelUpPlan::Fill& fill : plan.fills)
    {
        m_CoroutineList.push_back(TimerMgr::SetTimeout(
            [this, alive, engine, fill, setSlider]
            {
                if (alive.expired() || uiView == nullptr) return;
                const std::string total = "/" + std::to_string(fill.textTotal);
                if (engine == nullptr)
                {
                    SetText(uiView->percentProgress, std::to_string(fill.textTo) + total);
                    return;
                }
                m_Tweens.push_back(engine->Tweens()
                                       .Float(static_cast<float>(fill.textFrom), static_cast<float>(fill.textTo), 0.6f,
                                              [this, alive, total](float v)
                                              {
                                                  if (alive.expired() || uiView == nullptr) return;
                                                  SetText(uiView->percentProgress,
                                                          std::to_string(static_cast<int64_t>(v + 0.5f)) + total);
                                              })
                                       .SetEase(Platform::Ease::Linear));
                m_Tweens.push_back(engine->Tweens()
                                       .Float(fill.sliderFrom, fill.sliderTo, 0.6f,
                                              [setSlider, alive](float v)
                                              {
                                                  if (!alive.expired()) setSlider(v);
                                              })
                                       .SetDelay(0.3f)
                                       .SetEase(Platform::Ease::Linear));
            },
            fill.start));
        m_CoroutineList.push_back(TimerMgr::SetTimeout(
            [this, alive, fill, shown, setSlider]
            {
                if (alive.expired() || uiView == nullptr) return;
                setSlider(fill.sliderTo);
                SetText(uiView->percentProgress, std::to_string(fill.textTo) + "/" + std::to_string(fill.textTotal));
                SetText(uiView->Num, shown(fill.numAfter));
            },
            fill.start + 0.9f));
    }
    // The chain's end: the final state, the page of the new level, the keys counted as seen.
    const float end = std::max(plan.fills.back().start + 0.9f, plan.barAt);
    m_CoroutineList.push_back(TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired() || _matchPassModel == nullptr) return;
            for (Platform::Tween& tween : m_Tweens)
                tween.Kill();
            m_Tweens.clear();
            m_CoroutineList.clear();
            m_FirstRow = MatchPassTrack::OpeningFirstRow(*_matchPassModel);
            _matchPassModel->SaveLastCollect(_matchPassModel->GetBattlePassCollect());
            Refresh();
        },
        end + 0.01f));
}

void MatchPassMainUIPresenter::Page(int step)
{
    m_FirstRow = MatchPassTrack::ClampFirstRow(m_FirstRow + step);
    Refresh();
}

void MatchPassMainUIPresenter::Claim(int rowIndex, bool free)
{
    if (_matchPassModel == nullptr || m_Claiming) return;
    const std::vector<MatchPassTrack::Row> page = MatchPassTrack::Page(*_matchPassModel, rowIndex);
    const MatchPassTrack::Row* row = nullptr;
    for (const MatchPassTrack::Row& r : page)
        if (r.index == rowIndex) row = &r;
    if (row == nullptr || !(free ? row->free.claimable : row->vip.claimable)) return;
    PlaySound(ClickSound);
    m_Claiming = true;
    Refresh();
    const std::vector<int32_t> level{rowIndex + 1};
    std::weak_ptr<bool> alive = m_Alive;
    _matchPassModel->BattlePassReward(activityId, ActivityHelper::GetCycleById(activityId), 0,
                                      free ? std::optional(level) : std::nullopt,
                                      free ? std::nullopt : std::optional(level),
                                      [this, alive](bool ok)
                                      {
                                          if (alive.expired()) return;
                                          m_Claiming = false;
                                          if (!ok) Platform::Log::Warning("MatchPassMainUI: the claim was not paid");
                                          Refresh();
                                      });
}

void RegisterMatchPassPanels()
{
    PresenterRegistry::Register(UIName::MatchPassMainUI, [] { return std::make_unique<MatchPassMainUIPresenter>(); });
    PresenterRegistry::Register(UIName::MatchPassFinishUI,
                                [] { return std::make_unique<MatchPassFinishUIPresenter>(); });
    RegisterMatchPassBtn();
    RegisterMatchPassBuyPanels();
    RegisterMatchPassAnimPanel();
    RegisterMatchPassStartPanels();
}

void InstallMatchPassModel()
{
    // The device server's won-level keys reach the model: the shown count before, the new
    // record (kept in the event store too), then the level-up handling.
    PassProgressListener() = [](int32_t numBefore, const Communication::BattlePassRef& record)
    {
        auto* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        if (model == nullptr) return;
        model->SaveLastCollect(numBefore);
        const int before = model->GetBattleProgress(0);
        model->UpdateBattlePassServerInfo(record);
        model->SetUserData<Communication::BattlePassRef>(record);
        model->BattlePassLevelUp(before);
    };
    if (ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass) != nullptr) return;
    ActivityMgr::Instance().InstallModel(std::make_unique<MatchPassModel>());
}

void PrepareMatchPassPreview(int keys, bool vip)
{
    InstallMatchPassModel();
    ActivityHelper::InitData();
    auto* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    if (model == nullptr) return;
    Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
    record.Num = std::max(keys, 0);
    record.Vip = vip;
    (*record.RewardState)[0] = 1; // level 1 paid, the rest as reached
    model->UpdateBattlePassServerInfo(record);
}
} // namespace Orvik
