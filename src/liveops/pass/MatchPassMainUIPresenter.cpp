/*
 * Runs the pass screen from opening to closing and hooks the pass model up to the local server.
 * Opening looks up the model and activity id, wires the buttons, draws the header, builds the
 * reward list and then starts a per-frame countdown. A claim goes to the model, and its answer
 * redraws the header and rows before the reward and check-mark animations play. Timer, list and
 * claim callbacks hold a weak copy of one shared token, which closing replaces so that late calls
 * do nothing. The free functions at the end register the panels, install the model and prepare a
 * preview record.
 */
#include "liveops/pass/MatchPassMainUIPresenter.h"

#include "frame/guide/GuideEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownHudRules.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivityRow.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassAnimPresenter.h"
#include "liveops/pass/MatchPassBtn.h"
#include "liveops/pass/MatchPassBuyUIPresenter.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassFinishUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassStartUIPresenter.h"
#include "liveops/pass/MatchPassTrack.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollViewEX.h"
#include "ui/util/TransformationUtil.h"
#include "ui/util/UIUtils.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;

void MatchPassMainUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassMainUI*>(view);
}

// The order matters. The model and activity id come first because the header, list and countdown
// read them. The list must be set up before the m_List test below, and the first SetFinishTime
// must run before the timer is started.
void MatchPassMainUIPresenter::Init(const std::any& data)
{
    _matchPassModel = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        SetText(uiView->Title, Localized("battle_pass_10"));
        SetText(uiView->TitleSG, Localized("battle_pass_10"));
        CommonEffectTool::PlayTextShiny(dynamic_cast<Platform::RichText*>(uiView->TitleSG));
        PlaceTopButtons();
        // The clock's hand is drawn by the clock itself.
        if (uiView->Pointer != nullptr) uiView->Pointer->SetSprite("");
        // Tips sort above the panel and its effects.
        if (uiView->TipPanel != nullptr) GiveOwnDepth(uiView->TipPanel->Object(), DepthOrder() + TipDepth);
        Show(uiView->TopTitlePoint, false);
        if (UIHelp != nullptr && uiView->TopEffPoint != nullptr)
            UIHelp->CreateUIEffect(uiView->TopEffPoint->Object(), TitleEffect, {}, DepthOrder() + 1, TitleEffectSize);
        SetText(uiView->ActiveTxt, Localized("battle_pass_13"));
        OnClick(uiView->Activate, [this] { OpenBuyPanel(); });
        OnClick(uiView->InfoBtn,
                []
                {
                    if (UGUIComponent* ui = Framework::HasUGUI())
                        ui->OpenUI(UIName::MatchPassGuideUI, UIConfig::UILayer::Panel, {}, std::any(), true);
                });
        OnClick(uiView->SliderBtn,
                []
                {
                    if (UGUIComponent* ui = Framework::HasUGUI())
                        ui->OpenUI(UIName::MatchPassGuideUI, UIConfig::UILayer::Panel, {}, std::any(), true);
                });
    }
    // Recorded so that BattlePassGuide can put the area back at this height later.
    if (uiView != nullptr && uiView->PassItemContent != nullptr)
        origPos = uiView->PassItemContent->AnchoredPosition().y;
    if (UIHelp != nullptr)
        UIHelp->SubscribeEvent(BattlePassGuideEventArgs::EventId, this, &MatchPassMainUIPresenter::BattlePassGuide);
    if (_matchPassModel == nullptr)
        Platform::Log::Error("MatchPassMainUI: the event registry holds no battle-pass model; the track stays empty");
    // On a fresh opening m_List is still null here, so this draws the header alone; the rows are
    // bound later, when the list is shown.
    Refresh();
    // The level-up waits for the list's first layout; without a list it starts at once.
    InitLoopScrollEx();
    // InitLoopScrollEx returns early with m_List null when the scroll or content node is missing,
    // and its finish callback then never comes.
    if (m_List == nullptr) OnListShown();
    SetFinishTime();
    // The town button resets its slider once per opening, on the next frame.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ResetMatchPassSliderEventArgs::Create());
    // The timer lambda captures this, so it tests the token first. The weak copy expires when
    // OnClose replaces m_Alive or when the presenter is destroyed.
    std::weak_ptr<bool> alive = m_Alive;
    if (!m_CountdownOver) // SetFinishTime may have found the season over already
        TimeCoroutine = TimerMgr::LoopFrames(
            [this, alive]
            {
                if (!alive.expired()) SetFinishTime();
            });
    PresenterBase::Init(data);
}

// Starts the mark at zero alpha and zero scale, so it does not flash at full size before the first
// tween step. Refresh has to run before this, because binding the row sets the mark's visibility
// again.
void MatchPassMainUIPresenter::PlayCheckAni(Platform::Component* mark)
{
    if (mark == nullptr || mark->Object() == nullptr) return;
    Platform::SceneObject* node = mark->Object();
    auto* group = node->GetOrAddComponent<Platform::CanvasGroup>();
    group->SetAlpha(0.0f);
    node->SetActive(true);
    node->SetLocalScale({0.0f, 0.0f, 0.0f});
    Platform::TweenManager& tweens = node->GetEngine().Tweens();
    const Platform::SceneObjectId id = node->Id();
    Platform::Engine* engine = &node->GetEngine();
    // The tween looks the node up by id on each step instead of keeping the pointer, so a node
    // destroyed in the middle of the fade is skipped.
    Platform::Tween fade = tweens.Float(0.0f, 1.0f, 0.05f,
                                        [engine, id](float a)
                                        {
                                            if (Platform::SceneObject* o = engine->Resolve(id))
                                                if (auto* g = o->GetComponent<Platform::CanvasGroup>()) g->SetAlpha(a);
                                        });
    fade.SetTarget(id);
    Platform::Tween pop = tweens.Sequence();
    // The fade is joined to the first scale step: over 1/15 s the mark grows to 0.7202 while alpha
    // reaches 1 after 0.05 s. The second step then takes 0.1 s to reach full size, about 0.17 s in
    // total.
    pop.Append(tweens.Scale(node, CheckPopScale, 1.0f / 15.0f).SetEase(Platform::Ease::InSine))
        .Join(fade)
        .Append(tweens.Scale(node, 1.0f, 0.1f).SetEase(Platform::Ease::Linear))
        .SetTarget(id);
    // Kept in m_Tweens so that OnClose can kill it if the panel closes first.
    AddTween(pop);
}

// The opened callback copies the activity id and fetches the model again instead of capturing
// this, so it does not depend on this presenter still being there.
void MatchPassMainUIPresenter::OpenBuyPanel()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    const int id = activityId;
    ui->OpenUI(
        UIName::MatchPassBuyUI, UIConfig::UILayer::Panel,
        [id]
        {
            if (auto* m = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass))
                m->Track("g_pass_pay_window",
                         {{"g_pass_id", ActivityHelper::GetCycleById(id)}, {"g_pass_jump_from", 1}});
        },
        std::any(), true);
}

void MatchPassMainUIPresenter::BattlePassGuide(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (uiView == nullptr || uiView->PassItemContent == nullptr) return;
    const Platform::Vector2 at = uiView->PassItemContent->AnchoredPosition();
    // Restores the height alone; the current x is kept.
    uiView->PassItemContent->SetAnchoredPosition({at.x, origPos});
}

// Timers and tweens are stopped before the list pointer and the token are dropped, and the base
// class closes last. State that the next Init relies on, such as m_CountdownOver and m_ListShown,
// goes back to its starting value here.
void MatchPassMainUIPresenter::OnClose()
{
    CloseTips();
    if (TimeCoroutine != 0) TimerMgr::Stop(TimeCoroutine);
    TimeCoroutine = 0;
    // Closing stops the level-up chain; the keys count as seen below, so it is not replayed.
    for (RoutineHandle handle : m_CoroutineList)
        TimerMgr::Stop(handle);
    m_CoroutineList.clear();
    for (Platform::Tween& tween : m_Tweens)
        tween.Kill();
    m_Tweens.clear();
    for (Platform::Tween& tween : m_CoinTweens)
        tween.Kill();
    m_CoinTweens.clear();
    m_Coins.clear(); // the holders go with the panel's objects
    m_Gifts.clear();
    m_CountdownOver = false;
    // The list belongs to the panel's node, so the pointer must not be kept past closing.
    m_List = nullptr;
    m_ListShown = false;
    // Assigning a new token expires the weak copies held by timer, list and claim callbacks, and
    // the fresh one serves the next opening of this presenter.
    m_Alive = std::make_shared<bool>(true); // answers of claims still under way find no panel
    // Stores the present key count as seen, so the next opening starts its track from here.
    if (_matchPassModel != nullptr) _matchPassModel->SaveLastCollect(_matchPassModel->GetBattlePassCollect());
    PresenterBase::OnClose();
}

// Called once from Init and then on each timer tick. A show state of true gives the finished text
// but leaves the timer running; so does an activity id of 0. Just a real season past its end stops
// it.
void MatchPassMainUIPresenter::SetFinishTime()
{
    if (uiView == nullptr || _matchPassModel == nullptr) return;
    if (_matchPassModel->GetMatchPassShowState())
    {
        SetText(uiView->Time, Localized("General.Event.Finish"));
        return;
    }
    // Milliseconds left, turned into whole seconds by integer division: 90500 ms is shown as 90 s.
    // Exactly 0 still counts as running, and -1 is over.
    const int64_t leftMs = ActivityHelper::GetEndTime(activityId, true) - ActivitySeams::Now();
    if (activityId != 0 && leftMs >= 0)
    {
        SetText(uiView->Time, UIUtils::CountdownRule(leftMs / 1000));
        return;
    }
    // Past the end (or no season open): the countdown is over for this opening.
    if (activityId != 0)
    {
        // During Init the timer does not exist yet, so there is nothing to stop; the flag is what
        // keeps Init from starting one.
        m_CountdownOver = true;
        if (TimeCoroutine != 0) TimerMgr::Stop(TimeCoroutine);
        TimeCoroutine = 0;
    }
    SetText(uiView->Time, Localized("General.Event.Finish"));
}

// The buttons keep their layout position when a node or the engine is missing, when the helper
// returns no point, or when the point cannot be converted to the canvas.
void MatchPassMainUIPresenter::PlaceTopButtons()
{
    if (uiView == nullptr || uiView->TopUI == nullptr || uiView->TopBtn == nullptr) return;
    const Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    const Platform::Vector2Int screen = engine->ScreenSize();
    const std::optional<Hud::ScreenPoint> point =
        Hud::TallTopBarScreenPoint(screen.x, screen.y, uiView->TopUI->Object()->LocalPosition().x);
    if (!point) return;
    // In the canvas's own units: the camera's world would put the buttons mid-screen.
    Platform::SceneObject* buttons = uiView->TopBtn->Object();
    Platform::Vector3 world;
    if (TransformationUtil::ScreenPointToCanvasWorld(*buttons, {point->x, point->y}, world))
        buttons->SetPosition(world);
}

// Redraws the header from the model's current progress, whereas the rows are drawn from the level
// last seen. It can be called at any time: without a view or model it does nothing.
void MatchPassMainUIPresenter::Refresh()
{
    if (uiView == nullptr || _matchPassModel == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    const int level = m.GetBattleProgress(0);
    const bool vip = m.GetBattlePassIsVIP();
    // The number is capped one below the limit of the player's track: MaxLevel - 1 with the pass,
    // FreeLevels - 1 without it.
    const int shown =
        std::min(PassLevelRule::ShownLevel(level), vip ? PassLevelRule::MaxLevel - 1 : PassLevelRule::FreeLevels - 1);
    SetText(uiView->Num, std::to_string(shown));
    // At the cap there is no next level to count towards, so the text reads "MAX" and the bar is
    // full. Below it, 3 keys out of 10 read "3/10".
    const bool atCap = vip ? level >= PassLevelRule::MaxLevel : level >= PassLevelRule::FreeLevels;
    const int32_t need = atCap ? 0 : m.GetBattleCurTotalNum(0);
    SetText(uiView->percentProgress, atCap ? "MAX" : std::to_string(m.GetBattleCurNum(0)) + "/" + std::to_string(need));
    if (uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
    {
        const float fill = atCap ? 1.0f : PassLevelRule::Fill(m.GetBattleCurNum(0), need);
        uiView->SliderProgress->Object()->SetLocalScale({fill, 1.0f, 1.0f});
    }
    // The bank figure replaces the normal node just for a pass owner beyond the free levels; Money
    // and pare are never shown together. A negative gold amount is displayed as 0.
    const bool bank = vip && level > PassLevelRule::FreeLevels;
    Show(uiView->Money, bank);
    Show(uiView->pare, !bank);
    SetText(uiView->BankTxt,
            bank ? Localized("battle_pass_14") + ": " + std::to_string(std::max(m.GetBattleGoldNum(0), 0)) : "");
    Show(uiView->Activate, !vip);
    // Rows are redrawn here once the first layout has been reported; before that, ShowList does
    // the first binding.
    if (m_List != nullptr && m_ListShown) m_List->UpdateList();
}

// Takes a row index from 0. Claimability is checked again against the current progress, so a tap
// on a row drawn from older state sends nothing if the reward cannot be claimed.
void MatchPassMainUIPresenter::Claim(int rowIndex, bool free)
{
    if (_matchPassModel == nullptr || m_Claiming) return;
    if (rowIndex < 0 || rowIndex >= MatchPassTrack::TrackRows) return;
    const MatchPassTrack::Row row =
        MatchPassTrack::RowAt(*_matchPassModel, rowIndex, _matchPassModel->GetBattleProgress(0));
    if (!(free ? row.free.claimable : row.vip.claimable)) return;
    PlaySound(ClickSound);
    // Set before the request goes out, so further taps return at the top until the answer clears
    // it.
    m_Claiming = true;
    Refresh();
    // Rows count from 0 and levels from 1, so row 4 claims level 5.
    const std::vector<int32_t> level{rowIndex + 1};
    std::weak_ptr<bool> alive = m_Alive;
    // Exactly one of the two level lists is filled: a free claim of row 4 passes {5} and no VIP
    // list. The rewards are copied into the callback because the row is a local that is gone by
    // the time a later answer arrives.
    _matchPassModel->BattlePassReward(
        activityId, ActivityHelper::GetCycleById(activityId), 0, free ? std::optional(level) : std::nullopt,
        free ? std::nullopt : std::optional(level),
        [this, alive, rowIndex, free, rewards = free ? row.free.reward : row.vip.reward](bool ok)
        {
            if (alive.expired()) return;
            m_Claiming = false;
            if (!ok) Platform::Log::Warning("MatchPassMainUI: the claim was not paid");
            // Runs for a refusal too, so the row shows the model's state again. On success it must
            // come before the animations, which start from the redrawn row.
            Refresh();
            if (!ok) return;
            // The paid rewards fly out of their cell and its claimed mark pops in.
            Platform::SceneObject* cell = LaidOutCell(rowIndex + 1);
            // The cell is null when the row has been scrolled out while the claim was under way;
            // the claim still counts, just without animation.
            auto* r = cell != nullptr ? cell->GetComponent<GameMain::UGUI::MatchSmallPrefab>() : nullptr;
            if (r == nullptr) return;
            Platform::Component* point = free ? static_cast<Platform::Component*>(r->FlyLeft) : r->FlyRight;
            if (point != nullptr) FlyReward(rewards, point->Object());
            PlayCheckAni(free ? r->Checkl : r->Checkr);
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

// Sets the listener on each call but installs the model once, so calling it again keeps the
// existing model and its data.
void InstallMatchPassModel()
{
    // The device server's won-level keys reach the model: the shown count before, the new
    // record (kept in the event store too), then the level-up handling.
    PassProgressListener() = [](int32_t numBefore, const Communication::BattlePassRef& record)
    {
        auto* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        if (model == nullptr) return;
        model->SaveLastCollect(numBefore);
        // Read before the record is replaced, because BattlePassLevelUp needs the level the player
        // is coming from.
        const int before = model->GetBattleProgress(0);
        model->UpdateBattlePassServerInfo(record);
        model->SetUserData<Communication::BattlePassRef>(record);
        model->BattlePassLevelUp(before);
    };
    if (ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass) != nullptr) return;
    ActivityMgr::Instance().InstallModel(std::make_unique<MatchPassModel>());
}

// The model is installed first so that the season can open with it in the registry. Negative key
// counts become 0, and the record is handed straight to the model without the level-up handling.
void PrepareMatchPassPreview(int keys, bool vip)
{
    InstallMatchPassModel();
    ActivityHelper::OpenForPreview(ActivityEnum::MatchPass);
    auto* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
    if (model == nullptr) return;
    Communication::BattlePassRef record = LocalServer::ServerActivity::FreshPass();
    record.Num = std::max(keys, 0);
    record.Vip = vip;
    (*record.RewardState)[0] = 1; // level 1 paid, the rest as reached
    model->UpdateBattlePassServerInfo(record);
}
} // namespace Orvik
