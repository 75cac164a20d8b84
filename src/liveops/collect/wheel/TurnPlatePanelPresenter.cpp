// The wheel. Sections, in order (search for the first name):
//   TurnPlatePanelPresenter::Init          opening, filling the slots and the button
//   SpinClick                              the spin: request, turn curve, stop and reward
//   RefreshReward                          slot views, effects, random reward and beam
//   InitLights                             the lamps and the stage bar
//   TurnPlateShopPanelPresenter            the shop of extra spins: goods, purchase, give up
//   RegisterTurnPlatePanels                registration
#include "liveops/collect/wheel/TurnPlatePanelPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/collect/CollectEvents.h"
#include "liveops/collect/CollectPanelHelp.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/frame/ActivityMgr.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/RunChance.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/tween/DoTweenHelper.h"
#include "ui/util/UIHelp.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;
using Communication::RewardRef;

namespace
{
// May give null, so Init, BuyOver and GiveUpBtnClick test the result before they use it.
TurnPlateModel* Wheel()
{
    return ActivityMgr::Instance().GetActivityModelByType<TurnPlateModel>(ActivityEnum::TurnPlate);
}

// The key goes to the log whether or not the tip can be shown, so a run without ErrorCodeDesc
// still leaves a trace.
void Tip(const std::string& key)
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
    Platform::Log::Info("wheel tip: {0}", key);
}

// Short text for the log and the result label. Item id 0 stands for no reward and gives "-". A
// time wins over a count: a reward with Expire above 0 shows its duration, while item 1001 with
// Num 50 gives "1001 x50".
std::string RewardText(const RewardRef& r)
{
    if (r.ItemId == 0) return "-";
    if (r.Expire > 0) return fmt::format("{0} {1}", r.ItemId, ViewHelp::GetTimeBySecondToHOrM(r.Expire));
    return fmt::format("{0} x{1}", r.ItemId, r.Num);
}

// Turns a wire reward into the cell the reward panel takes; Expire becomes the cell's second, so
// timed goods keep their duration.
SingleArrayItemInfoRef Cell(const RewardRef& r)
{
    SingleArrayItemInfoRef c;
    c.itemId = r.ItemId;
    c.num = r.Num;
    c.second = r.Expire;
    return c;
}

constexpr const char* PointerState = "An_TurnPlate_Pointer";
constexpr const char* LightState = "An_TurnPlate_Light";
constexpr const char* RewardState = "An_TurnPlate_Reward";
constexpr const char* SliderIconState = "An_TurnPlate_SliderIcon";
constexpr const char* ButtonState = "An_TurnPlate_Button";

// The node's animator on the wheel's controller.
Platform::Animator* StateAnimator(Platform::SceneObject* node)
{
    // Adds the animator on first use and assigns the controller only when it differs. UpdateLight
    // comes through here for each lamp on every frame the reward panel is open, so repeated calls
    // must not assign it again.
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != TurnPlatePanelPresenter::AnimAsset)
        animator->SetController(TurnPlatePanelPresenter::AnimAsset);
    return animator;
}
// Null for an index outside 0 to 7 as well as for an unbound slot, so callers need a single null
// test. SlotIconObject and SlotNumObject follow the same rule.
Platform::SceneObject* SlotObject(GameMain::UGUI::TurnPlatePanel& v, int i)
{
    Platform::SpriteRenderer* slots[] = {v.Slot0, v.Slot1, v.Slot2, v.Slot3, v.Slot4, v.Slot5, v.Slot6, v.Slot7};
    return i >= 0 && i < 8 && slots[i] != nullptr ? slots[i]->Object() : nullptr;
}

Platform::SceneObject* SlotIconObject(GameMain::UGUI::TurnPlatePanel& v, int i)
{
    Platform::SpriteRenderer* icons[] = {v.Slot0Icon, v.Slot1Icon, v.Slot2Icon, v.Slot3Icon,
                                         v.Slot4Icon, v.Slot5Icon, v.Slot6Icon, v.Slot7Icon};
    return i >= 0 && i < 8 && icons[i] != nullptr ? icons[i]->Object() : nullptr;
}

Platform::SceneObject* SlotNumObject(GameMain::UGUI::TurnPlatePanel& v, int i)
{
    Platform::TextLabel* nums[] = {v.Slot0Num, v.Slot1Num, v.Slot2Num, v.Slot3Num,
                                   v.Slot4Num, v.Slot5Num, v.Slot6Num, v.Slot7Num};
    return i >= 0 && i < 8 && nums[i] != nullptr ? nums[i]->Object() : nullptr;
}

// One "g_wheel" event; a tracking failure is logged and the panel goes on.
void TrackWheel(const char* action, nlohmann::json more = nlohmann::json::object())
{
    try
    {
        // The extra fields are copied in after the action, so a "g_action" key among them would
        // replace the one given here.
        AnalyticsProperties p = nlohmann::json{{"g_action", action}};
        for (auto it = more.begin(); it != more.end(); ++it)
            p[it.key()] = it.value();
        Analytics::Track("g_wheel", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

// The town's main screen when it is open (its HUD slides out while the wheel shows).
Hud::TownMainUIPresenter* Town()
{
    // Null when there is no UI, when the town screen is not open, or when its presenter is of
    // another type. Callers then leave the town alone.
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI)) return nullptr;
    return dynamic_cast<Hud::TownMainUIPresenter*>(ui->GetUIPresenter(UIName::TownMainUI));
}

// The panel's own sorting order, or 0 without a UIDepth. Effects are drawn at this order + 1 and
// the rising random icon at + 2, which keeps the icon above the beams.
int RootOrder(Platform::SceneObject* root)
{
    const UIDepth* depth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
    return depth != nullptr ? depth->order : 0;
}
} // namespace

// The main phase's ease: a curve through (0, 0), (0.35, 0.767) and (1, 1) with the slopes
// 2.57, 1.31 and 0 there (cubic Hermite between the keys).
float TurnPlatePanelPresenter::TurnCurve(float t)
{
    // Slopes are per unit of t over the whole curve, not per segment. Worked value: t = 0.175 lies
    // in the first segment with s = 0.5, and the sum is 0.125 * 0.35 * 2.57 + 0.5 * 0.767 - 0.125
    // * 0.35 * 1.31, about 0.439.
    struct Key
    {
        float t, v, slope;
    };
    static constexpr Key keys[] = {{0.0f, 0.0f, 2.57f}, {0.35f, 0.767f, 1.31f}, {1.0f, 1.0f, 0.0f}};
    t = std::clamp(t, 0.0f, 1.0f);
    // A t of exactly 0.35 falls in the second segment with s = 0 and gives 0.767, the value the
    // first segment ends on, so the disc does not jump at the joint.
    const size_t k = t < keys[1].t ? 0 : 1;
    const Key& a = keys[k];
    const Key& b = keys[k + 1];
    const float d = b.t - a.t;
    // s runs from 0 to 1 within the segment. The slope terms below are multiplied by d to turn a
    // slope per t into one per s; without that the speed would break at the middle key.
    const float s = (t - a.t) / d;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.v + (s3 - 2 * s2 + s) * d * a.slope + (-2 * s3 + 3 * s2) * b.v +
           (s3 - s2) * d * b.slope;
}

void TurnPlatePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // The cast gives null for a view of another type; Init tests for that and closes the panel.
    uiView = dynamic_cast<GameMain::UGUI::TurnPlatePanel*>(view);
}

// Runs a step later, provided the panel is still open. The step holds a raw this, so the timer
// checks that the shared flag still exists and is true; OnClose sets it false and also stops every
// handle kept in m_Steps.
void TurnPlatePanelPresenter::After(float seconds, std::function<void()> step)
{
    std::weak_ptr<bool> alive = m_Alive;
    m_Steps.push_back(TimerMgr::SetTimeout(
        [alive, step = std::move(step)]
        {
            if (auto a = alive.lock(); a && *a) step();
        },
        seconds));
}

void TurnPlatePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    m_Model = Wheel();
    // Closing from here still runs OnClose, which therefore has to cope with a null m_Model.
    if (uiView == nullptr || m_Model == nullptr)
    {
        Platform::Log::Error("the wheel panel has no model; it closes");
        Close();
        return;
    }
    // The set-up has to come before Fill, which reads the slots, stages and counters from the
    // model.
    if (!m_Model->IsSetUp()) m_Model->SetUserType();
    // The counterpart is in OnClose, which brings the town's HUD back.
    if (Hud::TownMainUIPresenter* town = Town()) town->HideTownMainUI();
    OnClick(uiView->SpinBtn, [this] { SpinClick(); });
    OnClick(uiView->Exit, [this] { Exit(); });
    // Both start hidden because FillButton, reached through Fill below, turns them on when the
    // state calls for it.
    Show(uiView->AvIcon, false);
    Show(uiView->GraySpinBtn, false);
    Fill();
    InitLights();
    InitStageBar();
    // The bottom area with the spin button slides up into place.
    if (uiView->Bottom != nullptr)
        DoTweenHelper::Instance().LocalMoveY(uiView->Bottom->Object(), BottomY, 0.45f, Platform::Ease::InOutBack,
                                             nullptr);
    TrackWheel("enterMain", {{"g_wheel_progress", m_Model->ProgressCount(-1)}});
    if (UIHelp)
    {
        // The shop's close event leads to a refresh of the paid slot; the model's refresh event
        // leads to new button text and counts.
        UIHelp->SubscribeEvent(UGUICloseEventArgs::EventId, this, &TurnPlatePanelPresenter::OnPanelClosed);
        UIHelp->SubscribeEvent(RefreshTurnPlateEventArgs::EventId, this, &TurnPlatePanelPresenter::RefreshView);
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The lamps advance once per frame. The handle is kept because OnClose has to stop the loop;
    // the same goes for the clock below.
    m_Lights = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) UpdateLight();
        });
    m_Clock = TimerMgr::CallInterval(
        [this, alive]
        {
            if (alive.expired()) return;
            // The day can change while the panel is open. The old day's counters are then reset
            // and the button is worked out again from the new ones.
            if (m_Model->CheckActivityIsOver())
            {
                m_Model->ResetLastDayInfo();
                FillButton();
            }
            // The remaining seconds can drop below zero once the end has passed, so the countdown
            // is held at 0.
            SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(std::max(m_Model->NowToEndSecond(), 0)));
        },
        1.0f, 0, true);
    // Written once directly, so the label's first value does not depend on when the clock first
    // ticks.
    SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(std::max(m_Model->NowToEndSecond(), 0)));
}

void TurnPlatePanelPresenter::OnClose()
{
    *m_Alive = false;
    // The sequences' callbacks write to the view through this, so they are killed before the base
    // class closes the panel. The flag is already false by now, which mutes any step from After
    // that still fires.
    m_Seq.Kill();
    m_RandomSeq.Kill();
    for (RoutineHandle h : m_Steps)
        if (h) TimerMgr::Stop(h);
    m_Steps.clear();
    if (m_Lights) TimerMgr::Stop(m_Lights);
    if (m_Clock) TimerMgr::Stop(m_Clock);
    m_Lights = m_Clock = 0;
    TrackWheel("closeMain");
    if (m_Model != nullptr)
    {
        // Remembers how far the bar has been shown. At the next opening InitStageBar compares this
        // with PassLevelTimes and animates only when levels were won in between.
        m_Model->LastSliderValueByUI = m_Model->PassLevelTimes;
        m_Model->RefreshLastSliderValue();
    }
    PresenterBase::OnClose();
    PlaySound(CloseSound);
    // Without a model Init stopped before it hid the town, so there is nothing to bring back.
    if (m_Model == nullptr) return;
    if (Hud::TownMainUIPresenter* town = Town()) town->ShowTownMainUI();
    // The town flies in whatever the wheel paid.
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, PlayTownAnimEventArgs::Create());
}

void TurnPlatePanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    // A tap beside the panel closes it only when no spin or refresh is running, the same condition
    // as in Exit. Otherwise the player could leave between the press and the reward panel.
    if (!Busy() && Collect::TapOutside(uiView ? uiView->Bg : nullptr)) PresenterBase::MaskClick(clicked);
}

void TurnPlatePanelPresenter::Exit()
{
    if (!Busy()) Close();
}

// Redraws everything that depends on the model: slots, stage bar, hint line and button. It is used
// at opening and again after a spin that ends without a reward panel.
void TurnPlatePanelPresenter::Fill()
{
    for (int i = 0; i < TurnPlateModel::SlotCount; ++i)
        FillSlot(i);
    // The stage bar: marks at 0, 0.5 and 1.
    const float v = m_Model->GetSliderEndValueByUI(-1);
    // The fill is 416 wide at v = 1, so v = 0.5 gives a width of 208.
    if (uiView->ProgressFill != nullptr)
        if (Platform::RectTransform* fill = uiView->ProgressFill->Object()->GetComponent<Platform::RectTransform>())
            fill->SetSizeDelta({416.0f * v, 24.0f});
    Platform::SpriteRenderer* marks[] = {uiView->Progress1, uiView->Progress2, uiView->Progress3};
    // Mark k turns green once v reaches 0.5 * k. At v = 0.5 the first two are green and the third
    // is grey. The PassLevelTimes test is for the first mark, whose threshold of 0 would otherwise
    // hold before a level is won.
    for (int k = 0; k < 3; ++k)
        if (marks[k] != nullptr)
            marks[k]->SetColor(v >= 0.5f * static_cast<float>(k) && m_Model->PassLevelTimes >= 1
                                   ? Platform::Color{0.35f, 0.8f, 0.35f, 1.0f}
                                   : Platform::Color{0.55f, 0.55f, 0.55f, 1.0f});
    // With no stage left to fill (the day's stages are done) there is nothing to win toward:
    // the line goes rather than read "Win 0 more levels".
    const int need = m_Model->GetNeedPassLevelToNextStage();
    Show(uiView->Desc, need > 0);
    // The pattern comes from the localization at run time, so fmt cannot check it when compiling;
    // fmt::runtime says so. The translated text has to be a valid pattern for one integer
    // argument.
    if (need > 0) SetText(uiView->Desc, fmt::format(fmt::runtime(Localized("Lucky.Spin.Tip1")), need));
    FillButton();
}

// Precondition: index is 0 to 7, because the arrays below are read without a check. Fill loops
// within that range and RefreshReward tests it before it schedules the call. Random and paid slots
// have a fixed picture and return early, so an ordinary slot alone needs a configured reward.
void TurnPlatePanelPresenter::FillSlot(int index)
{
    Platform::SpriteRenderer* icons[] = {uiView->Slot0Icon, uiView->Slot1Icon, uiView->Slot2Icon, uiView->Slot3Icon,
                                         uiView->Slot4Icon, uiView->Slot5Icon, uiView->Slot6Icon, uiView->Slot7Icon};
    Platform::TextLabel* nums[] = {uiView->Slot0Num, uiView->Slot1Num, uiView->Slot2Num, uiView->Slot3Num,
                                   uiView->Slot4Num, uiView->Slot5Num, uiView->Slot6Num, uiView->Slot7Num};
    const int type = m_Model->GetItemType(index);
    if (type == 1)
    {
        if (icons[index]) icons[index]->SetSprite("Assets/GameMain/UI/UguiSprite/TurnPlate/random.png");
        SetText(nums[index], "x1");
        return;
    }
    if (type == 2)
    {
        if (icons[index]) icons[index]->SetSprite("Assets/GameMain/UI/UguiSprite/TurnPlate/gift.png");
        SetText(nums[index], "");
        return;
    }
    const RewardRef r = m_Model->GetReward(index, -1);
    // Item id 0 means the slot's reward could not be determined. The slot keeps the picture it had
    // and the error names its index.
    if (r.ItemId == 0)
    {
        Platform::Log::Error("Configuration error in slot {0}", index);
        return;
    }
    if (icons[index]) icons[index]->SetSprite(UIHelp::GetItemImageUrlById(r.ItemId));
    // A timed reward shows its duration instead of a count; an untimed one with Num 5 shows "x5".
    SetText(nums[index], r.Expire > 0 ? ViewHelp::GetTimeBySecondToHOrM(r.Expire) : "x" + std::to_string(r.Num));
}

// Works out the button from scratch, so it can be called after any change of counts or of
// m_Spinning. Spins in hand come first; then spins that won levels can still earn, which turn the
// caption into Play; then video spins; and last the grey button.
void TurnPlatePanelPresenter::FillButton()
{
    const TurnPlateState state = m_Model->GetCurrentState();
    std::string caption = Localized("Lucky.Spin.Button_1");
    const bool left = m_Model->CurrentTimes() >= 1;
    Show(uiView->SpinRed, left);
    // CurrentTimes is SpinTotal - UseTimes and is not clamped in the model: a total of 3 with 5
    // used would give -2, which is shown as 0.
    SetText(uiView->SpinNum, std::to_string(std::max(m_Model->CurrentTimes(), 0)));
    if (!left)
    {
        if (m_Model->UseTimes < m_Model->MaxNormalCanUseTimes())
            caption = Localized("Level.Button.Play"); // more spins are earned by won levels
        else
        {
            Platform::Log::Info("Player segment: {0}", m_Model->userType);
            const bool video = m_Model->CanGetTimesByVideo() == 1;
            if (video && Collect::TopLevel() < m_Model->AvLevelLimit())
            {
                // Below the level limit the day's video spins are given up.
                Show(uiView->GraySpinBtn, true);
                // FillButton runs many times. Once AvTimes has reached the maximum this test keeps
                // it from storing the forfeit again.
                if (m_Model->AvTimes < m_Model->MaxAvCanUseTimes()) m_Model->ForfeitVideoSpins();
            }
            else if (video && m_Model->AvTimes < m_Model->MaxAvCanUseTimes())
                Show(uiView->AvIcon, true);
            else
                Show(uiView->GraySpinBtn, true);
        }
    }
    // Past the last level Play can start nothing (its tap gives the tip): it keeps its tap but
    // wears the grey button's colour, so it reads as locked.
    const bool ended =
        !left && m_Model->UseTimes < m_Model->MaxNormalCanUseTimes() && LevelConfigModel::CheckLevelIsEnd();
    if (auto* face =
            uiView->SpinBtn != nullptr ? uiView->SpinBtn->Object()->GetComponent<Platform::SpriteRenderer>() : nullptr)
    {
        // The button's own colour is noted on the first pass, before grey can be applied below.
        // Noting it later could store the grey as the normal colour, and the button would never
        // look open again.
        if (!m_SpinFace) m_SpinFace = face->GetColor();
        auto* grey = uiView->GraySpinBtn != nullptr
                         ? uiView->GraySpinBtn->Object()->GetComponent<Platform::SpriteRenderer>()
                         : nullptr;
        face->SetColor(ended && grey != nullptr ? grey->GetColor() : *m_SpinFace);
    }
    // Set after the branches above, so a finished day overrides whatever caption they chose. Both
    // labels get the text because either button face may be the visible one.
    if (state == TurnPlateState::Finished) caption = Localized("General.Event.Finish");
    SetText(uiView->SpinBtnText, caption);
    SetText(uiView->SpinBtnTextGray, caption);
    // Busy is part of the condition, which is why the code that changes m_Spinning calls
    // FillButton or Fill afterwards.
    if (uiView->SpinBtn != nullptr) uiView->SpinBtn->SetInteractable(!Busy() && state != TurnPlateState::Finished);
}

// One button serves four cases, and the model's state, read again at the press, decides which:
// spin, watch a video, go and play, or nothing. The number passed to StartSpin is 0 for a normal
// spin and 1 for one earned by video.
void TurnPlatePanelPresenter::SpinClick()
{
    if (Busy() || m_Model == nullptr) return;
    PlaySound(ClickSound);
    switch (m_Model->GetCurrentState())
    {
    case TurnPlateState::HasTime:
        StartSpin(0);
        break;
    case TurnPlateState::Av:
    {
        // Checked again here because the grey look set by FillButton does not by itself stop a tap
        // in this state.
        if (Collect::TopLevel() < m_Model->AvLevelLimit())
        {
            Tip("Ad.NoAds");
            break;
        }
        m_Spinning = true; // no second press while the video plays
        FillButton();
        std::weak_ptr<bool> alive = m_Alive;
        Collect::ShowRewardedVideo(
            "wheel_spin",
            [this, alive]
            {
                if (alive.expired()) return;
                // The video spin is counted before the draw starts. Clearing m_Spinning right
                // after opens no gap, since StartSpin sets it again in the same call.
                m_Model->AddVideoSpin();
                m_Spinning = false;
                StartSpin(1);
            },
            [this, alive]
            {
                if (alive.expired()) return;
                // Without a finished video AddVideoSpin is not called, so a failed or skipped
                // video does not use up one of the day's video spins.
                m_Spinning = false;
                FillButton();
                Tip("Ad.NoAds");
            });
        break;
    }
    case TurnPlateState::None:
        // Spins are earned by won levels: off to play, unless every level has been played.
        if (LevelConfigModel::CheckLevelIsEnd())
        {
            Tip("Level.Full.Tip");
            break;
        }
        SEAM(CollectSeams::Current(), openLevelStart)();
        Close();
        break;
    case TurnPlateState::Finished:
        break;
    }
}

// Draws the slot first, sends the request, and lets the disc turn while the answer is on its way.
// The drawn index, its type and the tiers are fixed here, and Stopped later shows exactly those.
void TurnPlatePanelPresenter::StartSpin(int getType)
{
    m_Spinning = true;
    m_Fast = true;
    // Emptied so that Stopped cannot mistake the previous spin's answer for this one's; an empty
    // answer counts as a failure.
    m_Answer.reset();
    m_Companions.clear();
    m_CompanionLevels.clear();
    // Reseeding before each draw makes the result depend on the run's "wheel" numbers and not on
    // how many draws the model has made before.
    m_Model->SetSeed(static_cast<uint32_t>(Platform::RunChance::Current().NextInRange("wheel", 0, INT32_MAX)));
    m_Index = m_Model->CalculateProbability();
    m_RandomSeq.Kill();
    // Must be read before the request goes out: applying the answer can change the slot's level,
    // and the reward shown has to be the one of the press.
    m_LevelAtPress = m_Model->GetRewardCurrentLevel(m_Index);
    m_Type = m_Model->GetItemType(m_Index);
    TrackWheel(getType == 0 ? "clickSpin" : "clickADSpin", {{"g_wheel_progress", m_Model->ProgressCount(-1)},
                                                            {"g_wheel_spin_count", m_Model->UseTimes},
                                                            {"g_wheel_spin_result_id", m_Index},
                                                            {"g_wheel_spin_result_tier", m_LevelAtPress}});
    // The disc stops a little off the slot's middle, never on its edge.
    Platform::Engine& engine = uiView->UIObj->GetEngine();
    // A slot spans 45 degrees, so its edge is 22.5 from the middle. An offset of at most 15 leaves
    // at least 7.5 degrees to the edge.
    const int offset = engine.Random().Range(-15, 15);
    m_Offset = offset;
    // The disc angle that brings the slot to the pointer. Slot 3 with an offset of 10 gives 135 -
    // 360 + 10 = -215.
    const float angle = 45.0f * static_cast<float>(m_Index) - 360.0f + static_cast<float>(offset);
    std::weak_ptr<bool> alive = m_Alive;
    // The answer is merely noted here. Stopped reads it once the disc stands, so an early answer
    // does not reveal the result during the turn.
    auto done = [this, alive](bool ok)
    {
        if (!alive.expired()) m_Answer = ok;
    };
    if (m_Type == 1)
    {
        // No pair means the group has too few ordinary slots. The companion lists then stay empty,
        // the request goes out without companions, and Stopped ends the spin with no reward panel.
        if (const auto pair = m_Model->GetTwoRandomReward())
        {
            m_Companions = {pair->first, pair->second};
            for (int c : m_Companions)
                m_CompanionLevels.push_back(m_Model->GetRewardCurrentLevel(c));
        }
        m_Model->GetRewardSendToServer(m_Index, m_Companions, getType, done);
    }
    else
    {
        // A paid slot drawn by a normal spin is remembered, and the model's draw returns to it
        // until a purchase or giving up clears it. One drawn by a video spin is not remembered.
        if (m_Type == 2 && getType == 0) m_Model->SetPendingOffer(m_Index);
        m_Model->GetRewardSendToServer(m_Index, getType, std::nullopt, {}, done);
    }
    // UpdateLight adds 0.02 per frame, so 0.1 switches the lamps about every 5 frames during the
    // fast part, against about 25 frames at the usual 0.5.
    m_LightSpeed = 0.1f;
    if (uiView->Pointer != nullptr)
    {
        Platform::Animator* pointer = StateAnimator(uiView->Pointer->Object());
        pointer->SetEnabled(true);
        pointer->Play(PointerState);
    }
    FillButton();
    // A short swing back, then the turn to the drawn slot through whole turns.
    Platform::TweenManager& tweens = engine.Tweens();
    // Every phase of the turn writes the angle through this one function, so m_Angle follows what
    // the disc shows.
    const auto setAngle = [this, alive](float z)
    {
        if (alive.expired()) return;
        m_Angle = z;
        if (uiView->Plate != nullptr) uiView->Plate->Object()->SetLocalEulerAngles({0.0f, 0.0f, z});
    };
    // The main turn runs towards smaller angles, so adding 6.661 degrees first is the swing in the
    // other direction.
    const float back = m_Rotate + 6.661f;
    // Brings the start of the main turn into 0 to 360 without moving the disc. From m_Rotate =
    // -215 the swing ends at -208.339, which becomes 151.661, the same position.
    float from = std::fmod(back, 360.0f);
    if (from < 0.0f) from += 360.0f;
    m_Seq.Kill();
    m_Seq = tweens.Sequence();
    m_Seq.Append(tweens.Float(m_Rotate, back, 0.267f, setAngle).SetEase(Platform::Ease::OutQuad));
    // Subtracting 1800 adds five whole turns and leaves the final position unchanged: for an angle
    // of -215 the tween runs from 151.661 to -2015. The swing's 0.267 seconds are taken off, so
    // both phases together last SpinSeconds.
    m_Seq.Append(tweens.Float(from, angle - 1800.0f, SpinSeconds - 0.267f, setAngle)
                     .SetEase(std::function<float(float)>(&TurnPlatePanelPresenter::TurnCurve)));
    // Measured from the start of the sequence, not from the start of the main turn. From here on
    // the lamps blink slowly and at random while the disc is still running out.
    m_Seq.InsertCallback(FastSeconds,
                         [this, alive]
                         {
                             if (alive.expired()) return;
                             m_LightSpeed = 0.5f;
                             for (Platform::SceneObject* lamp : Lamps())
                                 StateAnimator(lamp)->SetSpeed(1.0f);
                             m_Fast = false;
                         });
    m_Seq.OnComplete(
        [this, alive, angle]
        {
            if (alive.expired()) return;
            // Stores the angle without the five extra turns. The position is the same, and the
            // number does not grow from spin to spin.
            m_Rotate = angle;
            Stopped();
        });
}

// Runs when the disc has come to rest. Each path through it has to clear m_Spinning, either here,
// in a delayed step, or in the reward panel's CloseAction; a path that missed it would leave the
// button locked.
void TurnPlatePanelPresenter::Stopped()
{
    m_Fast = false;
    m_LightSpeed = 0.5f;
    // Covers both an answer that reported failure and one that has not come by the time the disc
    // stands.
    if (!m_Answer || !*m_Answer)
    {
        // The spin was not taken: nothing was paid, so nothing is shown as won.
        m_Result = "spin failed";
        Platform::Log::Warning("wheel spin on slot {0} was not answered; nothing paid", m_Index);
        SetText(uiView->Result, m_Result);
        Tip("General.Tip.Connection_Lost");
        m_Spinning = false;
        Fill();
        return;
    }
    std::vector<SingleArrayItemInfoRef> rewards;
    bool doubling = false;
    if (m_Type == 0)
    {
        // Uses the tier noted at the press. The answer may have moved the slot on already, and the
        // current tier would then show a reward that was not won.
        const RewardRef r = m_Model->GetReward(m_Index, m_LevelAtPress);
        rewards.push_back(Cell(r));
        doubling = m_Model->GetRewardIsHaveDouble(m_Index, m_LevelAtPress);
        m_Result = fmt::format("slot {0}: {1}", m_Index, RewardText(r));
    }
    else if (m_Type == 1)
    {
        m_Result = fmt::format("slot {0}:", m_Index);
        for (size_t k = 0; k < m_Companions.size(); ++k)
        {
            const RewardRef r = m_Model->GetReward(m_Companions[k], m_CompanionLevels[k]);
            rewards.push_back(Cell(r));
            // One companion that can be doubled is enough to offer the video for the whole result.
            doubling = doubling || m_Model->GetRewardIsHaveDouble(m_Companions[k], m_CompanionLevels[k]);
            m_Result += fmt::format(" {0}", RewardText(r));
        }
    }
    else
        m_Result = fmt::format("slot {0}: offer", m_Index);
    Platform::Log::Info("wheel spin: {0}", m_Result);
    SetText(uiView->Result, m_Result);
    if (m_Type == 2)
    {
        // For a paid slot the reward's item id serves as the shop id of the offer, and the number
        // of its first abandon reward is the consolation. With no abandon reward the consolation
        // is 0.
        const std::vector<SingleArrayItemInfoRef> abandon = m_Model->GetAbandonReward(m_Index);
        TurnPlateOffer offer{abandon.empty() ? 0 : abandon.front().num,
                             m_Model->GetReward(m_Index, m_LevelAtPress).ItemId};
        if (abandon.empty())
            Platform::Log::Error("paid wheel slot {0} has no consolation; the offer shows none", m_Index);
        After(0.2f,
              [this, offer]
              {
                  if (UGUIComponent* ui = Framework::HasUGUI())
                      ui->OpenUI(UIName::TurnPlateShopPanel, UIConfig::UILayer::Panel, {}, offer, false);
                  // The spin counts as running until the shop has been opened. The slot's icon and
                  // number are hidden after that and come back through OnPanelClosed, which
                  // refreshes the paid slot.
                  m_Spinning = false;
                  Fill();
                  ShowSlotView(m_Index, false);
              });
        return;
    }
    // CloseAction is what normally ends the spin. With no panel to open it would never run, so the
    // spin is ended here.
    if (Framework::HasUGUI() == nullptr || rewards.empty())
    {
        m_Spinning = false;
        Fill();
        return;
    }
    GetRewardData data;
    data.Rewards = rewards;
    data.Title = "Lucky.Spin.Title_2";
    data.HasBtn = true;
    // The panel offers the doubling video only when a reward shown allows it at its noted tier.
    data.HaveVideo = doubling;
    data.IsFly = true;
    data.Size = 100;
    data.AdScene = "wheel_double_reward";
    // The reward rises from the slot it was won on (a random slot's from the middle of the
    // screen) and its panel opens onto the disc's centre.
    if (uiView->Circle != nullptr) data.EndPos = uiView->Circle->Object()->Position();
    if (m_Type == 0)
    {
        // An ordinary reward seems to lift off the disc: the panel starts at the icon's place, and
        // the icon itself is hidden until RefreshReward brings it back.
        if (Platform::SceneObject* icon = SlotIconObject(*uiView, m_Index)) data.StartPos = icon->Position();
        ShowSlotView(m_Index, false);
    }
    else
        PlayRandomRewardAnim();
    std::weak_ptr<bool> alive = m_Alive;
    TurnPlateModel* model = m_Model;
    // Copied out of the members because the actions below run much later, when m_Index and the
    // companion lists may already describe another spin.
    const int index = m_Index, level = m_LevelAtPress;
    const std::vector<int> companions = m_Companions, levels = m_CompanionLevels;
    data.ClickVideoAction = [index, companions]
    {
        if (companions.empty())
            TrackWheel("clickADDouble", {{"g_wheel_spin_result_id", index}, {"g_wheel_spin_result_tier", -1}});
        else
            TrackWheel("clickADDouble");
    };
    // Captures the model and not the panel, so the doubling does not depend on the wheel still
    // being open. Nothing is sent when the video gave no reward; a random slot sends one request
    // per companion.
    data.PlayVideoAction = [model, index, level, companions, levels](bool rewarded)
    {
        if (!rewarded) return;
        if (companions.empty())
            TrackWheel("videoReward", {{"g_wheel_spin_result_id", index}, {"g_wheel_spin_result_tier", level}});
        else
            TrackWheel("videoReward");
        // The doubling pays exactly what was shown: each reward at the tier of the press.
        if (companions.empty())
            model->GetADRewardSendToServer(index, level);
        else
            for (size_t k = 0; k < companions.size(); ++k)
                model->GetADRewardSendToServer(companions[k], levels[k]);
    };
    // The point where a rewarded spin ends. The slots are refreshed only now, so the disc does not
    // show the next tier behind the open reward panel. For a random slot this also brings back the
    // slot object that PlayRandomRewardAnim switched off.
    data.CloseAction = [this, alive, index, companions]
    {
        if (alive.expired()) return;
        m_Spinning = false;
        FillButton();
        RefreshReward(index);
        for (int c : companions)
            RefreshReward(c);
    };
    // A random slot first shows where its two companions are.
    After(m_Type == 1 ? 1.6f : 0.0f,
          [this, companions, data = std::move(data)]
          {
              if (UGUIComponent* ui = Framework::HasUGUI())
                  ui->OpenUI(UIName::CommonGetRewardPanel, UIConfig::UILayer::Panel, {}, data, false);
              if (!companions.empty())
                  After(0.2f,
                        [this, companions]
                        {
                            // The companions' icons disappear once the panel is on its way up, as
                            // if they had been taken off the disc; CloseAction refreshes them
                            // afterwards.
                            for (int c : companions)
                                ShowSlotView(c, false);
                        });
          });
}

void TurnPlatePanelPresenter::RefreshReward(int index)
{
    if (index < 0 || index >= TurnPlateModel::SlotCount) return;
    // A counter and not a flag, because a random slot refreshes three slots at once. With a flag
    // the first one to finish would unlock the button while the others still run.
    ++m_Refreshing;
    if (uiView->SpinBtn != nullptr) uiView->SpinBtn->SetInteractable(false);
    Platform::SpriteRenderer* slots[] = {uiView->Slot0, uiView->Slot1, uiView->Slot2, uiView->Slot3,
                                         uiView->Slot4, uiView->Slot5, uiView->Slot6, uiView->Slot7};
    // The slot object has to be active before it can carry the effect; after a random result it
    // was switched off.
    Show(slots[index], true);
    Effect(slots[index] != nullptr ? slots[index]->Object() : nullptr,
           "TurnPlate/Effect_TurnPlate_Reward/Effect_TurnPlate_Reward", 100.0f, 2.0f,
           [](Platform::SceneObject* effect)
           {
               if (auto* animator = effect->GetComponent<Platform::Animator>()) animator->SetSpeed(0.8f);
           });
    After(1.0f,
          [this, index, slots]
          {
              // Filled before it is shown, so the old picture does not flash up. The effect
              // started above covers the change for its first second.
              FillSlot(index);
              ShowSlotView(index, true);
              if (slots[index] == nullptr) return;
              Platform::Animator* animator = StateAnimator(slots[index]->Object());
              animator->SetEnabled(true);
              animator->SetSpeed(0.8f);
              animator->Play(RewardState);
          });
    After(1.3f,
          [this]
          {
              // Comes 0.3 seconds after the refill, and each call's decrement matches its own
              // increment. FillButton then decides anew whether the button can be pressed.
              --m_Refreshing;
              FillButton();
          });
}

// ---------------------------------------------------------------- the random slot

Platform::SceneObject* TurnPlatePanelPresenter::RandomCopy() const
{
    // The copy is kept as an id and looked up at each use, since it may have been destroyed in the
    // meantime. Callers have to expect null.
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && m_RandomCopy ? engine->Resolve(m_RandomCopy) : nullptr;
}

// Hides or shows the icon and the number; the slot's own object stays as it is.
void TurnPlatePanelPresenter::ShowSlotView(int index, bool shown)
{
    if (uiView == nullptr || index < 0 || index >= TurnPlateModel::SlotCount) return;
    if (Platform::SceneObject* icon = SlotIconObject(*uiView, index)) icon->SetActive(shown);
    if (Platform::SceneObject* num = SlotNumObject(*uiView, index)) num->SetActive(shown);
}

void TurnPlatePanelPresenter::Effect(Platform::SceneObject* anchor, const char* name, float scale, float lifetime,
                                     std::function<void(Platform::SceneObject*)> placed)
{
    // A null anchor is accepted and does nothing, so callers can pass a slot or icon that may be
    // missing.
    if (anchor == nullptr || UIHelp == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    UIHelp->CreateUIEffect(
        anchor, name,
        [alive, scale, lifetime, placed = std::move(placed)](Platform::SceneObject* effect)
        {
            if (effect == nullptr) return;
            effect->SetLocalScale({scale, scale, scale});
            // The lifetime counts from the moment the effect arrives. With 0 no destruction is
            // scheduled here and the effect stays under its anchor. Scaling and this clean-up
            // happen even when the panel has gone; just the placed step needs the panel.
            if (lifetime > 0.0f) effect->GetEngine().Destroy(effect, lifetime);
            if (!alive.expired() && placed) placed(effect);
        },
        RootOrder(BaseView != nullptr ? BaseView->GetObject() : nullptr) + 1, 1);
}

// A copy of the random slot rises to the centre of the disc and casts a beam to each of its
// two companions; the slot itself is hidden until it is refilled.
void TurnPlatePanelPresenter::PlayRandomRewardAnim()
{
    Platform::SceneObject* slot = SlotObject(*uiView, m_Index);
    if (slot == nullptr || slot->Parent() == nullptr) return;
    Platform::Engine& engine = slot->GetEngine();
    // The copy of the previous random result is still in the scene, so it is removed before a new
    // one is made.
    if (Platform::SceneObject* old = RandomCopy()) engine.Destroy(old);
    Platform::SceneObject* copy = engine.Instantiate(*slot, slot->Parent(), false);
    m_RandomCopy = copy->Id();
    slot->SetActive(false);
    std::vector<Platform::Animator*> animators;
    copy->GetComponentsInChildren(animators, true);
    // A running animator would go on writing to the same nodes the tweens below move and scale.
    for (Platform::Animator* a : animators)
        a->SetEnabled(false);
    const std::string n = std::to_string(m_Index);
    if (Platform::SceneObject* num = copy->Find("_Slot" + n + "Num")) num->SetActive(false);
    Platform::SceneObject* icon = copy->Find("_Slot" + n + "Icon");
    // With no icon to lift there is no flight and no beam. The slot stays hidden until the reward
    // panel closes and RefreshReward runs.
    if (icon == nullptr) return;
    UIDepth* depth = icon->GetOrAddComponent<UIDepth>();
    depth->order = RootOrder(BaseView != nullptr ? BaseView->GetObject() : nullptr) + 2;
    icon->SetRotation(Platform::Quaternion::Identity()); // upright whatever the disc's angle
    const Platform::Vector3 centre =
        uiView->Circle != nullptr ? uiView->Circle->Object()->Position() : copy->Parent()->Position();
    Platform::TweenManager& tweens = engine.Tweens();
    std::weak_ptr<bool> alive = m_Alive;
    const std::vector<int> companions = m_Companions;
    m_RandomSeq.Kill();
    m_RandomSeq = tweens.Sequence();
    // The moves take 0.1 + 0.16 + 0.25 = 0.51 seconds, and the scaling inserted beside them ends
    // at about 0.8. A beam then grows for 0.2 seconds and its glow lasts 0.6, which together fills
    // the 1.6 seconds Stopped waits before it opens the reward panel.
    m_RandomSeq.Append(tweens.MoveLocalAxis(icon, 1, 25.0f, 0.1f).SetEase(Platform::Ease::Linear));
    // Aims half a unit below the centre, so that the last move comes up into it from underneath.
    m_RandomSeq.Append(tweens.Move(icon, {centre.x, centre.y - 0.5f, centre.z}, 0.16f).SetEase(Platform::Ease::InBack));
    m_RandomSeq.Append(tweens.Move(icon, centre, 0.25f).SetEase(Platform::Ease::InBack));
    m_RandomSeq.Insert(0.1f, tweens.Scale(icon, 1.5f, 0.16f).SetEase(Platform::Ease::InExpo));
    m_RandomSeq.Insert(0.51f, tweens.Scale(icon, 2.5f, 0.2f).SetEase(Platform::Ease::OutExpo));
    m_RandomSeq.Insert(0.717f, tweens.Scale(icon, 2.0f, 0.08f).SetEase(Platform::Ease::InQuint));
    m_RandomSeq.OnComplete(
        [this, alive, companions]
        {
            if (alive.expired()) return;
            // The beams start from the icon, so they have to wait until it has reached the centre.
            for (int c : companions)
                DrawBeam(c);
        });
}

void TurnPlatePanelPresenter::DrawBeam(int companion)
{
    Platform::SceneObject* copy = RandomCopy();
    if (copy == nullptr || companion < 0 || companion >= TurnPlateModel::SlotCount) return;
    const std::string n = std::to_string(m_Index);
    Platform::SceneObject* icon = copy->Find("_Slot" + n + "Icon");
    Platform::SceneObject* target = SlotIconObject(*uiView, companion);
    const float plate = uiView->Plate != nullptr ? uiView->Plate->Object()->EulerAngles().z : 0.0f;
    // Slot c stands 45 x c degrees round the disc: the beam points from the centre at it.
    const float towards = plate - 45.0f * static_cast<float>(companion) - 180.0f;
    std::weak_ptr<bool> alive = m_Alive;
    // Created at scale 0, so nothing is seen until the tween stretches it towards the slot; the
    // glow on the companion follows when it is fully out.
    Effect(icon != nullptr ? icon : copy, BeamEffect, 0.0f, 0.7f,
           [this, alive, target, towards](Platform::SceneObject* beam)
           {
               beam->SetEulerAngles({0.0f, 0.0f, towards});
               beam->GetEngine()
                   .Tweens()
                   .Scale(beam, Platform::Vector3{-BeamScale, 0.4f * BeamScale, 1.0f}, 0.2f)
                   .SetEase(Platform::Ease::InBack)
                   .OnComplete(
                       [this, alive, target]
                       {
                           if (!alive.expired() && target != nullptr)
                               Effect(target, BeamHitEffect, SlotGlowScale, 0.6f);
                       });
           });
    if (icon != nullptr)
        if (auto* sprite = icon->GetComponent<Platform::SpriteRenderer>())
            copy->GetEngine().Tweens().Fade(sprite, 0.0f, 0.3f).SetDelay(0.7f);
}

// ---------------------------------------------------------------- lamps and stage marks

const std::vector<Platform::SceneObject*>& TurnPlatePanelPresenter::Lamps() const
{
    // The function returns a reference, so the empty case needs a list that outlives the call.
    // Otherwise the reference is to the light node's own children, looked up afresh each time.
    static const std::vector<Platform::SceneObject*> none;
    Platform::SceneObject* light =
        uiView != nullptr && uiView->UIObj != nullptr ? uiView->UIObj->FindDeep("_Light") : nullptr;
    return light != nullptr ? light->Children() : none;
}

// The lamps stand still until UpdateLight has counted up to the interval for the first time.
void TurnPlatePanelPresenter::InitLights()
{
    m_LightSpeed = 0.5f;
    m_LightTime = 0.0f;
    m_RandomGroup = 0;
    for (Platform::SceneObject* lamp : Lamps())
        StateAnimator(lamp)->SetEnabled(false);
}

void TurnPlatePanelPresenter::UpdateLight()
{
    // Called every frame by m_Lights. It hides the lamps under the reward panel, brings them back
    // afterwards, and starts a new blink whenever the counted time reaches m_LightSpeed.
    const std::vector<Platform::SceneObject*>& lamps = Lamps();
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui != nullptr && ui->IsOpenView(UIName::CommonGetRewardPanel))
    {
        // Dark while the reward panel covers the wheel.
        for (Platform::SceneObject* lamp : lamps)
        {
            StateAnimator(lamp)->SetEnabled(false);
            lamp->SetActive(false);
        }
        // Returns before the time is advanced, so the blinking goes on from where it paused.
        return;
    }
    for (Platform::SceneObject* lamp : lamps)
        if (!lamp->ActiveSelf()) lamp->SetActive(true);
    m_LightTime += 0.02f; // per frame, whatever its length
    if (m_LightTime < m_LightSpeed) return;
    // Wrapped before it is used, so PlayLightAnim sees 0, 1, 0, 1 and so on.
    if (m_RandomGroup >= 2) m_RandomGroup = 0;
    PlayLightAnim();
    m_LightTime = 0.0f;
    ++m_RandomGroup;
}

void TurnPlatePanelPresenter::PlayLightAnim()
{
    bool even = true;
    float speed = 1.0f;
    // In the fast part the two halves of the lamps strictly alternate. Otherwise the half is drawn
    // by chance, so the same one can blink twice in a row.
    if (m_Spinning && m_Fast)
    {
        even = m_RandomGroup == 0;
        speed = 2.0f;
    }
    else if (Platform::Engine* engine = Platform::Engine::Current())
        even = engine->Random().Range(0, 2) == 0;
    const std::vector<Platform::SceneObject*>& lamps = Lamps();
    for (size_t i = 0; i < lamps.size(); ++i)
    {
        Platform::Animator* animator = StateAnimator(lamps[i]);
        // With even true the lamps 0, 2, 4 and so on blink; with even false the lamps 1, 3, 5. The
        // other half has its animator disabled.
        const bool inGroup = (i % 2 == 0) == even;
        animator->SetEnabled(inGroup);
        if (!inGroup) continue;
        animator->SetSpeed(speed);
        // The time of 0 starts the blink from its beginning, also on a lamp that is already in
        // this state.
        animator->Play(LightState, -1, 0.0f);
    }
}

void TurnPlatePanelPresenter::InitStageBar()
{
    const float end = m_Model->GetSliderEndValueByUI(-1);
    // No level was won since the bar was last shown, so there is nothing to animate. The mark is
    // still offered once, and PlaySliderIconAnim drops it when it was shown before.
    if (m_Model->LastSliderValueByUI == m_Model->PassLevelTimes)
    {
        PlaySliderIconAnim(end);
        return;
    }
    const float last = m_Model->GetSliderEndValueByUI(m_Model->LastSliderValueByUI);
    std::weak_ptr<bool> alive = m_Alive;
    // Fill has already given the bar its final width; this tween just times the marks. It runs
    // from the old value to the new, and a mark plays as it is passed: from 0.25 to 0.75 the
    // middle mark plays once w reaches 0.5.
    uiView->UIObj->GetEngine()
        .Tweens()
        .Float(last, end, 0.2f,
               [this, alive, last](float w)
               {
                   if (alive.expired()) return;
                   // The callback runs on each tick, so m_MarkPlayed holds every mark to one play.
                   // A start at exactly 0 triggers the first mark here, as the call after the
                   // tween leaves that case out.
                   if (last == 0.0f && !m_MarkPlayed[0])
                   {
                       m_MarkPlayed[0] = true;
                       PlaySliderIconAnim(0.0f);
                   }
                   else if (w >= 0.5f && last < 0.5f && !m_MarkPlayed[1])
                   {
                       m_MarkPlayed[1] = true;
                       PlaySliderIconAnim(0.5f);
                   }
                   else if (w >= 1.0f && last < 1.0f && !m_MarkPlayed[2])
                   {
                       m_MarkPlayed[2] = true;
                       PlaySliderIconAnim(1.0f);
                   }
               })
        .OnComplete(
            [this, alive]
            {
                if (!alive.expired()) m_Model->RefreshLastSliderValue();
            });
    // Offers the mark the bar had already reached: a last value of 0.25 gives the first one, 0.5
    // the middle one.
    if (last > 0.0f) PlaySliderIconAnim(last < 0.5f ? 0.0f : last < 1.0f ? 0.5f : 1.0f);
}

void TurnPlatePanelPresenter::PlaySliderIconAnim(float v)
{
    if (m_Model->PassLevelTimes < 1) return;
    // The nearest mark at or below v: 0.7 gives the middle one, index 1.
    const int mark = v < 0.5f ? 0 : v < 1.0f ? 1 : 2;
    if (m_Model->GetCurrentStageState(mark) == 1) return; // shown before
    // Plays only when v stands exactly on a mark, so a bar resting at 0.7 animates nothing. The
    // comparison is exact on purpose: 0, 0.5 and 1 have exact float values.
    if (v != 0.0f && v != 0.5f && v != 1.0f) return;
    Platform::SpriteRenderer* marks[] = {uiView->Progress1, uiView->Progress2, uiView->Progress3};
    if (marks[mark] == nullptr) return;
    Platform::Animator* markAnimator = StateAnimator(marks[mark]->Object());
    markAnimator->SetEnabled(true);
    markAnimator->Play(SliderIconState);
    // The mark glows and a spark flies from it to the spin button, which then bounces.
    Effect(marks[mark]->Object(), SliderEffect, MarkGlowScale, 0.0f);
    std::weak_ptr<bool> alive = m_Alive;
    Effect(marks[mark]->Object(), SliderIconEffect, MarkGlowScale, 0.0f,
           [this, alive](Platform::SceneObject* spark)
           {
               if (alive.expired() || uiView->SpinBtn == nullptr) return;
               // In the mark's own space: the bottom area may still be sliding, carrying both.
               Platform::SceneObject* mark = spark->Parent();
               if (mark == nullptr) return;
               const Platform::Vector3 from = spark->LocalPosition();
               // The button's world position is converted because the path is given in the mark's
               // local coordinates.
               const Platform::Vector3 to = mark->InverseTransformPoint(uiView->SpinBtn->Object()->Position());
               spark->GetEngine()
                   .Tweens()
                   .Path(spark, {from, {from.x + 1.1f, from.y - 0.5f, from.z}, to}, 0.5f,
                         Platform::TweenManager::PathType::CatmullRom, true)
                   .SetEase(Platform::Ease::Linear)
                   .OnComplete(
                       [this, alive]
                       {
                           // Tested again because the flight takes half a second and the panel may
                           // be gone by its end.
                           if (alive.expired() || uiView->SpinBtn == nullptr) return;
                           Platform::Animator* button = StateAnimator(uiView->SpinBtn->Object());
                           button->SetEnabled(true);
                           button->Play(ButtonState);
                       });
           });
}

// A spin's answer changed the counts: the button shows what can be done now.
void TurnPlatePanelPresenter::RefreshView(Platform::EventSender, const Platform::EventArgsBase&)
{
    // The slots are left alone. This can arrive while the disc still turns, and refilling them
    // would show the next tier before the result.
    if (uiView != nullptr && m_Model != nullptr) FillButton();
}

void TurnPlatePanelPresenter::OnPanelClosed(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& closed = static_cast<const UGUICloseEventArgs&>(e);
    // Every panel's close event arrives here; only the shop's matters.
    if (closed.uiName != UIName::TurnPlateShopPanel || m_Model == nullptr) return;
    for (int i = 0; i < TurnPlateModel::SlotCount; ++i)
        if (m_Model->GetItemType(i) == 2) return RefreshReward(i);
}

// ---------------------------------------------------------------- the paid offer

void TurnPlateShopPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TurnPlateShopPanel*>(view);
}

void TurnPlateShopPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    // The pointer form of any_cast gives null for missing or foreign data where the value form
    // would throw.
    const TurnPlateOffer* offer = std::any_cast<TurnPlateOffer>(&data);
    if (offer == nullptr || uiView == nullptr)
    {
        Platform::Log::Error("the wheel offer opened without its slot; it closes");
        Close();
        return;
    }
    m_Offer = *offer;
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(m_Offer.shopId);
    if (!product) Platform::Log::Error("the wheel offer's shop id {0} has no shop entry", m_Offer.shopId);
    // Stays 0 when the shop has no such product. IsOfferResult rejects an offer id of 0, so no
    // purchase result can then be taken for this offer.
    m_ProductKey = product ? product->shopId : 0; // purchase results name the shop id
    int32_t coins = 0;
    if (product)
        for (const SingleArrayItemInfoRef& c : product->claimItems)
            if (c.itemId == 1001) coins += c.num;
    SetText(uiView->GoldNum, std::to_string(coins));
    PlaceGoods(product ? product->claimItems : std::vector<SingleArrayItemInfoRef>{});
    SetText(uiView->GiveUpGoldTxt, "+" + std::to_string(m_Offer.consolation));
    ShowPrice(uiView->BuyBtn, uiView->BuyBtnText, product ? product->priceText : std::string());
    OnClick(uiView->BuyBtn, [this] { BuyItem(); });
    OnClick(uiView->BlueBtn, [this] { GiveUpBtnClick(); });
    if (UIHelp)
        UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &TurnPlateShopPanelPresenter::OnBuyShopItem);
}

namespace
{
constexpr float TileGap = 10.0f;
constexpr float GoodWidth = 60.0f, GoodHeight = 70.0f;

// A missing node or one without a RectTransform counts as 0 wide.
float WidthOf(const Platform::SceneObject* o)
{
    const auto* rt = o != nullptr ? o->GetComponent<Platform::RectTransform>() : nullptr;
    return rt != nullptr ? rt->SizeDelta().x : 0.0f;
}

// The row's tiles side by side, centred, in the order they were placed.
void ArrangeRow(Platform::SceneObject* row)
{
    if (row == nullptr) return;
    float total = 0.0f;
    for (const Platform::SceneObject* tile : row->Children())
        total += WidthOf(tile) + (total > 0.0f ? TileGap : 0.0f);
    // Two tiles of 100 and 60 with the gap of 10 make 170, so x starts at -85. Their centres come
    // to -35 and 55, and the row ends at 85.
    float x = -0.5f * total;
    for (Platform::SceneObject* tile : row->Children())
    {
        const float w = WidthOf(tile);
        tile->SetLocalPosition({x + 0.5f * w, 0.0f, 0.0f});
        x += w + TileGap;
    }
}
} // namespace

// A good of the offer: its item's picture, and its count or the endless mark of a timed good.
void TurnPlateShopPanelPresenter::AddGood(Platform::SceneObject* parent, const SingleArrayItemInfoRef& cell)
{
    if (parent == nullptr) return;
    const std::optional<std::string> path = UIPrefabNameGen::GetPath(UguiIPrefabName::TurnPlatePropItem);
    const UILayout* layout = path ? UILayoutLibrary::Instance().Get(*path) : nullptr;
    // A missing template costs the one good, not the whole offer: the error names the item and the
    // rest goes on.
    if (layout == nullptr)
    {
        Platform::Log::Error("the wheel offer's good template is missing; good {0} is not shown", cell.itemId);
        return;
    }
    Platform::SceneObject* copy = UILayoutLibrary::Instance().Build(parent->GetEngine(), *layout, parent);
    // Attached before the lookup below, which needs the template's component on the copy.
    TemplateRegistry::Instance().Attach(*copy, "TurnPlatePropItem");
    copy->SetName(std::to_string(cell.itemId));
    copy->SetLayerRecursively(parent->Layer());
    copy->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* good = copy->GetComponent<GameMain::UGUI::TurnPlatePropItemPrefab>();
    if (good == nullptr) return;
    if (good->Icon != nullptr) good->Icon->SetSprite(UIHelp::GetItemImageUrlById(cell.itemId));
    SetText(good->Num, "x" + std::to_string(cell.num));
    // The count and the endless mark exclude each other: an untimed good shows "x3", a timed one
    // the mark, and its duration stands on the tile.
    Show(good->Num, cell.second == 0);
    Show(good->infinite, cell.second > 0);
}

// The goods tiles: the lives buff, the ordinary items and the timed buffs, placed into the two rows.
void TurnPlateShopPanelPresenter::PlaceGoods(const std::vector<SingleArrayItemInfoRef>& claim)
{
    // The goods are sorted into three groups first, because where a tile goes depends on which of
    // the others are present.
    _propList.clear();
    _buffList.clear();
    _balanceItem.reset();
    _buffTime = 0;
    for (const SingleArrayItemInfoRef& c : claim)
    {
        if (c.itemId == 1001) continue;
        // 2001 gets a tile of its own, and a second entry would replace the first. The other ids
        // from 2000 to 2999 are buffs; anything outside that range is an ordinary item.
        if (c.itemId == 2001)
            _balanceItem = c;
        else if (c.itemId < 2000 || c.itemId > 2999)
            _propList.push_back(c);
        else
        {
            _buffList.push_back(c);
            _buffTime = c.second; // the last buff's time is the tile's
        }
    }
    Platform::SceneObject* up = uiView->UpParent != nullptr ? uiView->UpParent->Object() : nullptr;
    Platform::SceneObject* low = uiView->BottomParent != nullptr ? uiView->BottomParent->Object() : nullptr;
    // Moving a tile to the end of its row makes the order of these calls the order on screen,
    // which ArrangeRow then follows from left to right.
    const auto place = [](Platform::Component* tile, Platform::SceneObject* row)
    {
        if (tile == nullptr || row == nullptr) return;
        tile->Object()->SetParent(row, false);
        tile->Object()->SetAsLastSibling();
    };
    if (_balanceItem)
    {
        SetText(uiView->BalanceText, ViewHelp::GetTimeBySecondToHOrM(_balanceItem->second));
        // The lower row belongs to the buffs. When there are some, this tile moves up beside the
        // ordinary items.
        place(uiView->BalanceItem, _buffList.empty() ? low : up);
    }
    if (_buffTime != 0)
    {
        SetText(uiView->PropBuffTime, ViewHelp::GetTimeBySecondToHOrM(_buffTime));
        place(uiView->PropBuffParent, low);
    }
    place(uiView->PropParent, up);
    if (Platform::SceneObject* content = uiView->PropContent != nullptr ? uiView->PropContent->Object() : nullptr)
    {
        const size_t n = _propList.size();
        // One good sits in the middle; more follow the grid, tighter when the upper row is shared.
        const bool shared = _balanceItem && !_buffList.empty();
        const float padding = shared ? 5.0f : 40.0f, spacing = shared ? 0.0f : 50.0f;
        const float width = WidthOf(content);
        // How many goods fit side by side. A width of 300 gives (300 - 40 + 50) / 110 = 2.8, so 2;
        // in a shared row it gives (300 - 5) / 60 = 4.9, so 4. The 0.001 keeps an exact quotient
        // from being rounded down a step, and the minimum of 1 prevents a division by zero below.
        const int across = std::max(1, static_cast<int>((width - padding + spacing) / (GoodWidth + spacing) + 0.001f));
        for (size_t i = 0; i < n; ++i)
        {
            AddGood(content, _propList[i]);
            Platform::SceneObject* good = content->Children().empty() ? nullptr : content->Children().back();
            if (good == nullptr) continue;
            if (n == 1)
            {
                good->SetLocalPosition({0.0f, 0.0f, 0.0f});
                continue;
            }
            const int col = static_cast<int>(i) % across, row = static_cast<int>(i) / across;
            // Columns run from the left edge and rows downwards. At a width of 300 in an unshared
            // row the first good stands at -150 + 40 + 30 = -80 and the second at 30.
            good->SetLocalPosition({-0.5f * width + padding + 0.5f * GoodWidth + col * (GoodWidth + spacing),
                                    -row * (GoodHeight + TileGap), 0.0f});
        }
    }
    if (!_buffList.empty())
    {
        // Needed as well as the call above, which is skipped when the last buff has a time of 0. A
        // second placement just makes the tile the last child again.
        place(uiView->PropBuffParent, low);
        if (Platform::SceneObject* content =
                uiView->PropBuffContent != nullptr ? uiView->PropBuffContent->Object() : nullptr)
            for (size_t i = 0; i < _buffList.size(); ++i)
            {
                AddGood(content, _buffList[i]);
                if (!content->Children().empty())
                    content->Children().back()->SetLocalPosition(
                        {-0.5f * WidthOf(content) + 0.5f * GoodWidth + static_cast<float>(i) * GoodWidth, 0.0f, 0.0f});
            }
    }
    // Comes after all placing, since the centring needs the final set of tiles in each row.
    ArrangeRow(up);
    ArrangeRow(low);
    if (low != nullptr) low->SetActive(!low->Children().empty());
}

void TurnPlateShopPanelPresenter::OnBuyShopItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& buy = static_cast<const BuyShopItemEventArgs&>(e);
    BuyOver(buy.id, static_cast<int>(buy.result));
}

void TurnPlateShopPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    // While a purchase is pending the panel stays, so that BuyOver still finds it open when the
    // result arrives.
    if (!m_Waiting && Collect::TapOutside(uiView ? uiView->Bg : nullptr)) PresenterBase::MaskClick(clicked);
}

void TurnPlateShopPanelPresenter::OnClose()
{
    *m_Alive = false;
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

void TurnPlateShopPanelPresenter::BuyItem()
{
    if (m_Waiting) return;
    TrackWheel("clickBuy");
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(m_Offer.shopId);
    if (!product || !UserInfoModel::HasInstance()) return;
    // The panel locks itself only when the request was accepted. After a refusal no result would
    // come to unlock it.
    if (UserInfoModel::Instance().SendBuyRequestById(product->id, product->shopId, product->googleplayid,
                                                     product->appstoreid, true, std::nullopt))
    {
        m_Waiting = true;
        Show(uiView->LoadingPanel, true);
    }
}

void TurnPlateShopPanelPresenter::BuyOver(int32_t productKey, int code)
{
    // Three tests: a purchase was started here, its result has not been taken yet, and the result
    // names this offer. m_Answered covers the second before the screen reacts, when a repeated
    // result would otherwise start another timer.
    if (!m_Waiting || m_Answered || !TurnPlateModel::IsOfferResult(m_ProductKey, productKey))
    {
        Platform::Log::Info("purchase result for product {0} is not the wheel offer's; ignored", productKey);
        return;
    }
    m_Answered = true;
    // A paid offer is no longer pending from this moment; the screen answers a second later.
    if (code == 0)
        if (TurnPlateModel* wheel = Wheel()) wheel->ClearPendingOffer();
    std::weak_ptr<bool> alive = m_Alive;
    TimerMgr::SetTimeout(
        [this, alive, code]
        {
            if (auto a = alive.lock(); !a || !*a) return;
            // Both flags are reset, so after a failed or cancelled purchase the player can press
            // buy again. Code 0 opens the confirmation and closes the offer, 1 and 2 show a
            // message, and other codes just remove the loading cover.
            m_Waiting = false;
            m_Answered = false;
            Show(uiView->LoadingPanel, false);
            if (code == 0)
            {
                if (UGUIComponent* ui = Framework::HasUGUI())
                    ui->OpenUI(UIName::BuyGoldConfirmPanl, UIConfig::UILayer::Panel, {}, false, true);
                Close();
            }
            else if (code == 1)
                Collect::ErrorBox("Purchase Failed!", "Your account wasn't charged!");
            else if (code == 2)
                Collect::ErrorBox("Purchase Cancelled!", "Purchase has been cancelled!");
        },
        1.0f);
}

void TurnPlateShopPanelPresenter::GiveUpBtnClick()
{
    // Giving up during a purchase would pay the consolation while the offer might still be bought.
    if (m_Waiting) return;
    TrackWheel("clickGiveUp");
    if (TurnPlateModel* wheel = Wheel())
    {
        // The pending offer is cleared first, so the next draw does not return to the slot just
        // given up; then the consolation is requested.
        wheel->ClearPendingOffer();
        wheel->GetRewardSendToServer(m_Offer.consolation);
    }
    Close();
}

void RegisterTurnPlatePanels()
{
    // The registry receives factories, so no presenter is built at registration.
    PresenterRegistry::Register(UIName::TurnPlatePanel, [] { return std::make_unique<TurnPlatePanelPresenter>(); });
    PresenterRegistry::Register(UIName::TurnPlateShopPanel,
                                [] { return std::make_unique<TurnPlateShopPanelPresenter>(); });
}
} // namespace Orvik
