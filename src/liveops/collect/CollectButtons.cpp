/*
 * Draws three event buttons on the town screen and keeps them current until their event ends.
 * RegisterCollectButtons hands the host one factory per button name; Init then finds the button's
 * model and prefab component, shows or hides the node, wires the tap and starts a one-second
 * clock. For two of the buttons later changes arrive as events, which the handlers turn into
 * tweens or a redraw. Release undoes this: it drops the subscriptions, kills the tweens held as
 * members and stops the clock. The shared m_Alive pointer lets callbacks notice that the button
 * object is gone before they touch it.
 */
#include "liveops/collect/CollectButtons.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/collect/CollectEvents.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <optional>

namespace Orvik::Collect
{
using namespace HudPanels;

namespace
{

// Without a UI component the call is dropped, so the tap handlers need no check of their own.
void Open(UIName name)
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(name, UIConfig::UILayer::Panel, {}, {}, true);
}

// Whole seconds until endMs, rounded down on both sides of zero: 1500 ms left gives 1, 999 gives
// 0, 1 ms past gives -1 and 1001 ms past gives -2. Plain division would turn 1 ms past into 0, and
// the countdown tells its last second (0) from a passed end (below 0) by this sign.
int SecondsTo(int64_t endMs)
{
    const int64_t left = endMs - ActivitySeams::Now();
    return static_cast<int>(left >= 0 ? left / 1000 : -((-left + 999) / 1000));
}

// The bars' full sizes in their buttons' layouts (PushOffBtn, TurnPlateBtn): inside the tile's
// frame, between its picture and its timer. Each fill grows from the left of its track, which
// draws the whole bar, so a bar at nothing still reads as a bar.
constexpr Platform::Vector2 PushOffBar{84.0f, 10.0f};
constexpr Platform::Vector2 SpinBar{80.0f, 10.0f};

// Sizes the bar to a fraction of its full width. The fraction is held to 0..1, so 0.5 of the
// 84-wide bar gives 42 and 1.2 still gives 84. A null bar, or one without a RectTransform, is left
// alone.
void Width(Platform::SpriteRenderer* bar, Platform::Vector2 full, float value)
{
    if (bar == nullptr) return;
    if (auto* rt = bar->Object()->GetComponent<Platform::RectTransform>())
        rt->SetSizeDelta({full.x * std::clamp(value, 0.0f, 1.0f), full.y});
}

// A countdown every second while the button lives; a passed end hides it.
class CountdownButton : public Hud::TownHostedButton
{
public:
    // Marks the button as released and stops its clock. The handle is zeroed after the stop, so a
    // second call finds nothing to stop. Overrides call this last, after letting go of their own
    // state.
    void Release() override
    {
        *m_Alive = false;
        if (m_Clock) TimerMgr::Stop(m_Clock);
        m_Clock = 0;
    }

protected:
    // Runs one tick at once, so the label is filled before the first second has passed, then
    // repeats it every second. The end time is fixed by this call. The node and the label are
    // captured as raw pointers, so they must outlive the clock, which Release stops.
    void StartCountdown(Platform::SceneObject* node, int64_t endMs, Platform::TextLabel* label)
    {
        // Weak, so that the tick does not keep the flag alive: it expires when the button object
        // is destroyed, and from then on the captured this must not be used.
        std::weak_ptr<bool> alive = m_Alive;
        auto tick = [this, alive, node, endMs, label]
        {
            if (alive.expired()) return;
            const int s = SecondsTo(endMs);
            // Zero is not yet the end: during the last part of a second the label reads the ended
            // text, and the next tick, at -1, takes the button away.
            if (s < 0)
            {
                // The event ended: the button goes and the town re-lays its columns, or its
                // slot would stay empty.
                node->SetActive(false);
                // Virtual, so a derived button also drops its subscriptions and tweens here,
                // before the town is told to lay out its columns again.
                Release();
                if (Platform::EventComponent* events = Framework::HasEvent())
                    events->FireNow(this, ResetActivityBtnEventArgs::Create());
                return;
            }
            SetText(label, s == 0 ? EndedText() : ViewHelp::GetTimeTextByTimestamp(s));
        };
        tick();
        // The first tick may already have found the event over and released the button; the flag
        // is then false and no clock is started.
        if (*m_Alive) m_Clock = TimerMgr::CallInterval(tick, 1.0f, 0, true);
    }

    RoutineHandle m_Clock{};
    // Owned by the button alone, while callbacks hold weak pointers to it. It carries two signals:
    // Release sets the value to false, and destruction makes the weak pointers expire.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The level-target button: a progress bar, a count and the current tier's reward. Init draws the
// stored state once; after that three events move the bar, swap the reward and fade the gift, so
// the button keeps step with the collection animation.
class PushOffBtn final : public CountdownButton
{
public:
    void Init(Platform::SceneObject* node) override
    {
        auto* prefab = node != nullptr ? node->GetComponent<GameMain::UGUI::PushOffBtnPrefab>() : nullptr;
        if (node == nullptr) return;
        // Hidden before the other checks, so that the early returns below leave the button out of
        // its column. Only a known activity with a tier still to pay shows it again.
        node->SetActive(false);
        const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
        auto* model = ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
        if (id == 0 || prefab == nullptr) return;
        if (model == nullptr)
        {
            Platform::Log::Error("The model's data is empty");
            return;
        }
        const LevelData progress = model->GetCureenPushoOffGetCureenProgress(id);
        if (progress.Levelactivityrewards == nullptr) return; // every tier granted
        node->SetActive(true);
        // The redraw below works through these two members, so they are set before it.
        m_Node = node;
        m_Prefab = prefab;
        RefreshPushGift(progress.Levelactivityrewards);
        // The red point shows until a value is stored under this activity's own key; only its
        // presence counts, not what it holds.
        Show(prefab->PushOffRedPoint, !PlayerHas(fmt::format("Active_{0}", id)));
        // A count at its maximum fills 95% of the track here, and 10 of 20 gives 0.95 * 10 / 20 =
        // 0.475, about 40 of the 84 units. A maximum of 0 or less gives an empty bar instead of a
        // division by zero.
        Width(prefab->PushOffSlider, PushOffBar,
              progress.maxValue > 0 ? 0.95f * progress.curProgress / progress.maxValue : 0.0f);
        SetText(prefab->PushOffSliderTxt, fmt::format("{0}/{1}", progress.curProgress, progress.maxValue));
        StartCountdown(node, ActivityHelper::GetEndTime(id, false), prefab->PushOffCountTime);
        // The pieces collected since the last report go out now; the grant follows the answer.
        model->IsNeedRefresh(true);
        model->IsFirst = false;
        // The tap captures only the id and reads the record when it happens, so pieces gained
        // after set-up count too. With no record, or a count of 0, the details panel opens instead
        // of the gift panel.
        OnClick(prefab->Btn,
                [id]
                {
                    const auto record =
                        UserInfoActivity::Instance().GetDataById<Communication::ActivityLevelDataRef>(id);
                    Open(record && record->CurNum != 0 ? UIName::PushOffGiftPanel : UIName::PushOffDetailsPanel);
                });
        // The collection animation moves this button's bar and gift.
        m_Prefab = prefab;
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            // Each of these three needs its partner in Release, with the same id, object and
            // method.
            events->Subscribe(RefreshPushOffSliderEventArgs::EventId, this, &PushOffBtn::RefreshPushOffSlider);
            events->Subscribe(RefreshPushOffGiftEventArgs::EventId, this, &PushOffBtn::RefreshPushOffGift);
            events->Subscribe(PushOffGiftPopUpEventArgs::EventId, this, &PushOffBtn::PushOffGiftAnim);
        }
    }
    // m_Prefab doubles as the mark that Init got as far as subscribing, so a button that was never
    // shown has nothing to unsubscribe.
    void Release() override
    {
        if (m_Prefab != nullptr)
            if (Platform::EventComponent* events = Framework::HasEvent())
            {
                events->Unsubscribe(RefreshPushOffSliderEventArgs::EventId, this, &PushOffBtn::RefreshPushOffSlider);
                events->Unsubscribe(RefreshPushOffGiftEventArgs::EventId, this, &PushOffBtn::RefreshPushOffGift);
                events->Unsubscribe(PushOffGiftPopUpEventArgs::EventId, this, &PushOffBtn::PushOffGiftAnim);
            }
        m_Prefab = nullptr;
        m_Bar.Kill();
        m_Count.Kill();
        m_GiftSeq.Kill();
        CountdownButton::Release();
    }
    // The tier the gift was last drawn for (none before an animation drew one).
    const LevelTargetTier* DrawnTier() const { return m_Tier; }

private:
    // Moves the bar and the count together from CurProgress to TargetProgress over AnimTime. With
    // a maximum of 20, going from 5 to 10 runs the bar from 0.2375 to 0.475. Only a target equal
    // to the maximum ends at 1.0 and fills the whole track, so the last piece also closes the 5%
    // left open until then.
    void RefreshPushOffSlider(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& a = static_cast<const RefreshPushOffSliderEventArgs&>(e);
        if (m_Prefab == nullptr || m_Prefab->PushOffSlider == nullptr || a.MaxProgress <= 0) return;
        const float max = static_cast<float>(a.MaxProgress);
        const float start = static_cast<float>(a.CurProgress) * 0.95f / max;
        const float end = a.TargetProgress == a.MaxProgress ? 1.0f : static_cast<float>(a.TargetProgress) * 0.95f / max;
        Platform::SpriteRenderer* bar = m_Prefab->PushOffSlider;
        Platform::TextLabel* text = m_Prefab->PushOffSliderTxt;
        // A start at nothing empties the bar right here, without waiting for the tween's first
        // step.
        if (start == 0.0f) Width(bar, PushOffBar, 0.0f);
        Platform::TweenManager& tweens = bar->Object()->GetEngine().Tweens();
        // Animations still running are dropped first, or two tweens would write to the same bar
        // and label.
        m_Bar.Kill();
        m_Count.Kill();
        std::weak_ptr<bool> alive = m_Alive;
        m_Bar = tweens.Float(start, end, a.AnimTime,
                             [alive, bar](float v)
                             {
                                 if (!alive.expired()) Width(bar, PushOffBar, v);
                             });
        // Copied out, because the event object is pooled and the tween outlives this call.
        const int maxCount = a.MaxProgress;
        m_Count =
            tweens.Float(static_cast<float>(a.CurProgress), static_cast<float>(a.TargetProgress), a.AnimTime,
                         [alive, text, maxCount](float v)
                         {
                             // Rounded to the nearest whole piece: 7.6 shows as 8, where a plain
                             // cast would show 7.
                             if (!alive.expired())
                                 SetText(text, fmt::format("{0}/{1}", static_cast<int>(std::lround(v)), maxCount));
                         });
        // The number runs evenly while the bar keeps the tween's default ease, so the two may
        // differ on the way but share one duration.
        m_Count.SetEase(Platform::Ease::Linear);
    }
    // Swaps the reward shown, at once or as an animation. The tier may be null: either way
    // RefreshPushGift gets it and takes the button away.
    void RefreshPushOffGift(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& a = static_cast<const RefreshPushOffGiftEventArgs&>(e);
        if (m_Prefab == nullptr || m_Prefab->PushOffGift == nullptr) return;
        const LevelTargetTier* tier = a.Levelactivityrewards;
        if (!a.IsAnim)
        {
            RefreshPushGift(tier);
            return;
        }
        // The reward shrinks away, the next tier's reward is drawn, and it grows back.
        Platform::SceneObject* gift = m_Prefab->PushOffCurReward != nullptr ? m_Prefab->PushOffCurReward->Object()
                                                                            : m_Prefab->PushOffGift->Object();
        Platform::TweenManager& tweens = gift->GetEngine().Tweens();
        std::weak_ptr<bool> alive = m_Alive;
        // A swap still running is dropped, so only one sequence scales the reward. After the delay
        // the new one goes to 0.66, down to nothing, redraws, then returns to 0.66 and settles at
        // 0.6. The redraw must stay between the shrink to 0 and the growth, where the reward has
        // no size and the change of picture cannot be seen.
        m_GiftSeq.Kill();
        m_GiftSeq = tweens.Sequence();
        m_GiftSeq.AppendInterval(a.TimeDelay);
        m_GiftSeq.Append(tweens.Scale(gift, 0.66f, 0.2f));
        m_GiftSeq.Append(tweens.Scale(gift, 0.0f, 0.3f));
        m_GiftSeq.AppendCallback(
            [this, alive, tier]
            {
                if (!alive.expired()) RefreshPushGift(tier);
            });
        m_GiftSeq.Append(tweens.Scale(gift, 0.66f, 0.2f));
        m_GiftSeq.Append(tweens.Scale(gift, 0.6f, 0.2f));
        m_GiftSeq.SetEase(Platform::Ease::InSine);
    }
    // Changes only the alpha of the gift's present colour. It fades only when the animation starts
    // while the gift is on screen; an inactive gift gets alpha 0 directly, and the end of the
    // animation sets alpha 1 directly, visible or not.
    void PushOffGiftAnim(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& a = static_cast<const PushOffGiftPopUpEventArgs&>(e);
        if (m_Prefab == nullptr || m_Prefab->PushOffGift == nullptr) return;
        Platform::SpriteRenderer* gift = m_Prefab->PushOffGift;
        Platform::Color c = gift->GetColor();
        // While the animation carries the gift the button's own one fades out.
        if (!a.IsStart || !gift->Object()->ActiveInHierarchy())
        {
            c.a = a.IsStart ? 0.0f : 1.0f;
            gift->SetColor(c);
            return;
        }
        gift->Object()->GetEngine().Tweens().Fade(gift, 0.0f, 0.2f);
    }

    // The tier's reward on the button: a gift picture, or the item face with its amount or time.
    void RefreshPushGift(const LevelTargetTier* tier)
    {
        // Recorded ahead of both early returns, so DrawnTier answers null once the last tier is
        // paid.
        m_Tier = tier;
        if (m_Prefab == nullptr) return;
        if (tier == nullptr)
        {
            // Every tier is paid: the button goes and the town re-lays its column.
            if (m_Node != nullptr) m_Node->SetActive(false);
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->FireNow(this, ResetActivityBtnEventArgs::Create());
            return;
        }
        // A lambda, so the picture is looked up only by the reward kinds that show it.
        const auto picture = [tier] { return GiftPictureSprite(tier->Resourceid); };
        // Only the first item of a reward is shown. An empty list gives null, and the cases below
        // then write empty texts.
        const SingleArrayItemInfoRef* first = tier->Reward.empty() ? nullptr : &tier->Reward.front();
        // Type 1 shows the tier's picture with a bare amount; 2, 5 and 6 show the first item's own
        // picture with an amount or a time; 3 shows the gift picture alone.
        switch (tier->Reward_type)
        {
        case 1:
            Show(m_Prefab->PushOffGift, false);
            Show(m_Prefab->PushOffGiftItem, true);
            if (m_Prefab->PushOffIcon != nullptr) m_Prefab->PushOffIcon->SetSprite(picture());
            Show(m_Prefab->PushOffLimit, false);
            SetText(m_Prefab->PushOffNum, first != nullptr ? std::to_string(first->num) : "");
            SetText(m_Prefab->PushOffTime, "");
            break;
        case 2:
        case 5:
        case 6:
        {
            Show(m_Prefab->PushOffGift, false);
            Show(m_Prefab->PushOffGiftItem, true);
            if (m_Prefab->PushOffIcon != nullptr)
            {
                if (first != nullptr) m_Prefab->PushOffIcon->SetSprite(UIHelp::GetItemImageUrlById(first->itemId));
                // The layout keeps the icon above its count; a type-5 picture sits a little off.
                Platform::SceneObject* icon = m_Prefab->PushOffIcon->Object();
                // Remembered once, before the first shift. Read anew at each redraw, the place
                // would already hold the type-5 offset, and two such redraws would put the icon 8
                // and 6 off instead of 4 and 3.
                if (!m_IconAt) m_IconAt = icon->LocalPosition();
                icon->SetLocalPosition(tier->Reward_type == 5 ? *m_IconAt + Platform::Vector3{4, 3, 0} : *m_IconAt);
            }
            // A time of at least 1 second replaces the amount: an item with second 3600 shows a
            // time and no count, while second 0 with num 3 shows X3.
            const bool timed = first != nullptr && first->second >= 1;
            Show(m_Prefab->PushOffLimit, timed);
            SetText(m_Prefab->PushOffNum, first == nullptr || timed ? "" : "X" + std::to_string(first->num));
            SetText(m_Prefab->PushOffTime, timed ? ViewHelp::GetTimeBySecondToHOrM(first->second) : "");
            break;
        }
        case 3:
            if (m_Prefab->PushOffGift != nullptr) m_Prefab->PushOffGift->SetSprite(picture());
            Show(m_Prefab->PushOffGift, true);
            Show(m_Prefab->PushOffGiftItem, false);
            break;
        default:
            break; // other kinds keep the face they have
        }
    }

    GameMain::UGUI::PushOffBtnPrefab* m_Prefab = nullptr;
    Platform::SceneObject* m_Node = nullptr;
    // Borrowed, not freed here; null also after the last tier was paid.
    const LevelTargetTier* m_Tier = nullptr;
    std::optional<Platform::Vector3> m_IconAt; // the icon's place in the layout
    Platform::Tween m_Bar;
    Platform::Tween m_Count;
    Platform::Tween m_GiftSeq;

    static bool PlayerHas(const std::string& key) { return PlayerGet(key).has_value(); }
};

// The wheel button. It counts down to the end of a wheel day and stays in place when that passes,
// so it runs its own tick instead of StartCountdown. Its look follows the wheel's state, drawn at
// set-up and again after each answered spin.
class TurnPlateBtn final : public CountdownButton
{
public:
    void Init(Platform::SceneObject* node) override
    {
        auto* prefab = node != nullptr ? node->GetComponent<GameMain::UGUI::TurnPlateBtnPrefab>() : nullptr;
        if (node == nullptr) return;
        auto* wheel = ActivityMgr::Instance().GetActivityModelByType<TurnPlateModel>(ActivityEnum::TurnPlate);
        const bool open = wheel != nullptr && prefab != nullptr && wheel->GetTurnPlateOpen();
        node->SetActive(open);
        if (prefab != nullptr)
        {
            // All four parts start hidden, because RefreshTurnPlateView sets only some of them in
            // each state and the rest would keep what the layout gave them.
            Show(prefab->AvIcon, false);
            Show(prefab->SpinRed, false);
            Show(prefab->SpinBtn, false);
            Show(prefab->SpinTimes, false);
        }
        if (!open) return;
        SetText(prefab->SpinTime, ViewHelp::GetTimeTextByTimestamp(std::max(wheel->NowToEndSecond(), 0)));
        // The stage bar moves from where the last won level left it to now; reading the end can
        // complete the stage.
        const int before = wheel->LastSliderValueByTown;
        if (before < 1) Width(prefab->SpinPassSlider, SpinBar, 0.0f);
        const float last = wheel->GetSliderEndValueByTown(before);
        const float value = wheel->GetSliderEndValueByTown(-1);
        // With no level won since the last drawing the bar is simply set. Otherwise it runs from
        // last to value, and AnimateStageBar also reports the progress.
        if (before == wheel->PassLevelTimes)
            Width(prefab->SpinPassSlider, SpinBar, value);
        else
            AnimateStageBar(prefab->SpinPassSlider, last, value, wheel->ProgressCount(-1));
        // Both members must be set before the two calls below: the redraw uses them unchecked, and
        // the tick gives up while either is null.
        m_Prefab = prefab;
        m_Wheel = wheel;
        RefreshTurnPlateView(value);
        StartWheelCountdown();
        SetText(prefab->SpinBtnText, Localized("Lucky.Spin.Button_1"));
        OnClick(prefab->TurnPlate, [] { Open(UIName::TurnPlatePanel); });
        OnClick(prefab->SpinBtn, [] { Open(UIName::TurnPlatePanel); });
        // Each answered spin changes what the button shows.
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Subscribe(RefreshTurnPlateEventArgs::EventId, this, &TurnPlateBtn::OnRefresh);
    }
    // As in the level-target button, m_Prefab tells whether Init subscribed. Clearing it also
    // makes a late tick or refresh return early, as both test it.
    void Release() override
    {
        if (m_Prefab != nullptr)
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Unsubscribe(RefreshTurnPlateEventArgs::EventId, this, &TurnPlateBtn::OnRefresh);
        m_Prefab = nullptr;
        m_Bar.Kill();
        CountdownButton::Release();
    }
    static constexpr float BarSeconds = 2.0f;
    static constexpr const char* FullEffect = "Effect_TurnPlate_Btn";
    static constexpr float FullEffectScale = 0.25f;

private:
    // Passes -1 so that the redraw asks the wheel for the present value. The slot index in the
    // event is not used here.
    void OnRefresh(Platform::EventSender, const Platform::EventArgsBase&)
    {
        if (m_Prefab == nullptr || m_Wheel == nullptr) return;
        RefreshTurnPlateView(-1.0f);
    }
    // What the button shows in each state of the wheel; what a state does not name stays.
    void RefreshTurnPlateView(float value)
    {
        const TurnPlateState state = m_Wheel->GetCurrentState();
        // Zero or less makes the redraw ask the wheel itself. The width is then written only when
        // no valid bar tween is held, or the bar would jump ahead of its animation.
        if (value <= 0.0f)
        {
            value = m_Wheel->GetSliderEndValueByTown(-1);
            if (!m_Bar.IsValid()) Width(m_Prefab->SpinPassSlider, SpinBar, value);
        }
        switch (state)
        {
        case TurnPlateState::None:
            Show(m_Prefab->AvIcon, false);
            Show(m_Prefab->SpinRed, false);
            Show(m_Prefab->SpinBtn, false);
            Show(m_Prefab->SpinTimes, true);
            break;
        // In this state a full stage (1.0 or more) offers the spin button; below that SpinTimes is
        // shown and the button is hidden. The red mark set here can still be taken off after the
        // switch.
        case TurnPlateState::HasTime:
            Show(m_Prefab->SpinRed, true);
            Show(m_Prefab->SpinBtn, value >= 1.0f);
            if (value < 1.0f) Show(m_Prefab->SpinTimes, true);
            break;
        case TurnPlateState::Av:
            Show(m_Prefab->SpinPassTrack, false);
            Show(m_Prefab->AvIcon, true);
            Show(m_Prefab->SpinTimes, false);
            Show(m_Prefab->SpinBtn, true);
            break;
        case TurnPlateState::Finished:
            ResetTurnPlateView();
            // The handle is zeroed with the stop, so a later Release does not stop the same clock
            // again.
            if (m_Clock) TimerMgr::Stop(m_Clock);
            m_Clock = 0;
            break;
        }
        // A negative count is shown as 0. The test for the red mark comes after the switch, so no
        // state can leave it on with a count below 1.
        SetText(m_Prefab->SpinNum, std::to_string(std::max(m_Wheel->CurrentTimes(), 0)));
        if (m_Wheel->CurrentTimes() < 1) Show(m_Prefab->SpinRed, false);
    }
    // The day is over: only the finished line shows, and the wheel no longer pops up by itself.
    void ResetTurnPlateView()
    {
        SetText(m_Prefab->SpinTime, EndedText());
        Show(m_Prefab->SpinTimes, true);
        Show(m_Prefab->SpinPassTrack, false);
        Show(m_Prefab->AvIcon, false);
        Show(m_Prefab->SpinRed, false);
        Show(m_Prefab->SpinBtn, false);
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->RemovePanel(1, UIName::TurnPlatePanel);
    }
    // Every second: the time left; at the end the finished view, and past it a new wheel day,
    // whose countdown then runs on in the finished view.
    void StartWheelCountdown()
    {
        // This tick asks the wheel for the time left each time instead of keeping a fixed end, so
        // a day begun by ResetLastDayInfo is picked up without a new clock.
        std::weak_ptr<bool> alive = m_Alive;
        auto tick = [this, alive]
        {
            if (alive.expired() || m_Prefab == nullptr || m_Wheel == nullptr) return;
            const int s = m_Wheel->NowToEndSecond();
            if (s <= 0)
            {
                ResetTurnPlateView();
                if (s < 0) m_Wheel->ResetLastDayInfo();
                return;
            }
            SetText(m_Prefab->SpinTime, ViewHelp::GetTimeTextByTimestamp(s));
        };
        tick();
        if (*m_Alive) m_Clock = TimerMgr::CallInterval(tick, 1.0f, 0, true);
    }
    // Reports the new progress, then runs the bar from last to end over BarSeconds. Without a bar
    // neither happens.
    void AnimateStageBar(Platform::SpriteRenderer* bar, float last, float end, int progress)
    {
        if (bar == nullptr) return;
        // The report is kept apart from the animation: a standard exception thrown while building
        // or sending it is logged as a warning, and the bar still moves.
        try
        {
            AnalyticsProperties p = nlohmann::json{{"g_action", "addProgress"}, {"g_wheel_progress", progress}};
            Analytics::Track("g_wheel", p);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Warning("Track {0}", e.what());
        }
        Platform::Engine& engine = bar->Object()->GetEngine();
        // The callbacks hold the object's id and look it up when they run, so a bar destroyed
        // during the tween resolves to nothing and the step is skipped. The engine is held by
        // reference and must outlive the tween.
        const Platform::SceneObjectId id = bar->Object()->Id();
        std::weak_ptr<bool> alive = m_Alive;
        m_Bar = engine.Tweens().Float(last, end, BarSeconds,
                                      [&engine, id](float v)
                                      {
                                          if (Platform::SceneObject* o = engine.Resolve(id))
                                              Width(o->GetComponent<Platform::SpriteRenderer>(), SpinBar, v);
                                      });
        m_Bar.OnComplete(
            [&engine, id, alive, last, end]
            {
                Platform::SceneObject* o = engine.Resolve(id);
                // Only a move that reaches the full mark from below flashes: 0.6 to 1.0 does, 1.0
                // to 1.0 and 0.2 to 0.6 do not.
                if (alive.expired() || o == nullptr || end < 1.0f || last >= 1.0f) return;
                // A stage just filled: the bar flashes.
                Platform::SceneObject* effect = engine.CreateObject(FullEffect, o);
                effect->AddComponent<Platform::ParticleSystem>();
                // On a canvas its parts are the button's own pixels: at a quarter of its own
                // size the flash stays round the button.
                effect->SetLocalScale({FullEffectScale, FullEffectScale, FullEffectScale});
                // A negative layer index is raised to 0.
                effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
                // The effect is destroyed by itself after a delay, so finished flashes do not pile
                // up under the bar.
                engine.Destroy(effect, 1.0f);
            });
    }

    Platform::Tween m_Bar;
    GameMain::UGUI::TurnPlateBtnPrefab* m_Prefab = nullptr;
    TurnPlateModel* m_Wheel = nullptr;
};

// The treasure-chain button: it opens the chain's panel and counts down to the activity's end. It
// adds no subscriptions or tweens of its own, so the base Release is enough.
class ContinuousBoxesBtn final : public CountdownButton
{
public:
    void Init(Platform::SceneObject* node) override
    {
        auto* prefab = node != nullptr ? node->GetComponent<GameMain::UGUI::ContinuousBoxesBtnPrefab>() : nullptr;
        if (node == nullptr) return;
        const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::ContinuousBox);
        node->SetActive(id != 0 && prefab != nullptr);
        if (id == 0 || prefab == nullptr) return;
        OnClick(prefab->Btn, [] { Open(UIName::ContinuousBoxesPanel); });
        // The face and the countdown come with the activity's art row.
        const std::optional<CollectChestArt> art = ChestArt(id);
        // Without an art row the node stays active and its tap stays wired, but both backgrounds
        // are hidden and no countdown starts.
        if (!art)
        {
            Platform::Log::Error("treasure chain {0} has no art row; its button shows no face", id);
            Show(prefab->bg1, false);
            Show(prefab->bg2, false);
            return;
        }
        // Layout 1 picks the first background and 0 the second; another number shows neither.
        Show(prefab->bg1, art->layout == 1);
        Show(prefab->bg2, art->layout == 0);
        StartCountdown(node, ActivityHelper::GetEndTime(id, false), prefab->ContinuousBoxsTimeTxt);
    }
};
} // namespace

void RegisterCollectButtons()
{
    // Each factory call makes a new button and passes its ownership to the caller, so the flag,
    // the clock and the remembered icon place begin fresh.
    Hud::TownHostedButtons::Register("PushOffBtn", [] { return std::make_unique<PushOffBtn>(); });
    Hud::TownHostedButtons::Register("TurnPlateBtn", [] { return std::make_unique<TurnPlateBtn>(); });
    Hud::TownHostedButtons::Register("ContinuousBoxesBtn", [] { return std::make_unique<ContinuousBoxesBtn>(); });
}
} // namespace Orvik::Collect
