#include "liveops/collect/CollectButtons.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Orvik::Collect
{
using namespace HudPanels;

namespace
{
void Open(UIName name)
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(name, UIConfig::UILayer::Panel, {}, {}, true);
}

int SecondsTo(int64_t endMs)
{
    const int64_t left = endMs - ActivitySeams::Now();
    return static_cast<int>(left >= 0 ? left / 1000 : -((-left + 999) / 1000));
}

void Width(Platform::SpriteRenderer* bar, float full, float value, float height)
{
    if (bar == nullptr) return;
    if (auto* rt = bar->Object()->GetComponent<Platform::RectTransform>())
        rt->SetSizeDelta({full * std::clamp(value, 0.0f, 1.0f), height});
}

// A countdown every second while the button lives; a passed end hides it.
class CountdownButton : public Hud::TownHostedButton
{
public:
    void Release() override
    {
        *m_Alive = false;
        if (m_Clock) TimerMgr::Stop(m_Clock);
        m_Clock = 0;
    }

protected:
    void StartCountdown(Platform::SceneObject* node, int64_t endMs, Platform::TextLabel* label)
    {
        std::weak_ptr<bool> alive = m_Alive;
        auto tick = [this, alive, node, endMs, label]
        {
            if (alive.expired()) return;
            const int s = SecondsTo(endMs);
            if (s < 0)
            {
                node->SetActive(false);
                Release();
                return;
            }
            SetText(label, s == 0 ? Localized("General.Event.Finish") : ViewHelp::GetTimeTextByTimestamp(s));
        };
        tick();
        if (*m_Alive) m_Clock = TimerMgr::CallInterval(tick, 1.0f, 0, true);
    }

    RoutineHandle m_Clock{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class PushOffBtn final : public CountdownButton
{
public:
    void Init(Platform::SceneObject* node) override
    {
        auto* prefab = node != nullptr ? node->GetComponent<GameMain::UGUI::PushOffBtnPrefab>() : nullptr;
        if (node == nullptr) return;
        node->SetActive(false);
        const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
        auto* model = ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
        if (id == 0 || prefab == nullptr) return;
        if (model == nullptr)
        {
            Platform::Log::Error("Modle 数据为空---------dev");
            return;
        }
        const LevelData progress = model->GetCureenPushoOffGetCureenProgress(id);
        if (progress.Levelactivityrewards == nullptr) return; // every tier granted
        node->SetActive(true);
        Show(prefab->PushOffRedPoint, !PlayerHas(fmt::format("Active_{0}", id)));
        Width(prefab->PushOffSlider, 96.0f,
              progress.maxValue > 0 ? 0.9f * progress.curProgress / progress.maxValue : 0.0f, 14.0f);
        SetText(prefab->PushOffSliderTxt, fmt::format("{0}/{1}", progress.curProgress, progress.maxValue));
        StartCountdown(node, ActivityHelper::GetEndTime(id, false), prefab->PushOffCountTime);
        // The pieces collected since the last report go out now; the grant follows the answer.
        model->IsNeedRefresh(true);
        model->IsFirst = false;
        OnClick(prefab->Btn,
                [id]
                {
                    const auto record =
                        UserInfoActivity::Instance().GetDataById<Communication::ActivityLevelDataRef>(id);
                    Open(record && record->CurNum != 0 ? UIName::PushOffGiftPanel : UIName::PushOffDetailsPanel);
                });
    }

private:
    static bool PlayerHas(const std::string& key) { return PlayerGet(key).has_value(); }
};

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
        if (!open) return;
        const float value = wheel->GetSliderEndValueByTown(-1);
        Width(prefab->SpinPassSlider, 88.0f, value, 12.0f);
        const TurnPlateState state = wheel->GetCurrentState();
        Show(prefab->AvIcon, state == TurnPlateState::Av);
        Show(prefab->SpinRed, wheel->CurrentTimes() >= 1);
        SetText(prefab->SpinNum, std::to_string(std::max(wheel->CurrentTimes(), 0)));
        StartCountdown(node, wheel->MaxActivityTime, prefab->SpinTime);
        OnClick(prefab->TurnPlate, [] { Open(UIName::TurnPlatePanel); });
    }
};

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
        StartCountdown(node, ActivityHelper::GetEndTime(id, false), prefab->ContinuousBoxsTimeTxt);
    }
};
} // namespace

void RegisterCollectButtons()
{
    Hud::TownHostedButtons::Register("PushOffBtn", [] { return std::make_unique<PushOffBtn>(); });
    Hud::TownHostedButtons::Register("TurnPlateBtn", [] { return std::make_unique<TurnPlateBtn>(); });
    Hud::TownHostedButtons::Register("ContinuousBoxesBtn", [] { return std::make_unique<ContinuousBoxesBtn>(); });
}
} // namespace Orvik::Collect
