/*
 * Keeps the town's pass button in step with the pass model: Init binds the node, CheckMatchPass
 * decides whether it shows, and the countdown and subscribed events then refresh its time, count
 * and bar. The bar first takes the last town fill and moves to the current one on the slider
 * event, which MatchPassAnimPresenter fires after its keys have landed. Binder() yields null once
 * the node is gone, so methods test it before touching the view. Tween and countdown callbacks
 * carry the m_Generation they started with, and Release raises it, so work begun for a former node
 * changes nothing.
 */
#include "liveops/pass/MatchPassBtn.h"

#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/Slider.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"

namespace Orvik
{
using namespace HudPanels;

namespace
{
void FireQueued(Platform::EventArgsPtr e)
{
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(nullptr, std::move(e));
}

} // namespace

MatchPassBtn::~MatchPassBtn()
{
    // The view (and the binder with it) may already be gone: drop only our own work.
    m_Binder = nullptr;
    m_Slider = nullptr;
    // With m_Binder null, Release leaves the view's listeners alone and still drops the
    // subscriptions and timers.
    Release();
}

MatchPassModel* MatchPassBtn::Model()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}

GameMain::UGUI::MatchPassBtnPrefab* MatchPassBtn::Binder() const
{
    if (m_Binder == nullptr) return nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    // m_Binder is a bare pointer into the scene, so m_Root is resolved on each call; a node
    // destroyed with the town screen then reads as null instead of a dangling pointer.
    if (engine != nullptr && engine->Resolve(m_Root) == nullptr) return nullptr;
    return m_Binder;
}

void MatchPassBtn::Init(Platform::SceneObject* node)
{
    // Release has to come first: it takes the listeners off the old button, which it can only find
    // while m_Binder still points there.
    Release();
    m_Binder = node != nullptr ? node->GetComponent<GameMain::UGUI::MatchPassBtnPrefab>() : nullptr;
    m_Root = node != nullptr ? node->Id() : Platform::SceneObjectId{};
    if (m_Binder != nullptr && m_Binder->MatchPassSlider != nullptr)
    {
        Platform::SceneObject* sliderNode = m_Binder->MatchPassSlider->Object();
        m_Slider = sliderNode->GetOrAddComponent<Platform::Slider>();
        if (Platform::SceneObject* fill = sliderNode->Find("Fill Area/Fill")) m_Slider->SetFillRect(fill->Id());
        m_Slider->SetInteractable(false);
    }
    CheckMatchPass();
}

void MatchPassBtn::Release()
{
    // Running slider tweens are not killed but idled: one started under generation 3 finds 4 after
    // this and stops writing to the bar.
    ++m_Generation;
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(ResetMatchPassStateEventArgs::EventId, this, &MatchPassBtn::OnResetState);
            events->Unsubscribe(ResetMatchPassTimeEventArgs::EventId, this, &MatchPassBtn::OnResetTime);
            events->Unsubscribe(ResetMatchPassSliderEventArgs::EventId, this, &MatchPassBtn::OnSliderEvent);
            events->Unsubscribe(MatchPassSliderAnimEventArgs::EventId, this, &MatchPassBtn::OnSliderAnim);
            events->Unsubscribe(RefreshMatchPassUnClaimedNumEventArgs::EventId, this, &MatchPassBtn::OnUnClaimed);
            events->Unsubscribe(MatchPassLvUpEventArgs::EventId, this, &MatchPassBtn::OnSliderEvent);
        }
    m_Subscribed = false;
    if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
    m_Countdown = 0;
    for (RoutineHandle h : m_ExtraCountdowns)
        TimerMgr::Stop(h);
    m_ExtraCountdowns.clear();
    if (GameMain::UGUI::MatchPassBtnPrefab* b = Binder(); b != nullptr && b->MatchPass != nullptr)
        b->MatchPass->RemoveAllListeners();
}

void MatchPassBtn::Subscribe()
{
    Platform::EventComponent* events = Framework::HasEvent();
    // CheckMatchPass can run more than once, and a second registration would run each handler
    // twice per event. Without an event component the flag stays false, so a later check tries
    // again. A handler added here needs its match in Release.
    if (events == nullptr || m_Subscribed) return;
    events->Subscribe(ResetMatchPassStateEventArgs::EventId, this, &MatchPassBtn::OnResetState);
    events->Subscribe(ResetMatchPassTimeEventArgs::EventId, this, &MatchPassBtn::OnResetTime);
    events->Subscribe(ResetMatchPassSliderEventArgs::EventId, this, &MatchPassBtn::OnSliderEvent);
    events->Subscribe(MatchPassSliderAnimEventArgs::EventId, this, &MatchPassBtn::OnSliderAnim);
    events->Subscribe(RefreshMatchPassUnClaimedNumEventArgs::EventId, this, &MatchPassBtn::OnUnClaimed);
    events->Subscribe(MatchPassLvUpEventArgs::EventId, this, &MatchPassBtn::OnSliderEvent);
    m_Subscribed = true;
}

bool MatchPassBtn::IsShown() const
{
    const GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    return b != nullptr && b->Object() != nullptr && b->Object()->ActiveSelf();
}

float MatchPassBtn::SliderValue() const
{
    return m_Slider != nullptr && Binder() != nullptr ? m_Slider->Value() : 0.0f;
}

bool MatchPassBtn::GreenPointShown() const
{
    const GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    return b != nullptr && b->MatchPassGreenPoint != nullptr && b->MatchPassGreenPoint->Object()->ActiveSelf();
}

bool MatchPassBtn::RedPointShown() const
{
    const GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    return b != nullptr && b->MatchPassRedPoint != nullptr && b->MatchPassRedPoint->Object()->ActiveSelf();
}

std::string MatchPassBtn::CountText() const
{
    const GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    return b != nullptr && b->MatchPassNum != nullptr ? b->MatchPassNum->Text() : std::string();
}

std::string MatchPassBtn::TimeText() const
{
    const GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    return b != nullptr && b->MatchPassTimeTxt != nullptr ? b->MatchPassTimeTxt->Text() : std::string();
}

void MatchPassBtn::CheckMatchPass()
{
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    MatchPassModel* model = Model();
    auto hide = [b]
    {
        if (b != nullptr && b->Object() != nullptr) b->Object()->SetActive(false);
    };
    if (model == nullptr || !model->IsOpen()) return hide();
    const int id = model->GetId();
    // This activates the button, so the season check that may hide it again has to come after.
    InitMatchPassView(id);
    // A clock set before the season the local server has stored shows no pass.
    if (ActivityHelper::GetCycleById(id) >=
        LocalServer::ServerActivity::GetServerCurCycleByID(LocalServer::ServerModel::Instance(), id))
    {
        // A stored cycle 5 against a clock in cycle 4 skips this and hides the button; cycle 5 or
        // 6 keeps it shown and subscribes it.
        Subscribe();
        FireQueued(ResetActivityBtnEventArgs::Create());
        return;
    }
    hide();
}

void MatchPassBtn::InitMatchPassView(int id)
{
    MatchPassModel* model = Model();
    if (model == nullptr)
    {
        Platform::Log::Info("matchPassModel is null");
        return;
    }
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    if (b != nullptr && b->Object() != nullptr) b->Object()->SetActive(true);
    if (b != nullptr)
        OnClick(b->MatchPass,
                []
                {
                    // The handler captures nothing and looks up the UI and the model at each
                    // press, so it holds no pointer that could go stale.
                    UGUIComponent* ui = Framework::HasUGUI();
                    if (ui == nullptr) return;
                    ui->OpenUI(UIName::MatchPassMainUI, UIConfig::UILayer::Panel, {}, std::any(), true);
                    if (MatchPassModel* m = Model())
                    {
                        const int open = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
                        m->Track("g_pass_ui", {{"g_pass_level", m->GetBattleProgress(0)},
                                               {"g_pass_id", ActivityHelper::GetCycleById(open)},
                                               {"g_pass_reward_num", m->GetUnClaimedNum()},
                                               {"g_pass_ui_jump_from", 1}});
                    }
                });
    matchPassTime = ActivityHelper::GetEndTime(id, true);
    // Written once directly, so the text is right at once and not only from the loop's first run.
    SetMatchPassTime();
    StartCountdown(true);
    RefreshUnClaimed();
    if (b != nullptr) Show(b->MatchPassRedPoint, model->GetMatchPassIsFinished());
    // The last town fill, not the current one: PlayMatchPassSliderAnim starts from what the bar
    // shows, and setting the current fill now would leave it nothing to animate.
    SetSlider(PassLevelRule::Fill(model->GetBattleLastTownSliderNum(0), model->GetBattleLastTotalNum(0)));
    FireQueued(ResetActivityBtnEventArgs::Create());
}

void MatchPassBtn::StartCountdown(bool keepHandle)
{
    const uint64_t generation = m_Generation;
    RoutineHandle handle = TimerMgr::LoopFrames(
        [this, generation]
        {
            if (generation == m_Generation) SetMatchPassTime();
        });
    // The kept handle replaces the main loop, so repeated InitMatchPassView calls leave one
    // running, and SetMatchPassTime can stop it at the end. Other handles are listed for Release
    // to stop.
    if (keepHandle)
    {
        if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
        m_Countdown = handle;
    }
    else
        m_ExtraCountdowns.push_back(handle);
}

void MatchPassBtn::SetMatchPassTime()
{
    MatchPassModel* model = Model();
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    if (model == nullptr || b == nullptr) return;
    const int64_t ms = matchPassTime - ActivitySeams::Now();
    // Rounds down on both sides of zero: 999 ms gives 0, -1 ms gives -((1 + 999) / 1000) = -1 and
    // -1001 ms gives -2. Plain division would turn -1 ms into 0 and show the pass as running for
    // up to a second after its end.
    const int64_t left = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    // Zero seconds left still counts as running. A true show state puts up the ended text even
    // with time left, but the loop goes on, so the countdown text returns if the state turns
    // false.
    if (!model->GetMatchPassShowState() && left >= 0)
    {
        SetText(b->MatchPassTimeTxt, ViewHelp::GetTimeTextByTimestamp(left));
        return;
    }
    if (left < 0 && m_Countdown != 0)
    {
        TimerMgr::Stop(m_Countdown);
        m_Countdown = 0;
    }
    SetText(b->MatchPassTimeTxt, EndedText());
}

void MatchPassBtn::RefreshUnClaimed()
{
    MatchPassModel* model = Model();
    if (model == nullptr)
    {
        Platform::Log::Info("matchPassModel is null");
        return;
    }
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    if (b == nullptr) return;
    const int n = model->GetUnClaimedNum();
    Show(b->MatchPassGreenPoint, n > 0);
    SetText(b->MatchPassNum, std::to_string(n));
}

void MatchPassBtn::SetSliderToCurrent()
{
    MatchPassModel* model = Model();
    if (model == nullptr)
    {
        Platform::Log::Info("matchPassModel is null");
        return;
    }
    SetSlider(PassLevelRule::Fill(model->GetBattleCurNum(0), model->GetBattleCurTotalNum(0)));
}

void MatchPassBtn::SetSlider(float value)
{
    if (m_Slider != nullptr && Binder() != nullptr) m_Slider->SetValue(value);
}

void MatchPassBtn::OnResetState(Platform::EventSender, const Platform::EventArgsBase& e)
{
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    // Switches the node alone: the loop and the subscriptions carry on, so a later event can show
    // the button again.
    if (b != nullptr && b->Object() != nullptr)
        b->Object()->SetActive(static_cast<const ResetMatchPassStateEventArgs&>(e).show);
}

void MatchPassBtn::OnResetTime(Platform::EventSender, const Platform::EventArgsBase& e)
{
    matchPassTime = ActivityHelper::GetEndTime(static_cast<const ResetMatchPassTimeEventArgs&>(e).ActivityID, true);
    // The main loop may have stopped itself at the old end, so a loop is started here to keep the
    // text moving towards the new matchPassTime.
    StartCountdown(false);
}

void MatchPassBtn::OnSliderEvent(Platform::EventSender, const Platform::EventArgsBase&)
{
    SetSliderToCurrent();
}

void MatchPassBtn::OnSliderAnim(Platform::EventSender, const Platform::EventArgsBase&)
{
    PlayMatchPassSliderAnim();
}

void MatchPassBtn::OnUnClaimed(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshUnClaimed();
}

void MatchPassBtn::PlayMatchPassSliderAnim()
{
    MatchPassModel* model = Model();
    if (model == nullptr || Binder() == nullptr) return;
    const int last = model->GetBattleLastProgress(0);
    const int cur = model->GetBattleProgress(0);
    const int32_t lastTotal = model->GetBattleLastTotalNum(0);
    // Keys within the same level: one plain tween to the new fill.
    if (last == cur && model->GetLastCollect() < model->GetBattlePassCollect())
    {
        const float end = PassLevelRule::Fill(model->GetBattleCurNum(0), lastTotal);
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr) return SetSlider(end);
        const uint64_t generation = m_Generation;
        engine->Tweens().Float(SliderValue(), end, 0.6f,
                               [this, generation](float v)
                               {
                                   if (generation == m_Generation) SetSlider(v);
                               });
        return;
    }
    // Picks where the bar runs to, measuring both fills against the old level's total. A current
    // fill below the shown one means the bar has wrapped, so it runs to full: 0.8 then 0.2 gives
    // 1.0, while 0.2 then 0.6 gives 0.6. Two empty fills also give 1.0, as the bar would otherwise
    // not move.
    auto endValue = [model, lastTotal]
    {
        const float a = PassLevelRule::Fill(model->GetBattleLastTownSliderNum(0), lastTotal);
        const float b = PassLevelRule::Fill(model->GetBattleCurNum(0), lastTotal);
        float end = a > b ? 1.0f : b;
        if (end == 0.0f && a == 0.0f) end = 1.0f;
        return end;
    };
    if (model->GetBattlePassIsVIP())
    {
        // Below the top level this is the levels gained plus one: from 4 to 6 gives 3, which
        // OnSliderTweenDone turns into r = 2. The top level uses 1, so r is 0 and the bar settles
        // on the current fill.
        const int d = cur == PassLevelRule::MaxLevel ? 1 : cur - last + 1;
        SliderAni(endValue(), d);
        SliderAni(endValue(), d);
    }
    else if (cur >= PassLevelRule::FreeLevels + 1)
        SliderAni(endValue(), 0);
    else
    {
        SliderAni(endValue(), 1);
        SliderAni(endValue(), cur == PassLevelRule::FreeLevels ? 1 : cur - last + 1);
    }
}

void MatchPassBtn::SliderAni(float end, int d)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr)
    {
        // Without an engine there is no tween to wait for, so the bar jumps to its end and the
        // finishing step runs at once.
        SetSlider(end);
        return OnSliderTweenDone(end, d, 0);
    }
    const uint64_t generation = m_Generation;
    engine->Tweens()
        .Float(SliderValue(), end, 0.6f,
               [this, generation](float v)
               {
                   if (generation == m_Generation) SetSlider(v);
               })
        .SetDelay(0.3f)
        .OnComplete(
            [this, generation, end, d]
            {
                if (generation == m_Generation) OnSliderTweenDone(end, d, 0);
            });
}

void MatchPassBtn::OnSliderTweenDone(float end, int d, int count)
{
    MatchPassModel* model = Model();
    if (model == nullptr) return;
    if (end == 1.0f) PlayFull();
    // SliderAni passes count 0, so r is d - 1. d = 3 gives 2 and a full bar; d = 2 gives 1, full
    // unless the current fill is 0; d = 1 gives 0, the current fill, or full without VIP once
    // progress reaches FreeLevels - 1. d = 0 gives -1, which matches no case and leaves the bar
    // where the tween ended.
    const int r = d - (count + 1);
    const float current = PassLevelRule::Fill(model->GetBattleCurNum(0), model->GetBattleCurTotalNum(0));
    if (r > 1)
        SetSlider(1.0f);
    else if (r == 1)
        SetSlider(current == 0.0f ? 0.0f : 1.0f);
    else if (r == 0)
        SetSlider(!model->GetBattlePassIsVIP() && model->GetBattleProgress(0) >= PassLevelRule::FreeLevels - 1
                      ? 1.0f
                      : current);
}

// A full bar: the button's key animation, and a short effect copy at its place.
void MatchPassBtn::PlayFull()
{
    GameMain::UGUI::MatchPassBtnPrefab* b = Binder();
    if (b == nullptr || b->MatchPassBtnAnim == nullptr) return;
    Platform::SceneObject* animNode = b->MatchPassBtnAnim->Object();
    if (auto* animator = animNode->GetOrAddComponent<Platform::Animator>())
    {
        if (animator->Controller() != BtnController) animator->SetController(BtnController);
        animator->Play(FullState);
    }
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || b->Object() == nullptr) return;
    Platform::SceneObject* effect = engine->CreateObject(TailingEffect, b->Object());
    effect->SetPosition(animNode->Position());
    effect->SetLocalScale({120.0f, 120.0f, 120.0f});
    UIDepth* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = 2;
    const int layer = Platform::Layers::NameToLayer("Window");
    if (layer >= 0) effect->SetLayerRecursively(layer);
    // The delayed destroy removes the effect after a second, so repeated full bars don't pile up
    // copies under the button.
    engine->Destroy(effect, 1.0f);
}

void RegisterMatchPassBtn()
{
    // The factory makes a new MatchPassBtn per call, so no two hosts share its timers or
    // generation.
    Hud::TownHostedButtons::Register("MatchPassBtn", [] { return std::make_unique<MatchPassBtn>(); });
}
} // namespace Orvik
