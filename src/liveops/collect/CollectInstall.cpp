/*
 * Puts the three collection models into the activity registry and answers questions about them
 * through free functions, so callers need not know the model types. Each function looks its model
 * up anew, and no pointer is held between calls. While a model is absent, commands do nothing and
 * queries give a fixed answer, except the wheel day, which is then worked out from the date.
 */
#include "liveops/collect/CollectInstall.h"

#include "frame/core/Framework.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/UserInfoActivity.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/UGUIComponent.h"

#include <memory>

namespace Orvik::Collect
{
namespace
{
PushOffModel* PushOff()
{
    return ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
}
TurnPlateModel* Wheel()
{
    return ActivityMgr::Instance().GetActivityModelByType<TurnPlateModel>(ActivityEnum::TurnPlate);
}
} // namespace

// The registry takes ownership of each model. The test before each one keeps a repeated call from
// replacing a model that already holds state.
void InstallCollectModels()
{
    ActivityMgr& mgr = ActivityMgr::Instance();
    if (PushOff() == nullptr) mgr.InstallModel(std::make_unique<PushOffModel>());
    if (mgr.GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox) == nullptr)
        mgr.InstallModel(std::make_unique<ContinuousBoxModel>());
    if (Wheel() == nullptr) mgr.InstallModel(std::make_unique<TurnPlateModel>());
}

// Without a model the answer is -1 here but 0 in the id lookup below, so the two need different
// tests.
int32_t PushOffTargetType()
{
    const PushOffModel* m = PushOff();
    return m ? m->GetCollectTargetType(ActivityEnum::PushOff) : -1;
}
int32_t PushOffIdByTargetType(int32_t type)
{
    const PushOffModel* m = PushOff();
    return m ? m->GetIdByTargetType(type) : 0;
}
void PushOffSetCurData(int32_t eventId, int32_t count)
{
    if (PushOffModel* m = PushOff()) m->SetCurData(eventId, count);
}

bool TurnPlateOpen()
{
    const TurnPlateModel* m = Wheel();
    return m && m->GetTurnPlateOpen();
}
void TurnPlateCheckNextRound()
{
    TurnPlateModel* m = Wheel();
    // The order matters: only a wheel that is set up is asked whether it is over, and only one
    // that is over may open the next round.
    if (m && m->IsSetUp() && m->CheckActivityIsOver()) m->CheckCanBeOpenNext();
}
bool TurnPlateCanAddTimes(int32_t passed)
{
    const TurnPlateModel* m = Wheel();
    return m && m->CheckCanAddTimes(passed);
}
void TurnPlateRefreshPassLevel(int32_t incrSpinNum)
{
    if (TurnPlateModel* m = Wheel()) m->RefreshPassLevel(incrSpinNum);
}
bool TurnPlateCanAutoPop()
{
    const TurnPlateModel* m = Wheel();
    return m && m->CanAutoPopPanel();
}
int32_t TurnPlatePassLevelTimes()
{
    const TurnPlateModel* m = Wheel();
    return m ? m->PassLevelTimes : 0;
}
int32_t TurnPlateDay()
{
    const TurnPlateModel* m = Wheel();
    // Without a model the day comes from the local date: 1 February gives 32.
    return m != nullptr ? m->WireDay() : DayOfYear(LocalDateNumber(NowMs()));
}
void CheckRemarkPanel()
{
    auto* boxes = ActivityMgr::Instance().GetActivityModelByType<ContinuousBoxModel>(ActivityEnum::ContinuousBox);
    if (boxes == nullptr) return;
    // The flag is read and cleared before anything is shown, so each setting of it queues at most
    // one panel. An empty list or a missing UI component uses it up as well.
    const bool show = boxes->isNeedShowRemarkPanel && !boxes->remarkInfoRef.empty();
    boxes->isNeedShowRemarkPanel = false;
    if (!show) return;
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(UIName::GetReMarkPanel, UIConfig::UILayer::Panel, {}, boxes->remarkInfoRef, false,
                           PanelConfig::TownGroup);
}

std::vector<std::pair<std::string, int64_t>> EventFigures(int32_t rowId)
{
    std::vector<std::pair<std::string, int64_t>> figures;
    UserInfoActivity& store = UserInfoActivity::Instance();
    switch (ActivityHelper::GetTypeById(rowId))
    {
    case ActivityEnum::PushOff:
        if (const PushOffModel* m = PushOff())
        {
            const auto record = store.GetDataById<Communication::ActivityLevelDataRef>(rowId);
            const int32_t paid = record ? record->RewardNum : 0;
            int64_t tiers = 0;
            // Counts the thresholds that the paid amount has reached: with 10, 20 and 40 and 20
            // paid, tiers is 2 of 3. If 25 are collected, pending is 25 - 20 = 5. Without a record
            // the paid amount and pending are both 0.
            for (int32_t t : m->Thresholds(rowId))
                tiers += t <= paid ? 1 : 0;
            figures = {{"tiers", tiers},
                       {"tiers_total", static_cast<int64_t>(m->Thresholds(rowId).size())},
                       {"pending", record ? record->CurNum - record->RewardNum : 0}};
        }
        break;
    case ActivityEnum::TurnPlate:
        // Only the row the wheel is set up for has figures; another wheel row gives an empty list.
        if (const TurnPlateModel* m = Wheel(); m && m->IsSetUp() && rowId == m->ActivityId())
            figures = {{"spins_total", m->SpinTotal}, {"spins_used", m->UseTimes}, {"video_spins", m->AvTimes}};
        break;
    case ActivityEnum::ContinuousBox:
    {
        // A chain without a record reads as chest 0.
        const auto record = store.GetDataById<Communication::EndlessTreasureDataRef>(rowId);
        figures = {{"chest", record ? record->Index : 0}};
        break;
    }
    default:
        break;
    }
    return figures;
}
} // namespace Orvik::Collect
