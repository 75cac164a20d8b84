// The collection events' panels. Sections, in order (search for the first name):
//   PushOffGiftPanelPresenter      the level-target event's gift panel
//   PushOffDetailsPanelPresenter   its rules panel
//   PushOffAnimPanelPresenter      its progress motion after a level: target fly-in, gift boxes, rewards
//   ContinuousBoxesPanelPresenter  the chest chain: rows, locks, claims, purchases, reward flight
//   GetReMarkPanelPresenter        the remark panel: the goods of the remarked purchases
//   RegisterCollectPanels          registration and the panel preview's data
#include "liveops/collect/CollectPanels.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/rows/DRLevelactivity.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/collect/CollectButtons.h"
#include "liveops/collect/CollectEvents.h"
#include "liveops/collect/CollectPanelHelp.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/collect/treasure/ContinuousBoxModel.h"
#include "liveops/collect/wheel/TurnPlateModel.h"
#include "liveops/collect/wheel/TurnPlatePanelPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/framework/DataTableComponent.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "player/widgets/PriceButton.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UINameTables.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIName.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <memory>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// Looks up the running model of an activity as its concrete type. The callers test the result for
// null together with the open id and close their panel when either is missing, so keep that pair
// of checks when a new panel uses it.
template <class T> T* Model(ActivityEnum kind)
{
    return ActivityMgr::Instance().GetActivityModelByType<T>(kind);
}

// The tip needs the ErrorCodeDesc singleton, while the log line is written either way, so the key
// can still be traced when nothing appeared on screen.
void Tip(const std::string& key)
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
    Platform::Log::Info("collect tip: {0}", key);
}

// Whole seconds until endMs, rounded down on both sides of zero. C++ division truncates towards
// zero, so a plain division would turn -1 ms into 0 and the countdowns would run one second too
// long. Traced: 1500 ms gives 1, 999 gives 0, -1 gives -((1 + 999) / 1000) = -1, -1000 gives -1
// and -1001 gives -2.
int SecondsTo(int64_t endMs)
{
    const int64_t left = endMs - ActivitySeams::Now();
    return static_cast<int>(left >= 0 ? left / 1000 : -((-left + 999) / 1000));
}

// Ticks once a second towards endMs while the panel lives: show gets the seconds left, and
// close runs instead once the end has passed.
RoutineHandle StartCountdown(std::weak_ptr<bool> alive, int64_t endMs, std::function<void(int)> show,
                             std::function<void()> close)
{
    // The tick owns its callbacks by value, because the timer calls it long after StartCountdown
    // has returned. Those callbacks capture the presenter, which is why the alive flag is looked
    // at before either of them runs.
    auto tick = [alive = std::move(alive), endMs, show = std::move(show), close = std::move(close)]
    {
        // Only the existence of the flag is tested here, not its value. A closed presenter that
        // still exists is not held back by this line; its OnClose has to stop the returned handle.
        if (alive.expired()) return;
        const int s = SecondsTo(endMs);
        // Zero is still shown: the last partial second reads 0, and close runs on the first tick
        // after the end itself.
        if (s < 0) return close();
        show(s);
    };
    // Run once by hand, so the label has its text at once and not only after the first one-second
    // interval.
    tick();
    return TimerMgr::CallInterval(tick, 1.0f, 0, true);
}
} // namespace

// ---------------------------------------------------------------- tier ladder

void PushOffGiftPanelPresenter::SetView(ViewBase* view)
{
    // The cast leaves uiView null when the view is of another type; Init treats that like a
    // missing event and closes, so the later code may use uiView without asking again.
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::PushOffGiftPanel*>(view);
}

// Everything below the first check depends on three values being set in this order: the model, the
// open id, then m_CurLevel. RefreshItem compares each row with m_CurLevel and RowClick does the
// same on a tap, so InitList must not run before the tier in progress is known.
void PushOffGiftPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    m_Model = Model<PushOffModel>(ActivityEnum::PushOff);
    m_Id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
    if (uiView == nullptr || m_Model == nullptr || m_Id == 0)
    {
        Close();
        return;
    }
    // A null tier pointer in the progress means that no tier is left to work on. The panel then
    // has nothing to mark as current and closes before any button is wired.
    const LevelData progress = m_Model->GetCureenPushoOffGetCureenProgress(m_Id);
    if (progress.Levelactivityrewards == nullptr)
    {
        Platform::Log::Info("every tier of level-target {0} is granted; the tier panel closes", m_Id);
        Close();
        return;
    }
    // Taken once for the life of the panel: rows and tooltips keep judging by this level even if
    // progress changes while the panel is open.
    m_CurLevel = progress.Levelactivityrewards->Level;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    OnClick(uiView->DetailsBtn,
            []
            {
                if (UGUIComponent* ui = Framework::HasUGUI())
                    ui->OpenUI(UIName::PushOffDetailsPanel, UIConfig::UILayer::Panel, {}, {}, true);
            });
    // The row stays null when the table store, the table or the row is missing, so one test covers
    // all three. The title is then left as the template has it and the rest of the panel still
    // works.
    const DRLevelactivity* row = nullptr;
    if (Platform::DataTableComponent* store = Framework::HasDataTable())
        if (const auto* table = store->GetDataTable<DRLevelactivity>()) row = table->GetDataRow(m_Id);
    if (row != nullptr)
        SetText(uiView->Title, Localized(row->Title()));
    else
        Platform::Log::Error("no Levelactivity row {0}; the tier panel shows no title", m_Id);
    if (uiView->TargetItem)
        uiView->TargetItem->SetSprite(
            fmt::format("Assets/GameMain/MatchRuntime/Sprites/{0}.png",
                        Constant::GetTargetImg(static_cast<Constant::LevelTargetType>(m_Model->GeTargetType(m_Id)))));
    // The bar is resized, not scaled: 337 is its full width. With 12 of 30 collected it becomes
    // 337 * 12 / 30 = 134.8 wide. The float constant comes first so the division is not done in
    // integers, and a maximum of zero gives an empty bar instead of a division by zero.
    if (uiView->Slider != nullptr)
        if (auto* rt = uiView->Slider->Object()->GetComponent<Platform::RectTransform>())
            rt->SetSizeDelta({progress.maxValue > 0 ? 337.0f * progress.curProgress / progress.maxValue : 0.0f, 33.0f});
    SetText(uiView->SliderTitle, fmt::format("{0}/{1}", progress.curProgress, progress.maxValue));
    // The reward face of the tier in progress: the item's picture with its count or duration;
    // a chest tier keeps its box.
    const LevelTargetTier& current = *progress.Levelactivityrewards;
    // A pointer into the tier held behind progress, so no reward is copied. It is null for a tier
    // without rewards, and each use below tests it.
    const SingleArrayItemInfoRef* first = current.Reward.empty() ? nullptr : &current.Reward.front();
    const bool chest = current.Reward_type == 3;
    const bool timed = first != nullptr && !chest && Collect::IsTimedItem(first->itemId);
    if (first != nullptr && !chest && uiView->Gift != nullptr)
        uiView->Gift->SetSprite(UIHelp::GetItemImageUrlById(first->itemId));
    // The count follows the kind of reward: 500 coins read "500", three of another item read "X3".
    // Chests and timed items leave it empty, the timed ones because GiftTime carries their
    // duration instead.
    SetText(uiView->Num, first == nullptr || chest || timed      ? ""
                         : first->itemId == PushOffModel::CoinId ? std::to_string(first->num)
                                                                 : "X" + std::to_string(first->num));
    SetText(uiView->GiftTime, timed ? ViewHelp::GetTimeBySecondToHOrM(first->second) : "");
    OnClick(uiView->Bg, [this] { CloseTip(); });
    InitList();
    const int64_t end = ActivityHelper::GetEndTime(m_Id, false);
    // The handle is kept because the countdown does not look at the value of the alive flag;
    // OnClose stops it through m_Clock.
    m_Clock = StartCountdown(
        m_Alive, end, [this](int s) { SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s)); },
        [this] { Close(); });
}

// Builds the ladder by cloning the row template under Content once per tier. Without the template
// or the list it logs and leaves the ladder empty, while the header and countdown still run.
void PushOffGiftPanelPresenter::InitList()
{
    m_Rows.clear();
    if (uiView->PushOffItem == nullptr || uiView->Content == nullptr)
    {
        Platform::Log::Error("the tier panel has no row template or list; it shows no tiers");
        return;
    }
    // The scroll area gets its content by object id, and only vertical movement is allowed, since
    // the rows are stacked in one column.
    if (uiView->List != nullptr)
    {
        auto* scroll = uiView->List->Object()->GetOrAddComponent<Platform::ScrollRect>();
        scroll->SetContent(uiView->Content->Object()->Id());
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
    }
    Platform::Engine& engine = uiView->Content->Object()->GetEngine();
    const std::vector<LevelTargetTier>& tiers = m_Model->GetAllRewardsById(m_Id);
    // The highest tier on top.
    for (auto it = tiers.rbegin(); it != tiers.rend(); ++it)
    {
        Platform::SceneObject* copy =
            engine.Instantiate(*uiView->PushOffItem->Object(), uiView->Content->Object(), false);
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
        // Attach connects the fresh copy to its binder, which gives access to the row's nodes by
        // member. The cast yields null when no binder of this type is registered under the name.
        auto* row =
            dynamic_cast<GameMain::UGUI::PushOffItemPrefab*>(TemplateRegistry::Instance().Attach(*copy, "PushOffItem"));
        if (row == nullptr)
        {
            Platform::Log::Error("the tier row template has no binder; tier {0} is not shown", it->Level);
            continue;
        }
        // The binders belong to the cloned objects; m_Rows only points at them, so it must not
        // outlive the list's content.
        m_Rows.push_back(row);
        RefreshItem(*row, *it);
    }
    // Laid out now, so the first frame already shows the ladder in place.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*uiView->Content);
}

// Paints one row by comparing its level with m_CurLevel. With tier 4 in progress, rows 1 to 3 show
// Have and Right, row 4 shows Cur, and rows from 5 on show Lock and LockIcon. Both number labels
// are always filled, whichever of the states is visible.
void PushOffGiftPanelPresenter::RefreshItem(GameMain::UGUI::PushOffItemPrefab& row, const LevelTargetTier& tier)
{
    const int level = tier.Level;
    // Only the first tier hides Top. The other rows leave it as the template has it, so the row
    // copies must start from an unchanged template.
    if (level == 1) Show(row.Top, false);
    Show(row.Have, level < m_CurLevel);
    Show(row.Right, level < m_CurLevel);
    Show(row.Cur, level == m_CurLevel);
    Show(row.Lock, level > m_CurLevel);
    Show(row.LockIcon, level > m_CurLevel);
    SetText(row.CurLevel, std::to_string(level));
    SetText(row.LockLevel, std::to_string(level));
    // Reached tiers hide their reward, so their picture and texts are not prepared at all; the
    // block below runs for the tier in progress and the locked ones.
    Show(row.Reward, level >= m_CurLevel);
    if (level >= m_CurLevel)
    {
        // The tier's reward face: a chest tier its box, an item tier the item with its count or
        // time; a gift tier keeps the template's box, its contents shown on a tap.
        const SingleArrayItemInfoRef* first = tier.Reward.empty() ? nullptr : &tier.Reward.front();
        // The reward type picks which node carries the face: GiftItem for a single item, Gift for
        // a box. Type 1 takes its picture from the tier's resource, types 2, 5 and 6 from the
        // first reward. Every other type, 4 among them, falls through to the default and keeps the
        // template's look.
        switch (tier.Reward_type)
        {
        case 1:
            Show(row.Gift, false);
            Show(row.GiftItem, true);
            if (row.Icon != nullptr) row.Icon->SetSprite(Collect::GiftPictureSprite(tier.Resourceid));
            Show(row.Limit, false);
            SetText(row.Num, first != nullptr ? std::to_string(first->num) : "");
            SetText(row.Time, "");
            break;
        case 2:
        case 5:
        case 6:
        {
            Show(row.Gift, false);
            Show(row.GiftItem, true);
            if (row.Icon != nullptr && first != nullptr)
                row.Icon->SetSprite(UIHelp::GetItemImageUrlById(first->itemId));
            // Here an item counts as timed when it carries at least one second, not by its id. A
            // timed item shows Limit and its duration, any other shows "X" and its count, so the
            // two labels are never filled together.
            const bool timed = first != nullptr && first->second >= 1;
            Show(row.Limit, timed);
            SetText(row.Num, first == nullptr || timed ? "" : "X" + std::to_string(first->num));
            SetText(row.Time, timed ? ViewHelp::GetTimeBySecondToHOrM(first->second) : "");
            break;
        }
        case 3:
        {
            const std::string picture = Collect::GiftPictureSprite(tier.Resourceid);
            // An empty picture name leaves the template's sprite in place, so a chest without a
            // picture of its own still shows a box.
            if (row.Gift != nullptr && !picture.empty()) row.Gift->SetSprite(picture);
            Show(row.Gift, true);
            if (row.Gift != nullptr) row.Gift->Object()->SetLocalScale({1.2f, 1.2f, 1.0f});
            Show(row.GiftItem, false);
            break;
        }
        default:
            break;
        }
    }
    // The level is copied but the row is taken by reference, so the handler depends on the row
    // existing for as long as its button can be tapped. Both sit on the same cloned object.
    OnClick(row.ItemBtn, [this, level, &row] { RowClick(level, &row); });
}

// Returns to the state without a tooltip, which m_TipLevel = 0 stands for. The cells must be
// destroyed here, because ShowTip only adds cells and would otherwise list the next tier's rewards
// behind the old ones.
void PushOffGiftPanelPresenter::CloseTip()
{
    m_TipLevel = 0;
    if (uiView == nullptr) return;
    Show(uiView->TipPanel, false);
    if (uiView->TipList != nullptr)
        for (Platform::SceneObject* child : uiView->TipList->Object()->Children())
            child->GetEngine().Destroy(child);
}

// At most one tooltip is open. With tier 4 in progress and the tip of tier 6 showing, a tap on 6
// only closes it, a tap on 8 swaps it for the tip of 8, and a tap on 2 closes it and opens
// nothing.
void PushOffGiftPanelPresenter::RowClick(int level, GameMain::UGUI::PushOffItemPrefab* row)
{
    if (m_TipLevel != 0)
    {
        const bool same = m_TipLevel == level;
        CloseTip();
        if (same) return;
    }
    if (level <= m_CurLevel) return; // reached tiers and the one in progress show no tooltip
    for (const LevelTargetTier& tier : m_Model->GetAllRewardsById(m_Id))
        if (tier.Level == level) ShowTip(tier, row);
}

// Fills the tooltip in one of two forms. Types 3 and 4 list their rewards as cells; the other
// types show a line of text, fixed for type 5 and otherwise taken from the activity's row. Only
// one of TipItem and TipDes is visible, and the placing at the end moves that one.
void PushOffGiftPanelPresenter::ShowTip(const LevelTargetTier& tier, GameMain::UGUI::PushOffItemPrefab* row)
{
    if (uiView->TipPanel == nullptr) return;
    PlaySound(10);
    m_TipLevel = tier.Level;
    // Over the rows, which were made after the panel's own nodes.
    const UIDepth* depth = uiView->UIObj != nullptr ? uiView->UIObj->GetComponent<UIDepth>() : nullptr;
    // The tip is sorted five orders above the panel's own depth. A panel without a UIDepth counts
    // as order 0.
    UIDepth::GiveOwnOrder(uiView->TipPanel->Object(), (depth != nullptr ? depth->order : 0) + 5);
    Show(uiView->TipPanel, true);
    const bool items = tier.Reward_type == 3 || tier.Reward_type == 4;
    Show(uiView->TipItem, items);
    Show(uiView->TipDes, !items);
    if (items && uiView->TipItemCell != nullptr && uiView->TipList != nullptr)
    {
        // One cell per reward, its picture over its count or time, a plus between two.
        Platform::Engine& engine = uiView->TipList->Object()->GetEngine();
        for (const SingleArrayItemInfoRef& entry : tier.Reward)
        {
            // The first entry is recognised by its address, which works only because the loop
            // takes its entries by reference. Each later entry puts a plus in front of itself, so
            // three rewards make two pluses and none trails at the end.
            if (&entry != &tier.Reward.front() && uiView->TipAdd != nullptr)
                engine.Instantiate(*uiView->TipAdd->Object(), uiView->TipList->Object(), false)->SetActive(true);
            Platform::SceneObject* copy =
                engine.Instantiate(*uiView->TipItemCell->Object(), uiView->TipList->Object(), false);
            copy->SetActive(true);
            if (auto* cell =
                    dynamic_cast<GameMain::UGUI::TipItemPrefab*>(TemplateRegistry::Instance().Attach(*copy, "TipItem")))
                RefreshTipItem(*cell, entry);
        }
    }
    else if (tier.Reward_type == 5)
        SetText(uiView->TipDesTxt, Localized("Event_Notice_0001_3") + " X2");
    else
    {
        const DRLevelactivity* activity = nullptr;
        if (Platform::DataTableComponent* store = Framework::HasDataTable())
            if (const auto* table = store->GetDataTable<DRLevelactivity>()) activity = table->GetDataRow(m_Id);
        SetText(uiView->TipDesTxt, activity != nullptr ? Localized(activity->Reward_statement()) : "");
    }
    // Below the row when it stands in the upper half of the panel, else above it.
    Platform::SpriteRenderer* box = items ? uiView->TipItem : uiView->TipDes;
    // The row's position is converted into the tip panel's own space, so the result holds wherever
    // the list is scrolled. A row at y 200 puts the box at 200 - 150 = 50, a row at -200 puts it
    // at -200 + 150 = -50, and a row exactly at 0 gets it above. The x stays 0, so the box keeps
    // to the middle.
    if (box != nullptr && row != nullptr && row->ItemBtn != nullptr)
    {
        const Platform::Vector3 at =
            uiView->TipPanel->Object()->InverseTransformPoint(row->ItemBtn->Object()->Position());
        const float below = at.y > 0.0f ? -1.0f : 1.0f;
        box->Object()->SetLocalPosition({0.0f, at.y + below * 150.0f, 0.0f});
    }
}

// The kind of item is read from the first digit of its id, with coins tested first because they
// have a picture and a label of their own. An id starting with 3 shows its count in Num, one
// starting with 2 its duration, and the duration goes into GoldNum, not Num. The unused label is
// cleared so no template text remains.
void PushOffGiftPanelPresenter::RefreshTipItem(GameMain::UGUI::TipItemPrefab& cell, const SingleArrayItemInfoRef& entry)
{
    const std::string id = std::to_string(entry.itemId);
    if (entry.itemId == PushOffModel::CoinId)
    {
        if (cell.Icon != nullptr) cell.Icon->SetSprite("Assets/GameMain/Sprites/Item/Gold.png");
        SetText(cell.GoldNum, std::to_string(entry.num));
        SetText(cell.Num, "");
    }
    else if (id.front() == '3')
    {
        if (cell.Icon != nullptr) cell.Icon->SetSprite(UIHelp::GetItemImageUrlById(entry.itemId));
        SetText(cell.GoldNum, "");
        SetText(cell.Num, "X" + std::to_string(entry.num));
    }
    else if (id.front() == '2')
    {
        if (cell.Icon != nullptr) cell.Icon->SetSprite(UIHelp::GetItemImageUrlById(entry.itemId));
        SetText(cell.GoldNum, ViewHelp::GetTimeBySecondToHOrM(entry.second));
        SetText(cell.Num, "");
    }
    else
        Platform::Log::Warning("tier tooltip: item {0} keeps the template's face", entry.itemId);
}

// Swallows taps on the panel's own background and passes the rest on to the base class. Without a
// view or background TapOutside answers true, so the base class still gets the tap.
void PushOffGiftPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    if (Collect::TapOutside(uiView ? uiView->Bg : nullptr)) PresenterBase::MaskClick(clicked);
}

// Stopping the clock is what ends the countdown: its tick checks that the flag exists and would go
// on writing to the view after the flag turned false. The handle is empty when Init gave up early,
// hence the test. Both steps come before the base class closes.
void PushOffGiftPanelPresenter::OnClose()
{
    *m_Alive = false;
    if (m_Clock) TimerMgr::Stop(m_Clock);
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- level-target rules

namespace
{
}

// A view of another type leaves uiView null, and Init then closes the panel before touching it.
void PushOffDetailsPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::PushOffDetailsPanel*>(view);
}

// Shows the rules text, the main prize and the remaining time of the open level-target event. The
// prize is taken from the highest tier, and both layouts are filled before one of them is chosen,
// so the choice of layout needs no second pass over the texts.
void PushOffDetailsPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    auto* model = Model<PushOffModel>(ActivityEnum::PushOff);
    activeId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
    if (uiView == nullptr || model == nullptr || activeId == 0)
    {
        Platform::Log::Info("no level-target event is open; the rules panel closes");
        Close();
        return;
    }
    OnClick(uiView->CloseBtn, [this] { Close(); });
    OnClick(uiView->MaskBtn, [this] { Close(); });
    // Both buttons lead to the same handler. Only one of them is visible, and the handler asks
    // again whether levels are left, so the grey one answers with a tip instead of doing nothing.
    OnClick(uiView->PlayOnBtn, [this] { PlayOnBtnClick(); });
    OnClick(uiView->GrayBtn, [this] { PlayOnBtnClick(); });
    const DRLevelactivity* row = nullptr;
    if (Platform::DataTableComponent* store = Framework::HasDataTable())
        if (const auto* table = store->GetDataTable<DRLevelactivity>()) row = table->GetDataRow(activeId);
    if (row != nullptr)
    {
        SetText(uiView->Title, Localized(row->Title()));
        SetText(uiView->Des, Localized(row->Statement()));
    }
    else
        Platform::Log::Error("no Levelactivity row {0}; the rules panel shows no text", activeId);
    SetText(uiView->PlayOnText, Localized("Level.Button.Play"));
    SetText(uiView->GrayText, Localized("Level.Button.Play"));
    SetText(uiView->GrandPrize, Localized("Event_Notice_0002_5"));
    SetText(uiView->GrandPrize2, Localized("Event_Notice_0002_5"));
    // Sorted in a copy, so the order of the model's list does not matter here and does not change.
    // The pointer prize and the reference first below point into this copy, so they are good only
    // inside this method.
    std::vector<LevelTargetTier> tiers = model->GetAllRewardsById(activeId);
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.Level < b.Level; });
    const SingleArrayItemInfoRef* prize = nullptr;
    // After sorting, the last entry is the highest tier. Its first coin entry becomes the prize
    // and the search stops there, so a second coin entry would not be added to the amount.
    if (!tiers.empty())
        for (const SingleArrayItemInfoRef& c : tiers.back().Reward)
            if (c.itemId == PushOffModel::CoinId)
            {
                SetText(uiView->GoldNum, std::to_string(c.num));
                SetText(uiView->GoldNum2, std::to_string(c.num));
                prize = &c;
                break;
            }
    // A last tier without coins shows its first reward in the coin's place, with its count or
    // duration, so the card never shows a prize without what it is.
    std::string icon = "Assets/GameMain/Sprites/Item/icon1.png";
    if (prize == nullptr && !tiers.empty() && !tiers.back().Reward.empty())
    {
        // The amount follows the item: a timed item shows its duration, any other "X" and its
        // count, for example "X2". The icon is switched together with the text, since the default
        // icon stands for coins.
        const SingleArrayItemInfoRef& first = tiers.back().Reward.front();
        const std::string amount = Collect::IsTimedItem(first.itemId) ? ViewHelp::GetTimeBySecondToHOrM(first.second)
                                                                      : "X" + std::to_string(first.num);
        SetText(uiView->GoldNum, amount);
        SetText(uiView->GoldNum2, amount);
        icon = UIHelp::GetItemImageUrlById(first.itemId);
    }
    // Both layouts get the icon, whichever is shown later. A layout without a "Coin" child, or a
    // child without a sprite, is skipped.
    for (Platform::SpriteRenderer* layout : {uiView->Layout1, uiView->Layout2})
        if (Platform::SceneObject* coin = layout != nullptr ? layout->Object()->Find("Coin") : nullptr)
            if (auto* image = coin->GetComponent<Platform::SpriteRenderer>()) image->SetSprite(icon);
    const bool allDone = LevelConfigModel::CheckLevelIsEnd();
    Show(uiView->PlayOnBtn, !allDone);
    Show(uiView->GrayBtn, allDone);
    // Layout 0 shows Layout1 and layout 1 shows Layout2; any other value shows neither. A missing
    // activity row counts as layout 0, so the card still appears without its texts.
    const int layout = row != nullptr ? row->Layout() : 0;
    Show(uiView->Layout1, layout == 0);
    Show(uiView->Layout2, layout == 1);
    const int64_t end = ActivityHelper::GetEndTime(activeId, false);
    std::weak_ptr<bool> alive = m_Alive;
    // Does the work of StartCountdown, but also reads the value of the flag. Once OnClose has set
    // it to false, a late tick does nothing even while the presenter object still exists.
    auto tick = [this, alive, end]
    {
        if (alive.expired() || !*alive.lock()) return;
        const int s = SecondsTo(end);
        if (s < 0) return Close();
        SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
    };
    tick();
    m_Clock = TimerMgr::CallInterval(tick, 1.0f, 0, true);
    // Tracking comes last and its exceptions are caught, so a failure there costs a log line and
    // leaves a panel that is already complete.
    try
    {
        AnalyticsProperties p = nlohmann::json{{"g_open_rule", activeId}};
        Analytics::Track("g_levelactivity_open", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

// Leads from the rules to a level. When all levels are done it shows a tip and stays open.
// Otherwise it asks for the start panel and then closes the gift panel, which may still be open
// underneath because its details button opens this one without closing itself.
void PushOffDetailsPanelPresenter::PlayOnBtnClick()
{
    PlaySound(ClickSound);
    if (LevelConfigModel::CheckLevelIsEnd())
    {
        Tip("Level.Full.Tip");
        return;
    }
    CheckPanelPopMgr::Instance().ChangeState(PanelState::Click);
    // the league decides which start panel a level opens with; it sits beside this event
    SEAM(CollectSeams::Current(), openLevelStart)();
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (ui->IsOpenView(UIName::PushOffGiftPanel)) ui->CloseUI(UIName::PushOffGiftPanel);
    Close();
}

void PushOffDetailsPanelPresenter::OnClose()
{
    *m_Alive = false;
    if (m_Clock) TimerMgr::Stop(m_Clock);
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- level-target animation

void PushOffAnimPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::PushOffAnimPanel*>(view);
}

// True only while a tap would do something: the mask button is visible and a step is stored. Both
// are needed, since MaskBtnClick hides the button and clears the step together, and during the
// flights neither is there.
bool PushOffAnimPanelPresenter::AwaitingTap() const
{
    return uiView != nullptr && uiView->MaskBtn != nullptr && uiView->MaskBtn->Object()->ActiveSelf() &&
           static_cast<bool>(m_OnTap);
}

// Every timed stage of the animation goes through here. The step usually captures this, so it runs
// only while the alive flag exists and is true. The handle is also kept in m_Steps, which lets
// OnClose stop whatever is still waiting.
void PushOffAnimPanelPresenter::After(float seconds, std::function<void()> step)
{
    std::weak_ptr<bool> alive = m_Alive;
    m_Steps.push_back(TimerMgr::SetTimeout(
        [alive, step = std::move(step)]
        {
            if (auto a = alive.lock(); a && *a) step();
        },
        seconds));
}

// The progress bar is not a node of this panel: the motion is sent out as an event with the start,
// the target, the maximum and the duration. FireNow delivers it during the call, so it falls on
// the same frame as the panel's own step. Without an event component the animation goes on without
// the bar.
void PushOffAnimPanelPresenter::Slider(int cur, int target, int max, float time)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, RefreshPushOffSliderEventArgs::Create(cur, target, max, time));
}

// Announces the gift to be shown for a tier, with or without motion. The tier is null once every
// tier is granted, so whoever handles the event has to accept a null tier.
void PushOffAnimPanelPresenter::Gift(const LevelTargetTier* tier, bool anim, float delay)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, RefreshPushOffGiftEventArgs::Create(tier, anim, delay));
}

void PushOffAnimPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast returns null for another type, so opening the panel without
    // data keeps the default of IsFirst instead of throwing.
    if (const bool* first = std::any_cast<bool>(&data)) _data.IsFirst = *first;
    _pushOffModel = Model<PushOffModel>(ActivityEnum::PushOff);
    _activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
    if (uiView == nullptr || _pushOffModel == nullptr || _activityId == 0)
    {
        // The event closed between queuing and showing: nothing to play; what was held is committed.
        Platform::Log::Info("no level-target event is open; the collection panel closes");
        Close();
        return;
    }
    GetTownPosition();
    OnClick(uiView->MaskBtn, [this] { MaskBtnClick(); });
    // Hidden until a step waits for a tap. Each waiting stage first stores m_OnTap and then shows
    // this button.
    Show(uiView->MaskBtn, false);
    if (uiView->PushOffItem != nullptr) uiView->PushOffItem->Object()->SetPosition(_data.GiftPosition);
    Show(uiView->PushOffItem, false);
    SetText(uiView->Char, Localized("Event_Guide_0001_1"));
    SetText(uiView->Tip, Localized("Event_Guide_0002_1"));
    if (_data.IsFirst)
        After(0.1f, [this] { ReflushLevelPushOffView(); });
    else
        PlayGetTargetAnim();
}

// Read once at the start. All flights use the stored points, so a town button that moves while the
// panel plays does not bend a flight that has begun.
void PushOffAnimPanelPresenter::GetTownPosition()
{
    // The flights start and land on the town's buttons; without the town screen they stay at zero.
    const auto at = [](TownPoint point) { return Collect::TownPosition(point).value_or(Platform::Vector3{}); };
    _data.TargetItemPosition = at(TownPoint::TargetItem);
    _data.GiftPosition = at(TownPoint::Gift);
    _data.PlayBtnPosition = at(TownPoint::PlayBtn);
    _data.GoldBtnPosition = at(TownPoint::GoldBtn);
    _data.BalanceBtnPosition = at(TownPoint::BalanceBtn);
}

// Chooses the counter a reward flies to. Item 2001 and coins have their own; everything else,
// including the 0 used for a tier without rewards, goes to the play button.
Platform::Vector3 PushOffAnimPanelPresenter::Destination(int32_t itemId) const
{
    if (itemId == 2001) return _data.BalanceBtnPosition;
    if (itemId == PushOffModel::CoinId) return _data.GoldBtnPosition;
    return _data.PlayBtnPosition;
}

// Finds the skin for the box and checks it against the skins the asset manifest lists for the
// spine. A resource without a skin, or with one not in that list, gives "default". When the
// manifest has no entry for the spine there is nothing to check against and the name is used as it
// is.
std::string PushOffAnimPanelPresenter::ChooseBoxSkin(int32_t resourceId) const
{
    const std::optional<std::string> skin = Collect::BoxSkin(resourceId);
    if (!skin || skin->empty())
    {
        Platform::Log::Error("gift box resource {0} names no skin; the box shows its default skin", resourceId);
        return "default";
    }
    Platform::Engine* engine = Platform::Engine::Current();
    const Platform::AssetManifestEntry* entry = engine != nullptr ? engine->Manifest().Find(GiftSpine) : nullptr;
    if (entry != nullptr && std::find(entry->skins.begin(), entry->skins.end(), *skin) == entry->skins.end())
    {
        Platform::Log::Error("gift box resource {0} names the unknown skin \"{1}\"; the box shows its default skin",
                             resourceId, *skin);
        return "default";
    }
    return *skin;
}

// The object that pops, squashes and flies. If the view has no target picture its count label
// takes that part, so the motion still has something to move; with neither the callers skip the
// tweens.
Platform::SceneObject* PushOffAnimPanelPresenter::TargetIcon() const
{
    if (uiView == nullptr) return nullptr;
    if (uiView->TargetItem != nullptr) return uiView->TargetItem->Object();
    return uiView->TargetNum != nullptr ? uiView->TargetNum->Object() : nullptr;
}

// First stage: the collected pieces pop up in the middle, are doubled when that applies, and fly
// off. The scale steps add up to 2/15 + 1/30 + 1/10 + 1/10 + 2/15 = 0.5 s, and the delays below
// count from that end, so a change to the pop means changing them too.
void PushOffAnimPanelPresenter::PlayGetTargetAnim()
{
    m_Stage = Stage::FlyIn;
    const auto type = static_cast<Constant::LevelTargetType>(_pushOffModel->GeTargetType(_activityId));
    const int count = ActivityHelper::HaveTempNumByType(type);
    const bool doubled = ActivityHelper::IsDouble;
    if (uiView->TargetItem != nullptr)
    {
        uiView->TargetItem->SetSprite(
            fmt::format("Assets/GameMain/MatchRuntime/Sprites/{0}.png", Constant::GetTargetImg(type)));
        // The node's card tint is for its card; the piece shows in its own colours.
        uiView->TargetItem->SetColor(Platform::Color::White());
    }
    Show(uiView->TargetItem, true);
    Show(uiView->TargetEffect, true);
    Show(uiView->TargetNum, true);
    Show(uiView->DoubleNum, false);
    // The stored count already includes the doubling, so the half is shown first: a count of 12
    // starts as "X6" and becomes "X12" when the badge arrives.
    SetText(uiView->TargetNum, "X" + std::to_string(doubled ? count / 2 : count));
    if (Platform::SceneObject* icon = TargetIcon(); icon != nullptr && uiView->Parent != nullptr)
    {
        // The collected pieces pop up in the middle before they fly to the button.
        icon->SetPosition(uiView->Parent->Object()->Position());
        icon->SetLocalScale({0.0f, 0.0f, 0.0f});
        Platform::TweenManager& tweens = icon->GetEngine().Tweens();
        Platform::Tween pop = tweens.Sequence();
        pop.Append(tweens.Scale(icon, 1.2f, 2.0f / 15.0f));
        pop.AppendInterval(1.0f / 30.0f);
        pop.Append(tweens.Scale(icon, 0.9f, 0.1f));
        pop.Append(tweens.Scale(icon, 1.05f, 0.1f));
        pop.Append(tweens.Scale(icon, 1.0f, 2.0f / 15.0f));
        Veil(true, 2.0f / 15.0f, 1.0f / 30.0f);
    }
    // Without doubling the pieces rest for a third of a second after the pop and leave at about
    // 0.83 s. With doubling the badge starts at 0.5 s, the count changes at 0.5 + 8/9 = 1.39 s,
    // and the pieces leave at 0.5 + 52/45 = 1.66 s.
    if (!doubled)
    {
        After(0.5f + 1.0f / 3.0f, [this] { TargetFlyTo(); });
        return;
    }
    After(0.5f, [this] { PlayDoubleEffect(); });
    After(0.5f + 8.0f / 9.0f,
          [this, count]
          {
              // The badge reaches the count: a burst there, and the full count replaces the half.
              Show(uiView->DoubleImage, false);
              if (uiView->TargetNum != nullptr) Burst(uiView->TargetNum->Object()->Position(), DoubledBurstSize, 3);
              Show(uiView->DoubleNum, true);
              SetText(uiView->DoubleNum, "X" + std::to_string(count));
              SetText(uiView->TargetNum, "");
          });
    After(0.5f + 52.0f / 45.0f, [this] { TargetFlyTo(); });
}

// Fades the dark layer behind the animation in or out. It only changes how the screen looks;
// whether taps are taken depends on MaskBtn, a separate node.
void PushOffAnimPanelPresenter::Veil(bool on, float seconds, float delay)
{
    if (uiView == nullptr || uiView->Mask == nullptr) return;
    uiView->Mask->Object()->GetEngine().Tweens().Fade(uiView->Mask, on ? VeilAlpha : 0.0f, seconds).SetDelay(delay);
}

// The doubling badge appears beside the count, waits, and travels to it in an arc. All delays
// inside count from the start of this method, which PlayGetTargetAnim places at the end of the
// pop.
void PushOffAnimPanelPresenter::PlayDoubleEffect()
{
    Show(uiView->DoubleImage, true);
    if (uiView->DoubleImage == nullptr) return;
    Platform::SceneObject* badge = uiView->DoubleImage->Object();
    badge->SetLocalPosition({150.0f, -10.0f, 0.0f});
    Platform::TweenManager& tweens = badge->GetEngine().Tweens();
    // The alpha is set to 0 first, because the fade below runs from the current alpha to 1 and
    // would show nothing on a badge that is already opaque.
    Platform::Color c = uiView->DoubleImage->GetColor();
    c.a = 0.0f;
    uiView->DoubleImage->SetColor(c);
    tweens.Scale(badge, Platform::Vector3{1.05f, 0.83f, 1.0f}, 2.0f / 15.0f).SetEase(Platform::Ease::Linear);
    tweens.Fade(uiView->DoubleImage, 1.0f, 2.0f / 9.0f);
    // Read after the local position was set, so the path, which is in world space, begins exactly
    // where the badge stands. The middle point lies one unit higher and bends the flight into an
    // arc.
    const Platform::Vector3 from = badge->Position();
    const Platform::Vector3 to =
        uiView->TargetNum != nullptr ? uiView->TargetNum->Object()->Position() : Platform::Vector3{};
    tweens.Path(badge, {from, {from.x - 0.05f, from.y + 1.0f, from.z}, to}, 16.0f / 45.0f)
        .SetEase(Platform::Ease::Linear)
        .SetDelay(2.0f / 3.0f);
    if (Platform::SceneObject* icon = TargetIcon())
    {
        // The icon squashes as the badge lands on it.
        Platform::Tween squash = tweens.Sequence();
        // The squash starts at 14/15 s and ends at 14/15 + 4/45 + 1/15 = 49/45 s. The flight in
        // TargetFlyTo starts at 52/45 s, so the two never scale the icon at the same time.
        squash.AppendInterval(14.0f / 15.0f);
        squash.Append(
            tweens.Scale(icon, Platform::Vector3{1.1f, 0.9f, 1.0f}, 4.0f / 45.0f).SetEase(Platform::Ease::Linear));
        squash.Append(tweens.Scale(icon, 1.0f, 1.0f / 15.0f));
    }
}

// The pieces fly to the town's target button and shrink in 0.6 s. The burst is timed to the
// landing, and 1/15 s later the labels go and the progress stage starts. These two steps are
// scheduled even when there is no icon to move, so the sequence cannot get stuck here.
void PushOffAnimPanelPresenter::TargetFlyTo()
{
    if (Platform::SceneObject* icon = TargetIcon())
    {
        Platform::TweenManager& tweens = icon->GetEngine().Tweens();
        tweens.Move(icon, _data.TargetItemPosition, 0.6f).SetEase(Platform::Ease::InBack);
        tweens.Scale(icon, 0.42f, 0.6f);
        Veil(false, 1.0f / 6.0f, 1.0f / 30.0f);
        if (uiView->TargetEffect != nullptr) tweens.Scale(uiView->TargetEffect->Object(), 0.0f, 0.4f);
    }
    After(0.6f, [this] { Burst(_data.TargetItemPosition, LandedBurstSize); });
    After(0.6f + 1.0f / 15.0f,
          [this]
          {
              Show(uiView->TargetItem, false);
              Show(uiView->TargetNum, false);
              Show(uiView->DoubleNum, false);
              ReflushLevelPushOffView();
          });
}

// Paints the gift that flies in PlayGetGiftItem and GiftReset. Type 3 shows the box, types 1, 2, 5
// and 6 the single item, and any other type hides both. It changes no state besides the nodes, so
// it can be called again for the next tier.
void PushOffAnimPanelPresenter::RefreshGiftItem(const LevelTargetTier* tier)
{
    if (tier == nullptr) return; // the caller closes
    const bool box = tier->Reward_type == 3;
    Show(uiView->Gift, box);
    Show(uiView->GiftItem, !box && tier->Reward_type >= 1 && tier->Reward_type <= 6 && tier->Reward_type != 4);
    Platform::SceneObject* icon = uiView->Icon != nullptr ? uiView->Icon->Object() : nullptr;
    // Put back to the centre each time, because a type 5 tier shifts the icon below and the same
    // node is used again for the next tier.
    if (icon != nullptr) icon->SetLocalPosition({0, 0, 0});
    if (box)
    {
        // A resource without a picture keeps the gift box's own one.
        const std::string picture = Collect::GiftPictureSprite(tier->Resourceid);
        if (uiView->Gift != nullptr && !picture.empty()) uiView->Gift->SetSprite(picture);
        return;
    }
    if (tier->Reward.empty()) return;
    const SingleArrayItemInfoRef& first = tier->Reward.front();
    // The item's own picture on the face: a coin tier by its resource, buffs and boosters by the item.
    const bool item = tier->Reward_type == 2 || tier->Reward_type == 5 || tier->Reward_type == 6;
    if (uiView->Icon != nullptr && tier->Reward_type == 1)
        uiView->Icon->SetSprite(Collect::GiftPictureSprite(tier->Resourceid));
    if (uiView->Icon != nullptr && item) uiView->Icon->SetSprite(UIHelp::GetItemImageUrlById(first.itemId));
    if (icon != nullptr && tier->Reward_type == 5) icon->SetLocalPosition({4, 3, 0});
    // A coin tier never counts as timed, even if its entry carries seconds. For the others one
    // second or more shows the duration and leaves the count empty.
    const bool timed = tier->Reward_type != 1 && first.second >= 1;
    Show(uiView->Limit, timed);
    SetText(uiView->Num, tier->Reward_type == 1 ? std::to_string(first.num)
                         : timed                ? ""
                                                : "X" + std::to_string(first.num));
    SetText(uiView->GiftTime, timed ? ViewHelp::GetTimeBySecondToHOrM(first.second) : "");
}

// Moves the model forward and chooses the ending. No tier reached moves the bar and closes; one
// tier gives its gift or box; several run through the bars one by one and then show the merged
// rewards.
void PushOffAnimPanelPresenter::ReflushLevelPushOffView()
{
    m_Stage = Stage::Progress;
    // Must be read before UpdateLevel, which moves the event on: this is the only record of where
    // the bar stood. The same call after the update gives the place where it has to end.
    const LevelData before = _pushOffModel->GetCureenPushoOffGetCureenProgress(_activityId);
    RefreshGiftItem(before.Levelactivityrewards);
    _curReward = before.Levelactivityrewards;
    // The result holds plain pointers to tiers, and the delayed steps below keep them for seconds.
    // The tiers must therefore stay where they are in memory while the panel plays.
    const std::vector<const LevelTargetTier*> reached = _pushOffModel->UpdateLevel(_activityId, true);
    _pushOffModel->ResetAnimData();
    const LevelData after = _pushOffModel->GetCureenPushoOffGetCureenProgress(_activityId);
    if (_curReward == nullptr || reached.empty())
    {
        if (_curReward == nullptr)
            Platform::Log::Info("every tier of level-target {0} was granted; the collection panel closes", _activityId);
        Slider(before.curProgress, after.curProgress, after.maxValue, 0.2f);
        After(0.2f, [this] { Close(); });
        return;
    }
    // With one tier reached the bar first fills to that tier's own condition, not to the progress
    // after it. The rest is shown later, once the gift has been taken.
    if (reached.size() == 1)
    {
        const LevelTargetTier* t = reached.front();
        _curReward = t;
        Slider(before.curProgress, t->Active_condition, t->Active_condition, 0.2f);
        After(0.2f,
              [this, t]
              {
                  if (Platform::EventComponent* events = Framework::HasEvent())
                      events->FireNow(this, PushOffGiftPopUpEventArgs::Create(true));
                  // The box flag is set before the box opens, since the claim step reads it to
                  // decide whether the bar still has to be moved at the end.
                  if (t->Reward_type == 3)
                  {
                      _isGiftOrBox = true;
                      OpenGiftBoxRewardPanel();
                  }
                  else
                      PlayGetGiftItem();
              });
        return;
    }
    const size_t k = reached.size();
    // Each reached tier gets a slot of 1.3 s: its bar fills for 1 s, and the next tier's gift is
    // announced at the same moment with a delay of 0.9. Only the first bar starts at the old
    // progress, the later ones at 0, because each tier counts its own progress.
    for (size_t i = 0; i < k; ++i)
    {
        const LevelTargetTier* t = reached[i];
        const LevelTargetTier* next = i + 1 < k ? reached[i + 1] : nullptr;
        const int from = i == 0 ? before.curProgress : 0;
        After(1.3f * static_cast<float>(i),
              [this, t, next, from]
              {
                  Slider(from, t->Active_condition, t->Active_condition, 1.0f);
                  if (next != nullptr) Gift(next, true, 0.9f);
              });
    }
    // The time after all slots. With three tiers it is 3.9 s: the gift of the new current tier
    // comes at 3.9, its bar runs from 4.2 to 5.2, and the rewards open at 5.2, just as the bar
    // stops.
    const float tail = 1.3f * static_cast<float>(k);
    const LevelTargetTier* now = after.Levelactivityrewards;
    const int cur = after.curProgress, max = after.maxValue;
    After(tail, [this, now] { Gift(now, true, 0.0f); });
    After(tail + 0.3f, [this, cur, max] { Slider(0, cur, max, 1.0f); });
    After(tail + 1.3f, [this, reached] { OpenRewardPanel(reached); });
}

// The single gift flies to the middle, grows, and waits for a tap. The growth takes 7/15 + 1/15 +
// 1/10 = 19/30 s, the same as the delay of the step that stores the tap, so the gift has come to
// rest before it can be sent on.
void PushOffAnimPanelPresenter::PlayGetGiftItem()
{
    m_Stage = Stage::SingleGift;
    Veil(true, 2.0f / 15.0f);
    Show(uiView->PushOffItem, true);
    Show(uiView->Effect, true);
    if (uiView->PushOffItem != nullptr && uiView->CenterPos != nullptr)
    {
        // The gift leaves the button for the middle of the screen.
        Platform::SceneObject* item = uiView->PushOffItem->Object();
        Platform::TweenManager& tweens = item->GetEngine().Tweens();
        tweens.Move(item, uiView->CenterPos->Object()->Position(), 7.0f / 15.0f).SetEase(Platform::Ease::InBack);
        Platform::Tween grow = tweens.Sequence();
        grow.Append(tweens.Scale(item, 3.0f, 7.0f / 15.0f).SetEase(Platform::Ease::OutSine));
        grow.Append(
            tweens.Scale(item, Platform::Vector3{3.2f, 2.8f, 1.0f}, 1.0f / 15.0f).SetEase(Platform::Ease::Linear));
        grow.Append(tweens.Scale(item, 3.0f, 0.1f).SetEase(Platform::Ease::Linear));
    }
    After(19.0f / 30.0f,
          [this]
          {
              Show(uiView->Char, true);
              Show(uiView->Tip, true);
              // The tap step is stored before the mask button is shown at the end of this block,
              // so a visible button always has something to run.
              m_OnTap = [this]
              {
                  Show(uiView->Tip, false);
                  Veil(false, 0.2f);
                  if (uiView->PushOffItem != nullptr)
                  {
                      // Off to the counter its first reward feeds.
                      Platform::SceneObject* item = uiView->PushOffItem->Object();
                      Platform::TweenManager& tweens = item->GetEngine().Tweens();
                      const int32_t first = _curReward->Reward.empty() ? 0 : _curReward->Reward.front().itemId;
                      // The move waits 1/3 s and the shrinking 0.5 s, and both are shortened by
                      // their delay so they end together at 31/30 s. That is when the step below
                      // hides the gift.
                      tweens.Move(item, Destination(first), 31.0f / 30.0f - 1.0f / 3.0f)
                          .SetEase(Platform::Ease::InBack)
                          .SetDelay(1.0f / 3.0f);
                      tweens.Scale(item, 1.5f, 31.0f / 30.0f - 0.5f).SetDelay(0.5f);
                  }
                  After(31.0f / 30.0f,
                        [this]
                        {
                            // The first reward decides the counter it lands on and what is committed.
                            Show(uiView->PushOffItem, false);
                            Show(uiView->Char, false);
                            const int32_t id = _curReward->Reward.empty() ? 0 : _curReward->Reward.front().itemId;
                            // Only the part of the held rewards that belongs to the counter just
                            // reached is handed over here: coins through ResetCold, the rest
                            // through the buffs, with lives recounted for 2001. What remains is
                            // handed over by Commit when the panel closes.
                            if (id == 2001)
                            {
                                Collect::CommitTempBuffs();
                                Collect::RecountLives();
                            }
                            else if (id == PushOffModel::CoinId)
                                _pushOffModel->ResetCold();
                            else
                                Collect::CommitTempBuffs();
                            std::weak_ptr<bool> alive = m_Alive;
                            // WaitFrames does not go through After, so the alive check and the
                            // entry in m_Steps are repeated by hand. Without them GiftReset could
                            // run on a closed panel.
                            m_Steps.push_back(TimerMgr::WaitFrames(
                                [this, alive]
                                {
                                    if (auto a = alive.lock(); a && *a) GiftReset();
                                },
                                4));
                        });
              };
              Show(uiView->MaskBtn, true);
          });
}

// After a single gift was taken, brings out the gift of the next tier and lets it drop back into
// the button. The bar is first set to empty with the new maximum and no duration, so it does not
// run backwards from the full state. With no tier left the panel closes right after that.
void PushOffAnimPanelPresenter::GiftReset()
{
    const LevelData now = _pushOffModel->GetCureenPushoOffGetCureenProgress(_activityId);
    Slider(0, 0, now.maxValue, 0.0f);
    Gift(now.Levelactivityrewards, false, 0.9f);
    if (now.Levelactivityrewards == nullptr) return Close();
    RefreshGiftItem(now.Levelactivityrewards);
    Show(uiView->PushOffItem, true);
    if (uiView->PushOffItem != nullptr && uiView->CenterPos != nullptr)
    {
        // The next tier's gift comes out in the middle and drops back into the button.
        Platform::SceneObject* item = uiView->PushOffItem->Object();
        item->SetPosition(uiView->CenterPos->Object()->Position());
        Platform::TweenManager& tweens = item->GetEngine().Tweens();
        const Platform::Vector3 gift = _data.GiftPosition;
        Platform::Tween back = tweens.Sequence();
        // Appended tweens run one after another and each joined one runs beside the tween before
        // it: the gift pops, rests, falls while shrinking, dips 0.1 below the button and comes
        // back up.
        back.Append(tweens.Scale(item, 3.0f, 2.0f / 15.0f));
        back.Append(tweens.Scale(item, 2.7f, 0.1f));
        back.Append(tweens.Scale(item, 2.8f, 2.0f / 15.0f));
        back.Append(tweens.Scale(item, 3.0f, 0.1f));
        back.Append(tweens.Scale(item, 3.0f, 4.0f / 15.0f));
        back.Append(tweens.Move(item, {gift.x, gift.y + 0.5f, gift.z}, 0.4f).SetEase(Platform::Ease::InBack));
        back.Join(tweens.Scale(item, 1.0f, 0.4f));
        back.Append(tweens.Move(item, {gift.x, gift.y - 0.1f, gift.z}, 1.0f / 6.0f).SetEase(Platform::Ease::Linear));
        back.Join(tweens.Scale(item, Platform::Vector3{1.05f, 0.82f, 1.0f}, 1.0f / 6.0f));
        back.Append(tweens.Move(item, gift, 1.0f / 6.0f).SetEase(Platform::Ease::Linear));
        back.Join(tweens.Scale(item, 1.0f, 1.0f / 6.0f));
    }
    // The length of the sequence above, counting only the appended tweens: about 1.47 s in all. It
    // has to be changed together with them, or the gift disappears too early or stands idle before
    // the bar moves.
    const float back = 2.0f / 15 + 0.1f + 2.0f / 15 + 0.1f + 4.0f / 15 + 0.4f + 1.0f / 6 + 1.0f / 6;
    const int cur = now.curProgress, max = now.maxValue;
    After(back,
          [this, cur, max]
          {
              Show(uiView->PushOffItem, false);
              Slider(0, cur, max, 0.2f);
              After(0.2f, [this] { Close(); });
          });
}

// Shows the box of a single chest tier. The rewards normally come out of an opening box; a count
// without a slot layout skips the box and uses the plain rows. In that case m_BoxPosition stays
// unset, and this is how ShowRewards tells the two apart.
void PushOffAnimPanelPresenter::OpenGiftBoxRewardPanel()
{
    m_Stage = Stage::Box;
    Veil(true, 2.0f / 15.0f);
    m_awardList = _curReward->Reward; // a box lists its entries as they are
    const size_t n = m_awardList.size();
    if (n < 2 || n > 8)
    {
        // Slot layouts exist for 2 to 8 rewards: other counts come out as the plain list.
        Platform::Log::Warning("gift box of tier {0} has {1} rewards; shown as a plain list", _curReward->Level, n);
        _isGiftOrBox = false;
        After(0.2f, [this] { ShowRewards(0.2f); });
        return;
    }
    // The box idles 2 s, opens, and the items come out of it; its look is the tier's resource.
    m_BoxSkin = ChooseBoxSkin(_curReward->Resourceid);
    std::vector<Platform::SkeletonAnimation*> skeletons;
    if (uiView->AnimPos != nullptr)
    {
        Platform::SceneObject* pos = uiView->AnimPos->Object();
        Platform::SceneObject* gift = pos->GetEngine().CreateObject("Gift", pos);
        gift->SetLayer(pos->Layer());
        gift->SetLocalPosition({0.0f, 150.0f, 0.0f});
        // Kept as an id, so the claim step can find the box again and hide its parts, and simply
        // finds nothing if it is gone by then.
        m_Gift = gift->Id();
        // An empty node at the origin of the box; its world position is the point the rewards come
        // from.
        m_BoxPosition = pos->GetEngine().CreateObject("EffectPos", gift)->Position();
        for (const char* part : {"Back", "Front"})
        {
            // Back and Front are two skeletons with the same data, skin and animation. They have
            // to be changed together, as the step that opens the box does in its loop.
            auto* skeleton = pos->GetEngine().CreateObject(part, gift)->AddComponent<Platform::SkeletonAnimation>();
            skeleton->SetDataAsset(GiftSpine);
            skeleton->SetInitialSkinName(m_BoxSkin);
            skeleton->Initialize();
            skeleton->SetAnimation(0, "idle", true);
            skeletons.push_back(skeleton);
        }
        skeletons.back()->AddEventHandler(
            [](Platform::TrackEntry&, const Platform::AnimationEventInfo& e)
            {
                if (e.name == "lizi_play") Platform::Log::Debug("level-target box opens");
            });
    }
    After(0.2f,
          [this]
          {
              Show(uiView->Char, true);
              Show(uiView->Tip, true);
          });
    // At 2 s both skeletons switch from the idle loop to a single "open", and the rewards start
    // 0.7 s later. If the view has no AnimPos the list of skeletons is empty and the rewards still
    // appear.
    After(2.0f,
          [this, skeletons]
          {
              for (Platform::SkeletonAnimation* s : skeletons)
                  s->SetAnimation(0, "open", false);
              ShowRewards(0.7f);
          });
}

// The ending for several tiers at once. The tiers are merged into one list before anything is
// shown, so the slots hold merged entries and not one group per tier.
void PushOffAnimPanelPresenter::OpenRewardPanel(const std::vector<const LevelTargetTier*>& tiers)
{
    m_Stage = Stage::Several;
    Veil(true, 2.0f / 15.0f);
    m_awardList = PushOffModel::MergeRewards(tiers);
    After(0.2f,
          [this]
          {
              Show(uiView->Char, true);
              Show(uiView->Tip, true);
              ShowRewards(0.2f);
          });
}

// Slots count from 0 while the nodes count from 1: slot 2 with part "Icon" finds "_Reward3Icon",
// and an empty part finds the item itself.
Platform::SceneObject* PushOffAnimPanelPresenter::RewardNode(int slot, const char* part) const
{
    if (uiView == nullptr || uiView->UIObj == nullptr) return nullptr;
    return uiView->UIObj->FindDeep(fmt::format("_Reward{0}{1}", slot + 1, part));
}

// The place of reward i of n: rows of up to four, centred on the reward parent.
Platform::Vector3 PushOffAnimPanelPresenter::RewardPlace(size_t i, size_t n)
{
    // Needs i < n. For six rewards there are two rows: the first holds four at x -210, -70, 70 and
    // 210 with y 70, the second holds two at x -70 and 70 with y -70. The last row is centred on
    // its own count.
    constexpr size_t PerRow = 4;
    constexpr float Step = 140.0f;
    const size_t rows = (n + PerRow - 1) / PerRow;
    const size_t row = i / PerRow;
    const size_t inRow = row + 1 < rows ? PerRow : n - row * PerRow;
    const float x = (static_cast<float>(i % PerRow) - 0.5f * static_cast<float>(inRow - 1)) * Step;
    const float y = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * Step;
    return {x, y, 0.0f};
}

void PushOffAnimPanelPresenter::FillRewardItem(int slot, const SingleArrayItemInfoRef& reward)
{
    Platform::SceneObject* item = RewardNode(slot, "");
    if (item == nullptr) return;
    // From here on RewardNode no longer finds this item by its slot, because the name it searches
    // for is gone. ShowRewards therefore hides all slots before it fills any and keeps the items
    // by id.
    item->SetName(std::to_string(reward.itemId));
    const auto sprite = [](Platform::SceneObject* o)
    { return o != nullptr ? o->GetComponent<Platform::SpriteRenderer>() : nullptr; };
    const auto label = [](Platform::SceneObject* o)
    { return o != nullptr ? o->GetComponent<Platform::TextLabel>() : nullptr; };
    // The item's own name changed: its parts are read through the panel's root.
    Platform::SceneObject* icon = item->Find(fmt::format("_Reward{0}Icon", slot + 1));
    Platform::SceneObject* time = item->Find(fmt::format("_Reward{0}Time", slot + 1));
    Platform::SceneObject* num = item->Find(fmt::format("_Reward{0}Num", slot + 1));
    Platform::SceneObject* gold = item->Find(fmt::format("_Reward{0}GoldNum", slot + 1));
    if (Platform::SpriteRenderer* i = sprite(icon)) i->SetSprite(UIHelp::GetItemImageUrlById(reward.itemId));
    const bool timed = std::to_string(reward.itemId).front() == '2';
    // All three labels are turned off first and the branches turn on what they need, so nothing of
    // the template shows beside the right text.
    if (num != nullptr) num->SetActive(false);
    if (gold != nullptr) gold->SetActive(false);
    if (time != nullptr) time->SetActive(false);
    // Coins and timed items both write into the gold label, as a number or as a duration; other
    // items use Num with an "X". The Time node is shown for item 2001 alone.
    if (reward.itemId == PushOffModel::CoinId)
    {
        if (gold != nullptr) gold->SetActive(true);
        SetText(label(gold), std::to_string(reward.num));
    }
    else if (timed)
    {
        if (gold != nullptr) gold->SetActive(true);
        SetText(label(gold), ViewHelp::GetTimeBySecondToHOrM(reward.second));
        if (time != nullptr) time->SetActive(reward.itemId == 2001);
    }
    else
    {
        if (num != nullptr) num->SetActive(true);
        SetText(label(num), "X" + std::to_string(reward.num));
    }
}

// The node name joins the number of rewards and the place: the first of three is "_pos31", the
// third of five "_pos53". Counts below 2 or above RewardSlots have no layout and give null, and
// the caller then keeps the place from RewardPlace.
Platform::SceneObject* PushOffAnimPanelPresenter::BoxSlot(size_t i, size_t n) const
{
    if (uiView == nullptr || uiView->UIObj == nullptr || n < 2 || n > RewardSlots || i >= n) return nullptr;
    return uiView->UIObj->FindDeep(fmt::format("_pos{0}{1}", n, i + 1));
}

// Resolves the stored id at each call, so an item destroyed in the meantime gives null and not a
// dead pointer.
Platform::SceneObject* PushOffAnimPanelPresenter::RewardItem(size_t i) const
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && i < m_RewardItems.size() ? engine->Resolve(m_RewardItems[i]) : nullptr;
}

// Fills the reward slots, sends the items out one after another and prepares the tap that claims
// them. baseDelay is the wait before the first item: 0.7 s after an opening box, 0.2 s for a plain
// list.
void PushOffAnimPanelPresenter::ShowRewards(float baseDelay)
{
    size_t n = m_awardList.size();
    if (n > RewardSlots)
    {
        Platform::Log::Error("level-target {0} shows {1} rewards; only the first {2} have a place", _activityId, n,
                             RewardSlots);
        n = RewardSlots;
    }
    // Each reward comes out of the box (or the middle of the screen) to its own place.
    const Platform::Vector3 root = m_BoxPosition.value_or(Platform::Vector3{});
    m_RewardItems.clear();
    for (int k = 0; k < static_cast<int>(RewardSlots); ++k)
        if (Platform::SceneObject* item = RewardNode(k, "")) item->SetActive(false);
    for (size_t i = 0; i < n; ++i)
    {
        Platform::SceneObject* item = RewardNode(static_cast<int>(i), "");
        if (item == nullptr) continue;
        FillRewardItem(static_cast<int>(i), m_awardList[i]);
        item->SetActive(true);
        item->SetLocalPosition(RewardPlace(i, n));
        // Out of a box, each reward takes its slot of the box's layout for this many rewards.
        if (Platform::SceneObject* slot = m_BoxPosition ? BoxSlot(i, n) : nullptr) item->SetPosition(slot->Position());
        // The item is put at its final place first, only to read that place in world space. It
        // must happen before the next line moves it to the starting point.
        const Platform::Vector3 end = item->Position();
        item->SetPosition(root);
        item->SetLocalScale({0.0f, 0.0f, 0.0f});
        m_RewardItems.push_back(item->Id());
        const Platform::SceneObjectId id = item->Id();
        // Items start 0.05 s apart: with a base delay of 0.7 the fourth leaves at 0.85 s. The step
        // keeps the id and looks the item up when it runs, so an item that no longer exists is
        // passed over.
        After(baseDelay + 0.05f * static_cast<float>(i),
              [id, end]
              {
                  Platform::Engine* engine = Platform::Engine::Current();
                  Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
                  if (o == nullptr) return;
                  o->SetLocalScale({0.5f, 0.5f, 0.5f});
                  auto* animator = o->GetOrAddComponent<Platform::Animator>();
                  if (animator->Controller() != RewardItemAsset) animator->SetController(RewardItemAsset);
                  animator->SetEnabled(true);
                  animator->Play("Ani_GiftItem_appear");
                  Platform::TweenManager& tweens = o->GetEngine().Tweens();
                  tweens.Move(o, end, 0.5f).SetEase(Platform::Ease::OutBack);
                  tweens.Scale(o, 0.8f, 0.5f);
              });
    }
    // The moment the last item starts, from which taps are taken even though that item still has
    // half a second to fly. The test for zero matters because n is unsigned and n - 1 would wrap
    // to a huge number.
    const float enter = baseDelay + 0.05f * static_cast<float>(n == 0 ? 0 : n - 1);
    After(enter,
          [this]
          {
              m_OnTap = [this]
              {
                  m_Stage = Stage::Claim;
                  Show(uiView->Char, false);
                  Show(uiView->Tip, false);
                  // The box's parts are hidden, not destroyed, so only the rewards are left on
                  // screen for their flight.
                  if (Platform::SceneObject* gift = m_Gift ? uiView->UIObj->GetEngine().Resolve(m_Gift) : nullptr)
                      for (const char* part : {"Back", "EffectPos", "Front"})
                          if (Platform::SceneObject* o = gift->Find(part)) o->SetActive(false);
                  Veil(false, 0.2f);
                  // One after another, each reward flies to the counter it feeds.
                  const size_t count = m_RewardItems.size();
                  for (size_t i = 0; i < count; ++i)
                  {
                      // Flights are 0.6 s apart, about the length of one. Each reward bursts 17/30
                      // s after its start and vanishes 1/15 s later, so the next one leaves just
                      // before the last has gone.
                      const float start = 0.6f * static_cast<float>(i);
                      const int32_t itemId = i < m_awardList.size() ? m_awardList[i].itemId : 0;
                      const Platform::Vector3 to = Destination(itemId);
                      const Platform::SceneObjectId id = m_RewardItems[i];
                      After(start,
                            [id, to]
                            {
                                Platform::Engine* engine = Platform::Engine::Current();
                                Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
                                if (o == nullptr) return;
                                // The animator that played the entrance is switched off, so that
                                // from here on only the tweens drive the item.
                                if (auto* animator = o->GetComponent<Platform::Animator>()) animator->SetEnabled(false);
                                Platform::TweenManager& tweens = o->GetEngine().Tweens();
                                tweens.Move(o, to, 0.6f).SetEase(Platform::Ease::InBack);
                                tweens.Scale(o, 0.6f, 17.0f / 30.0f);
                            });
                      After(start + 17.0f / 30.0f,
                            [this, id, itemId, to]
                            {
                                Burst(to, RewardBurstSize);
                                // Held coins are released as the coin reward lands, so the counter
                                // moves with the burst. Buffs and lives wait for Commit after the
                                // last flight.
                                if (itemId == PushOffModel::CoinId) _pushOffModel->ResetCold();
                                After(1.0f / 15.0f,
                                      [id]
                                      {
                                          Platform::Engine* engine = Platform::Engine::Current();
                                          if (Platform::SceneObject* o =
                                                  engine != nullptr ? engine->Resolve(id) : nullptr)
                                              o->GetEngine().Tweens().Scale(o, 0.0f, 0.01f);
                                      });
                            });
                  }
                  // The end of the last flight. With three rewards it is 1.2 + 17/30 + 1/15 = 1.83
                  // s; with none the step runs at once, so an empty list still leads to the close.
                  const float last =
                      count == 0 ? 0.0f : 0.6f * static_cast<float>(count - 1) + 17.0f / 30.0f + 1.0f / 15.0f;
                  After(last,
                        [this]
                        {
                            // The rewards are handed over before the progress is read, and the
                            // close follows 0.2 s later. Commit marks itself as done, so the call
                            // in OnClose then adds nothing.
                            Commit();
                            const LevelData now = _pushOffModel->GetCureenPushoOffGetCureenProgress(_activityId);
                            if (_isGiftOrBox) Slider(0, now.curProgress, now.maxValue, 0.3f);
                            Gift(now.Levelactivityrewards, false, 0.9f);
                            After(0.2f, [this] { Close(); });
                        });
              };
              Show(uiView->MaskBtn, true);
          });
}

// A burst at a world point under the panel's effect parent, at `size` percent of its own size,
// sorted `above` over the panel; it is made at once so the flights and their bursts stay on the
// same frame.
void PushOffAnimPanelPresenter::Burst(Platform::Vector3 at, int size, int above)
{
    // Without an effect parent the burst is left out and the flights go on. The sorting order is
    // taken from the view's root; a root without a UIDepth counts as 0.
    if (uiView == nullptr || uiView->Parent == nullptr) return;
    Platform::SceneObject* parent = uiView->Parent->Object();
    Platform::SceneObject* root = BaseView != nullptr ? BaseView->GetObject() : nullptr;
    const UIDepth* rootDepth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
    Platform::Engine& engine = parent->GetEngine();
    Platform::SceneObject* effect = engine.CreateObject("Effect_shouji_common", parent);
    effect->AddComponent<Platform::ParticleSystem>();
    UIDepth* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = (rootDepth != nullptr ? rootDepth->order : 0) + above;
    // On the canvas the effect's parts are the panel's pixels: size 100 is its own size.
    const float s = static_cast<float>(size) / 100.0f;
    effect->SetLocalScale({s, s, s});
    effect->SetPosition(at);
    // An unknown layer name may come back as a negative number; the maximum turns that into layer
    // 0.
    effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
    // Removes itself after a second, so bursts of quick flights may overlap but do not pile up.
    engine.Destroy(effect, 1.0f);
}

// Runs the waiting step exactly once. The button is hidden and m_OnTap emptied before the call, so
// a second tap finds nothing, and a step that stores a follow-up is not wiped out afterwards. The
// local copy keeps the function alive while it runs.
void PushOffAnimPanelPresenter::MaskBtnClick()
{
    if (!m_OnTap) return;
    Show(uiView->MaskBtn, false);
    std::function<void()> tap = std::move(m_OnTap);
    m_OnTap = {};
    tap();
}

// Releases everything the model still holds back: coins, buffs and lives. The flag lets the end of
// the claim and OnClose both call it. Single parts may already have been released by a landing
// gift, so the calls in here have to bear being repeated.
void PushOffAnimPanelPresenter::Commit()
{
    if (m_Committed) return;
    m_Committed = true;
    if (_pushOffModel != nullptr) _pushOffModel->ResetCold();
    Collect::CommitTempBuffs();
    Collect::RecountLives();
}

// Stops the steps before committing, so no delayed flight runs on a closing panel. The commit
// needs a model and an open activity id, which are missing when Init found no event. The last
// event tells its listeners that the gift pop-up is over, on every way out.
void PushOffAnimPanelPresenter::OnClose()
{
    *m_Alive = false;
    for (RoutineHandle h : m_Steps)
        if (h) TimerMgr::Stop(h);
    m_Steps.clear();
    // Whatever the model held back reaches the player even when the panel ends early.
    if (_pushOffModel != nullptr && _activityId != 0) Commit();
    m_Stage = Stage::Closing;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, PushOffGiftPopUpEventArgs::Create(false));
    PresenterBase::OnClose();
}

// ---------------------------------------------------------------- treasure chain

namespace
{
constexpr int UnlockSound = 62;
constexpr const char* OpenButton = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe85%green_btn.png";
constexpr const char* LockedButton = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe85%grey_btn.png";
// The alpha of a locked chest's button and caption in a stalled chain.
constexpr float LockedFade = 0.4f;
// The line under the timer while the chain waits on a chest not sold here.
constexpr const char* NotSoldLine = "Event_Notice_0003_10";

// One "g_event_EndlessTreasure" event; a tracking failure is logged and the panel goes on.
void TrackChest(const char* action, nlohmann::json more)
{
    // The action comes first and the extra fields are laid over it, so a field named "g_action" in
    // more would replace it. Building the properties is inside the try as well as sending them.
    try
    {
        AnalyticsProperties p = nlohmann::json{{"g_action", action}};
        for (auto it = more.begin(); it != more.end(); ++it)
            p[it.key()] = it.value();
        Analytics::Track("g_event_EndlessTreasure", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
// Times in seconds from the start of a claim. At TickAt, which is 2/15, the button has shrunk away
// and the tick begins to grow for 0.25 s; it is full at 0.383, just before the next lock starts to
// break at UnlockAt.
constexpr float TickAt = 0.13333334f;
constexpr float UnlockAt = 0.4f;
// The sum of the slide's steps: TickAt 0.133 + a wait of 1.25 + the move of 0.4 + the settling of
// the last row, 0.2. Changing a delay or a duration in Claim means changing this too, or Fill cuts
// the motion short.
constexpr float SlideEnd = 1.98333334f;

// Turns a missing component into a missing object, so the arrays by place below can hold nulls and
// each use needs only one test.
Platform::SceneObject* ObjectOf(Platform::Component* c)
{
    return c != nullptr ? c->Object() : nullptr;
}
} // namespace

void ContinuousBoxesPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::ContinuousBoxesPanel*>(view);
}

// Same contract as the After of the animation panel: the step runs only while the flag exists and
// is true, and its handle waits in m_Steps for OnClose.
void ContinuousBoxesPanelPresenter::After(float seconds, std::function<void()> step)
{
    std::weak_ptr<bool> alive = m_Alive;
    m_Steps.push_back(TimerMgr::SetTimeout(
        [alive, step = std::move(step)]
        {
            if (auto a = alive.lock(); a && *a) step();
        },
        seconds));
}

// Sets up the chest chain: buttons, art, first fill, entrance and countdown. Rows, locks and
// buttons are handled by place, 0 to 3, and the arrays of view members turn a place into its node.
void ContinuousBoxesPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    m_Model = Model<ContinuousBoxModel>(ActivityEnum::ContinuousBox);
    const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::ContinuousBox);
    if (uiView == nullptr || m_Model == nullptr || id == 0)
    {
        Close();
        return;
    }
    // Stored only after the checks. OnClose tracks "closeMain" only for a stored id, so a panel
    // that gave up above is not counted as closed without having been entered.
    m_ActivityId = id;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::Button* buttons[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    for (int p = 0; p < Places; ++p)
        OnClick(buttons[p], [this, p] { ChestClick(p); });
    // The resting places are recorded before anything moves. Claim slides row k to the place of
    // row k - 1, and FillRow later puts each row back on its own place, both from this list.
    Platform::SpriteRenderer* rows[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
    for (Platform::SpriteRenderer* row : rows)
        m_Places.push_back(row != nullptr ? row->Object()->LocalPosition() : Platform::Vector3{});
    // Purchase results arrive as an event and not as the answer of the buy request, so without
    // this subscription a bought chest would never be claimed on screen.
    if (UIHelp)
        UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &ContinuousBoxesPanelPresenter::OnBuyShopItem);
    // Without an art row the panel falls back to three default chest pictures and a slogan.
    // Background and title names then stay empty, and the helper below hides those pictures.
    if (std::optional<CollectChestArt> art = Collect::ChestArt(id))
        m_Art = std::move(*art);
    else
    {
        Platform::Log::Error("treasure chain {0} has no art row; the panel shows the default chests", id);
        m_Art.chests[0] = "EndlessTreasure_Chest_1st";
        m_Art.chests[1] = "EndlessTreasure_Chest_2nd";
        m_Art.chests[2] = "EndlessTreasure_Chest_3rd";
        m_Art.slogan = "Event_Notice_0003_2";
    }
    // The activity's background and title pictures, placed by its layout.
    const bool second = m_Art.layout == 1;
    const auto picture = [](Platform::SpriteRenderer* image, const std::string& name, Platform::Vector3 at)
    {
        if (image == nullptr) return;
        Show(image, !name.empty());
        if (name.empty()) return;
        image->SetSprite(fmt::format("Assets/GameMain/UI/UguiSprite/ContinuousBoxes/{0}.png", name));
        image->Object()->SetLocalPosition(at);
    };
    picture(uiView->Bg, m_Art.background, second ? Platform::Vector3{0, 443, 0} : Platform::Vector3{0, 384, 0});
    picture(uiView->Title, m_Art.title, second ? Platform::Vector3{-2, 450, 0} : Platform::Vector3{-2, 457, 0});
    // The title line of the activity's layout.
    Show(uiView->TitleText1, !second);
    Show(uiView->TitleText2, second);
    if (second)
        SetText(uiView->TitleText2, Localized("Event_Notice_0003_8"));
    else
        SetText(uiView->TitleText1, Localized("Event_Notice_0003_9"));
    // Must come before the entrance, which skips rows that are not visible: Fill decides which of
    // them have a chest. The rows then come in at 0.2, 0.4 and 0.6 s.
    Fill();
    // The visible rows come in one after another.
    for (int p = 0; p < 3; ++p)
        After(0.2f * static_cast<float>(p) + 0.2f,
              [this, p, rows]
              {
                  Platform::SceneObject* row = ObjectOf(rows[p]);
                  if (row == nullptr || !row->ActiveSelf()) return;
                  auto* animator = row->GetOrAddComponent<Platform::Animator>();
                  if (animator->Controller() != RowAsset) animator->SetController(RowAsset);
                  animator->Play("Ani_common_in");
              });
    const int64_t end = ActivityHelper::GetEndTime(id, false);
    m_Clock = StartCountdown(
        m_Alive, end, [this](int s) { SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s)); },
        [this] { Close(); });
    TrackChest("enterMain", {{"g_skin_type", id}});
}

// Gives the lock's skeleton for a place, or null for a place out of range, a missing node or a
// lock that has none yet. ResetLock is what adds the skeleton.
Platform::SkeletonAnimation* ContinuousBoxesPanelPresenter::LockSkeleton(int place) const
{
    if (uiView == nullptr || place < 0 || place >= Places) return nullptr;
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
    Platform::SceneObject* o = ObjectOf(lock[place]);
    return o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

// The visible lock is what ChestClick goes by: a chest whose lock is still breaking counts as
// locked although the model already has it as the next one.
bool ContinuousBoxesPanelPresenter::LockShown(int place) const
{
    if (uiView == nullptr || place < 0 || place >= Places) return false;
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
    Platform::SceneObject* o = ObjectOf(lock[place]);
    return o != nullptr && o->ActiveSelf();
}

// Expects a place from 0 to 3. It also undoes a finished unlocking: clearing the tracks drops the
// "open" that PlayUnLockAnim queued, and the time scale of 0 holds the lock until that method sets
// it back to 1.
void ContinuousBoxesPanelPresenter::ResetLock(int place)
{
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
    Platform::SceneObject* o = ObjectOf(lock[place]);
    if (o == nullptr) return;
    // The lock stands still on the first frame of "shake" until the chest before it is taken.
    auto* skeleton = o->GetOrAddComponent<Platform::SkeletonAnimation>();
    if (skeleton->DataAsset() != LockAsset) skeleton->SetDataAsset(LockAsset);
    skeleton->Initialize();
    skeleton->ClearTracks();
    if (Platform::TrackEntry* shake = skeleton->SetAnimation(0, "shake", false)) shake->SetTimeScale(0.0f);
}

// There are three pictures, repeated down the column. The double remainder keeps the index in 0 to
// 2 for negative places too: 3 gives 0, 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
std::string ContinuousBoxesPanelPresenter::ChestPicture(int place) const
{
    return fmt::format("Assets/GameMain/UI/UguiSprite/ContinuousBoxes/{0}.png", m_Art.chests[((place % 3) + 3) % 3]);
}

// Puts one place into its resting state for a chest: position, scale, pictures, contents, lock and
// button. It undoes everything Claim animates, so the panel can call it at the end of any motion
// and get the same picture.
void ContinuousBoxesPanelPresenter::FillRow(int p, const TreasureChest& chest)
{
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* rows[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
    Platform::SpriteRenderer* cur[Places] = {v.Chest0Cur, v.Chest1Cur, v.Chest2Cur, v.Chest3Cur};
    Platform::SpriteRenderer* front[Places] = {v.Chest0Front, v.Chest1Front, v.Chest2Front, v.Chest3Front};
    Platform::RectTransform* lists[Places] = {v.Chest0GiftList, v.Chest1GiftList, v.Chest2GiftList, v.Chest3GiftList};
    Platform::SpriteRenderer* have[Places] = {v.Chest0Have, v.Chest1Have, v.Chest2Have, v.Chest3Have};
    Platform::Button* buy[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    Platform::TextLabel* price[Places] = {v.Chest0Price, v.Chest1Price, v.Chest2Price, v.Chest3Price};
    Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
    if (Platform::SceneObject* row = ObjectOf(rows[p]))
    {
        if (p < static_cast<int>(m_Places.size())) row->SetLocalPosition(m_Places[static_cast<size_t>(p)]);
        row->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Each place has its own chest picture; the one of the place above waits behind it.
    if (cur[p] != nullptr) cur[p]->SetSprite(ChestPicture(p));
    if (front[p] != nullptr)
    {
        // Two places on is the same picture as one place back, since they repeat every three:
        // place 1 asks for 3 and gets picture 0, the one of the place above. It is hidden here and
        // faded in when the row moves up.
        front[p]->SetSprite(ChestPicture(p + 2));
        front[p]->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    Show(front[p], false);
    // m_Index is the order of the last chest taken. With m_Index 4, chest 4 shows the tick, chest
    // 5 has a button and no lock, and chest 6 on are locked.
    const bool taken = m_Index >= chest.ChestOrder;
    if (lists[p] != nullptr) FillCells(lists[p]->Object(), chest.ChestContent);
    ResetLock(p);
    if (Platform::SceneObject* b = ObjectOf(buy[p])) b->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Platform::SceneObject* h = ObjectOf(have[p])) h->SetLocalScale({1.0f, 1.0f, 1.0f});
    Show(have[p], taken);
    Show(buy[p], !taken);
    const bool locked = m_Index + 1 < chest.ChestOrder;
    Show(lock[p], locked);
    if (chest.ChestType == 0)
    {
        SetText(price[p], Localized("Level.Button.Free"));
        // Set explicitly, because the place may have held a chest before whose price left the
        // button disabled.
        if (buy[p] != nullptr) buy[p]->SetInteractable(true);
    }
    else
    {
        // A product that cannot be found shows "?" as its price; the chest itself stays visible
        // with its contents.
        const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest.ChestShopId);
        ShowPrice(buy[p], price[p], product ? product->priceText : std::string("?"));
    }
    // Comes after the price, since it reads whether the button is still interactable and paints it
    // grey if not.
    PaintBuyButton(p, locked);
}

// One content cell per reward of the chest, made afresh under the row's list.
void ContinuousBoxesPanelPresenter::FillCells(Platform::SceneObject* list,
                                              const std::vector<SingleArrayItemInfoRef>& cells)
{
    Platform::Engine& engine = list->GetEngine();
    // Works on a copy of the child list, because taking a cell off its parent changes the list
    // being walked.
    for (Platform::SceneObject* old : std::vector<Platform::SceneObject*>(list->Children()))
    {
        // Off the list at once: the row is refilled before the end of the frame removes it.
        old->SetActive(false);
        old->SetParent(nullptr, false);
        engine.Destroy(old);
    }
    const std::optional<std::string> path = UIPrefabNameGen::GetPath(UguiIPrefabName::EndLessTreasureGiftItem);
    const UILayout* layout = path ? UILayoutLibrary::Instance().Get(*path) : nullptr;
    if (layout == nullptr)
    {
        Platform::Log::Error("the chest content cell template is missing; the chest shows no contents");
        return;
    }
    // Same layout rule as the reward rows, but three across and 100 apart. Five cells give a first
    // row at x -100, 0 and 100 with y 50, and a second row at x -50 and 50 with y -50.
    constexpr size_t PerRow = 3;
    constexpr float Step = 100.0f;
    const size_t n = cells.size();
    const size_t rows = (n + PerRow - 1) / PerRow;
    for (size_t k = 0; k < n; ++k)
    {
        const SingleArrayItemInfoRef& cell = cells[k];
        Platform::SceneObject* copy = UILayoutLibrary::Instance().Build(engine, *layout, list);
        TemplateRegistry::Instance().Attach(*copy, "EndLessTreasureGiftItem");
        copy->SetName("Cell" + std::to_string(k));
        copy->SetLayerRecursively(list->Layer());
        const size_t row = k / PerRow;
        const size_t across = row + 1 < rows ? PerRow : n - row * PerRow;
        copy->SetLocalPosition({(static_cast<float>(k % PerRow) - 0.5f * static_cast<float>(across - 1)) * Step,
                                (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * Step, 0.0f});
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* item = copy->GetComponent<GameMain::UGUI::EndLessTreasureGiftItemPrefab>();
        if (item == nullptr) continue;
        // Item 2001 has a duration too, but does not show the Time node; its text still goes into
        // TimeNum below.
        Show(item->Time, cell.second >= 1 && cell.itemId != 2001);
        SetText(item->TimeNum, "");
        if (item->Icon != nullptr)
            item->Icon->SetSprite(cell.itemId == 1001 ? std::string("Assets/GameMain/Sprites/Item/Gold.png")
                                                      : UIHelp::GetItemImageUrlById(cell.itemId));
        // The texts follow the kind of item its first digit names.
        const char first = std::to_string(cell.itemId).front();
        if (first == '2')
        {
            SetText(item->Num, "");
            SetText(item->TimeNum, ViewHelp::GetTimeBySecondToHOrM(cell.second));
            SetText(item->GoldNum, "");
        }
        else if (first == '3')
        {
            SetText(item->Num, "X" + std::to_string(cell.num));
            SetText(item->GoldNum, "");
        }
        else if (cell.itemId == 1001)
        {
            SetText(item->Num, "");
            SetText(item->GoldNum, std::to_string(cell.num));
        }
    }
}

// Brings the whole panel in line with the model. It is called after every claim, failure and
// purchase result, so the rows never have to be patched one by one. The index and the list are
// stored first because FillRow and Stalled read them.
void ContinuousBoxesPanelPresenter::Fill()
{
    auto [index, chests] = m_Model->GetContinuousBoxesData();
    m_Index = index;
    m_List = std::move(chests);
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* rows[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
    for (int p = 0; p < Places; ++p)
    {
        // Three places show; the fourth waits filled and hidden below, ready to slide in.
        const bool filled = p < static_cast<int>(m_List.size());
        if (filled) FillRow(p, m_List[static_cast<size_t>(p)]);
        Show(rows[p], filled && p < 3);
    }
    // The line under the timer says why a stalled chain never moves on, in place of the slogan.
    SetText(uiView->Des, Localized(Stalled() ? NotSoldLine : m_Art.slogan));
}

// The chain is stalled when the very next chest costs money and nothing can be sold here: no later
// chest can be reached then. A finished chain has no next chest and does not count as stalled.
bool ContinuousBoxesPanelPresenter::Stalled() const
{
    const auto next = std::find_if(m_List.begin(), m_List.end(),
                                   [this](const TreasureChest& c) { return c.ChestOrder == m_Index + 1; });
    return next != m_List.end() && next->ChestType != 0 && !SellsHere();
}

// Handles a tap on a chest. Only the chest right after m_Index does anything: a free one asks the
// server, a paid one starts a purchase. Later chests give a tip and taken ones are ignored. While
// m_CanClick is false, every tap is dropped.
void ContinuousBoxesPanelPresenter::ChestClick(int place)
{
    if (!m_CanClick || place >= static_cast<int>(m_List.size())) return;
    PlaySound(ClickSound);
    ClearEffects();
    // A copy, because the answer may come after Fill has replaced m_List, and the callback still
    // needs the chest that was tapped.
    const TreasureChest chest = m_List[static_cast<size_t>(place)];
    // A chest counts as open only once its lock is gone, so one still breaking is locked.
    if (LockShown(place) || chest.ChestOrder > m_Index + 1)
    {
        Tip("Event_Notice_0003_1");
        return;
    }
    if (chest.ChestOrder != m_Index + 1) return;
    if (chest.ChestType == 0)
    {
        // The chest opens on the server's answer; the panel waits for it.
        std::weak_ptr<bool> alive = m_Alive;
        // Taps are blocked before the request goes out, so a quick second tap cannot send it
        // again. Every way out must open them again: a refused request and a failed answer do so
        // here, a taken chest leaves it to Claim.
        m_CanClick = false;
        const bool sent = m_Model->TakeFreeChest(
            chest,
            [this, alive, place, chest](bool taken)
            {
                // The answer may arrive after the panel was closed; it is then dropped before
                // anything of the view is touched.
                if (auto a = alive.lock(); !a || !*a) return;
                if (!taken)
                {
                    m_CanClick = true;
                    Fill();
                    Tip("General.Tip.Connection_Lost");
                    return;
                }
                Platform::Log::Info("treasure chest {0} taken", chest.ChestOrder);
                TrackChest("clickProductFree", {{"g_skin_type", m_ActivityId}, {"g_chestID", chest.Id}});
                Claim(place);
            });
        if (!sent)
        {
            m_CanClick = true;
            Fill();
        }
        return;
    }
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest.ChestShopId);
    // BeginPurchase stands last on purpose: it marks the chest as pending, and the tests before it
    // make sure that a missing product or user leaves no mark behind.
    if (!product || !UserInfoModel::HasInstance() || !m_Model->BeginPurchase(chest)) return;
    m_CanClick = false;
    Show(uiView->LoadingPanel, true);
    TrackChest("clickProduct", {{"g_skin_type", m_ActivityId}, {"g_chestID", chest.Id}});
    // A true result only means that the request started. The loading panel stays up and taps stay
    // blocked until BuyOver gets the result of the purchase.
    if (!UserInfoModel::Instance().SendBuyRequestById(product->id, product->shopId, product->googleplayid,
                                                      product->appstoreid, false,
                                                      m_Model->RemarkJson(chest, ActivitySeams::Now())))
    {
        // Results name the shop id: the purchase that never started is dropped by it, so the
        // chest can be bought again.
        m_Model->OnPurchaseResult(product->shopId, 1);
        m_CanClick = true;
        Show(uiView->LoadingPanel, false);
        Collect::ErrorBox(Localized("Shop.Board_5"), Localized("Shop.Board_6"));
    }
}

// Plays the taking of a chest that the model has already granted: button out, tick in, rewards
// flying, next lock breaking, then the column sliding up. Nothing in here decides about ownership,
// so a panel closed half way loses only the show.
void ContinuousBoxesPanelPresenter::Claim(int place)
{
    m_CanClick = false;
    // Set before anything is animated, so the taken chest is no longer the next one and a tap on
    // it is ignored.
    m_Index = m_List[static_cast<size_t>(place)].ChestOrder;
    // The column slides while at least three chests are left after this one.
    const auto [index, after] = m_Model->GetContinuousBoxesData();
    const auto untaken = std::count_if(after.begin(), after.end(),
                                       [index = index](const TreasureChest& c) { return c.ChestOrder > index; });
    // With three chests left the view can still be filled after moving up; with two left the rows
    // stay where they are and only their state changes.
    m_Sliding = untaken >= 3;
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* rows[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
    Platform::SpriteRenderer* have[Places] = {v.Chest0Have, v.Chest1Have, v.Chest2Have, v.Chest3Have};
    Platform::Button* buy[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    Platform::TweenManager& tweens = uiView->UIObj->GetEngine().Tweens();
    if (Platform::SceneObject* b = ObjectOf(buy[place])) tweens.Scale(b, 0.0f, TickAt);
    After(TickAt,
          [this, place, have, buy]
          {
              Show(buy[place], false);
              Show(have[place], true);
              if (Platform::SceneObject* h = ObjectOf(have[place]))
              {
                  h->SetLocalScale({0.0f, 0.0f, 0.0f});
                  std::weak_ptr<bool> alive = m_Alive;
                  // Copied now, because Fill may replace the list before the tick has finished
                  // growing and the rewards fly.
                  const std::vector<SingleArrayItemInfoRef> cells = m_List[static_cast<size_t>(place)].ChestContent;
                  h->GetEngine()
                      .Tweens()
                      .Scale(h, 1.0f, 0.25f)
                      .SetEase(Platform::Ease::InBack)
                      .OnComplete(
                          [this, alive, cells, place]
                          {
                              if (auto a = alive.lock(); !a || !*a) return;
                              GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
                              Platform::SpriteRenderer* haves[Places] = {v.Chest0Have, v.Chest1Have, v.Chest2Have,
                                                                         v.Chest3Have};
                              Platform::SpriteRenderer* rowsNow[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
                              if (Platform::SceneObject* tick = ObjectOf(haves[place]))
                                  Burst(tick->Position(), ObjectOf(rowsNow[place]), -1, TickBurstSize);
                              FlyReward(cells);
                          });
              }
              // When the column stays, taps are free again as soon as the tick appears. The next
              // chest is still protected by its visible lock. A sliding column keeps taps blocked
              // until the end of the slide.
              if (!m_Sliding) m_CanClick = true;
          });
    const int next = place + 1;
    // Only a chest in the three visible places gets the unlocking played; the one waiting hidden
    // in the fourth is painted right by Fill.
    const bool hasNext = next < 3 && next < static_cast<int>(m_List.size());
    if (hasNext)
        After(UnlockAt,
              [this, next, buy]
              {
                  GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
                  Platform::SpriteRenderer* locks[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
                  if (Platform::SceneObject* lock = ObjectOf(locks[next]))
                      Burst(lock->Position(), ObjectOf(buy[next]), 2, LockBurstSize);
                  PlayUnLockAnim(next);
              });
    if (!m_Sliding)
    {
        // Nothing moves; without a lock to break the rows are read again once the tick is in.
        if (!hasNext) After(TickAt + 0.25f, [this] { Fill(); });
        return;
    }
    // The taken row shrinks from about 0.63 to 0.97 s and is gone before the others start to move
    // at 1.38 s.
    if (Platform::SceneObject* taken = ObjectOf(rows[place]))
        tweens.Scale(taken, 0.0f, 1.0f / 3.0f).SetDelay(0.5f + TickAt);
    Platform::SpriteRenderer* cur[Places] = {v.Chest0Cur, v.Chest1Cur, v.Chest2Cur, v.Chest3Cur};
    Platform::SpriteRenderer* front[Places] = {v.Chest0Front, v.Chest1Front, v.Chest2Front, v.Chest3Front};
    std::weak_ptr<bool> alive = m_Alive;
    // All rows below the taken one move, including the hidden fourth, which is shown here for the
    // first time.
    for (int k = place + 1; k < Places && k < static_cast<int>(m_List.size()); ++k)
    {
        Platform::SceneObject* row = ObjectOf(rows[k]);
        if (row == nullptr) continue;
        Show(rows[k], true);
        // Each chest moving up takes on the picture of the place it moves to.
        if (Platform::SpriteRenderer* f = front[k])
        {
            Show(f, true);
            f->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            tweens.Fade(f, 1.0f, 0.75f)
                .SetEase(Platform::Ease::InOutSine)
                .SetDelay(0.5f + TickAt)
                .OnComplete(
                    [this, alive, k, c = cur[k], f]
                    {
                        // Once faded in, the front picture becomes the row's main one and the
                        // front node is hidden again, so the swap itself cannot be seen. The front
                        // then gets the picture that belongs to row k itself.
                        if (auto a = alive.lock(); !a || !*a) return;
                        if (c != nullptr) c->SetSprite(f->Sprite());
                        Show(f, false);
                        f->SetSprite(ChestPicture(k + 1));
                    });
        }
        // k is at least 1, since the loop starts after the taken place, so k - 1 is always a valid
        // resting place.
        tweens.MoveLocal(row, m_Places[static_cast<size_t>(k - 1)], 0.4f)
            .SetEase(Platform::Ease::InOutSine)
            .SetDelay(1.25f + TickAt);
        // The fourth row starts at size 0 and grows only during the move, slightly over its size
        // and back. Its last step ends at 1.983 s and sets the length of the whole slide.
        if (k == 3)
        {
            // The row from below grows in as it arrives.
            row->SetLocalScale({0.0f, 0.0f, 0.0f});
            Platform::Tween grow = tweens.Sequence();
            grow.AppendInterval(1.25f + TickAt);
            grow.Append(tweens.Scale(row, 1.01f, 0.4f).SetEase(Platform::Ease::InOutSine));
            grow.Append(tweens.Scale(row, 1.0f, 0.2f).SetEase(Platform::Ease::InOutSine));
        }
    }
    // Fill puts the rows back on their resting places and fills them from the model's current
    // list. Sliding is cleared first and taps are opened last, so no tap meets a half-filled
    // column.
    After(SlideEnd,
          [this]
          {
              m_Sliding = false;
              Fill();
              m_CanClick = true;
          });
}

// Each content cell of a taken chest pops up around the slogan, rises and fades.
void ContinuousBoxesPanelPresenter::FlyReward(const std::vector<SingleArrayItemInfoRef>& cells)
{
    // The rewards appear around the slogan label, so without that label, its parent or the helper
    // that loads prefabs they are left out; the chest is taken all the same.
    if (UIHelp == nullptr || uiView == nullptr || uiView->Des == nullptr) return;
    Platform::SceneObject* des = uiView->Des->Object();
    if (des->Parent() == nullptr) return;
    const Platform::SceneObjectId parent = des->Parent()->Id();
    const Platform::Vector3 origin = des->LocalPosition();
    const size_t n = cells.size();
    std::weak_ptr<bool> alive = m_Alive;
    for (size_t k = 0; k < n; ++k)
    {
        // Loading may finish later, so the callback gets its own copy of the cell and the id of
        // the parent instead of pointers.
        const SingleArrayItemInfoRef cell = cells[k];
        UIHelp->LoadPrefab(
            UguiIPrefabName::FlyGift,
            [this, alive, parent, origin, n, k, cell](Platform::SceneObject* gift)
            {
                if (gift == nullptr) return;
                Platform::Engine& engine = gift->GetEngine();
                Platform::SceneObject* holder = engine.Resolve(parent);
                // If the panel or the parent is gone when the prefab arrives, the fresh object has
                // no owner and must be destroyed here.
                if (alive.expired() || holder == nullptr)
                {
                    engine.Destroy(gift);
                    return;
                }
                gift->SetParent(holder, false);
                gift->SetName("FlyGift");
                auto* fly = gift->GetComponent<GameMain::UGUI::FlyGiftPrefab>();
                if (fly != nullptr)
                {
                    if (fly->Icon != nullptr) fly->Icon->SetSprite(UIHelp::GetEndlessTreasureItemUrlById(cell.itemId));
                    // Timed items and 2001 show no "+" count. The text goes to Num and NumOutLine
                    // alike, as the two must always read the same.
                    const bool timed = cell.second >= 1 && cell.itemId != 2001;
                    Show(fly->Time, timed);
                    const std::string text = timed || cell.itemId == 2001 ? "" : "+" + std::to_string(cell.num);
                    SetText(fly->Num, text);
                    SetText(fly->NumOutLine, text);
                }
                Platform::Vector3 at = origin;
                // A single reward stays on the slogan's place. Several form two columns: the first
                // two at x -50 and 50, the next two 100 higher, and so on.
                if (n > 1)
                {
                    at.x += k % 2 == 0 ? -50.0f : 50.0f;
                    at.y += 100.0f * static_cast<float>(k / 2);
                }
                gift->SetLocalPosition(at);
                gift->SetLocalScale({0.0f, 0.0f, 0.0f});
                if (fly != nullptr && fly->Icon != nullptr)
                    Burst(fly->Icon->Object()->Position(), holder, 0, GiftBurstSize);
                // Done after the burst has taken index 0, so the gift goes in front of it in the
                // child order.
                gift->SetAsFirstSibling();
                Platform::TweenManager& tweens = engine.Tweens();
                Platform::Tween seq = tweens.Sequence();
                // Each further gift waits 0.2 s longer, so they pop up one after another even
                // though they are loaded together.
                if (n > 1) seq.AppendInterval(0.2f * static_cast<float>(k));
                seq.Append(tweens.Scale(gift, 1.2f, 0.13333334f));
                seq.Append(tweens.Scale(gift, 0.9f, 0.1f));
                seq.Append(tweens.Scale(gift, 1.05f, 0.1f));
                seq.Append(tweens.Scale(gift, 1.0f, 0.13333334f));
                seq.Append(tweens.MoveLocalAxis(gift, 1, at.y + 100.0f, 0.5f).SetEase(Platform::Ease::OutQuad));
                // Joined to the rise of 0.5 s: the icon fades during its last 0.2 s and is gone
                // when the gift reaches the top.
                if (fly != nullptr && fly->Icon != nullptr) seq.Join(tweens.Fade(fly->Icon, 0.0f, 0.2f).SetDelay(0.3f));
                const Platform::SceneObjectId id = gift->Id();
                seq.OnComplete(
                    [&engine, id]
                    {
                        // The id is resolved again at the end, since closing the panel may have
                        // removed the gift already.
                        if (Platform::SceneObject* o = engine.Resolve(id)) engine.Destroy(o);
                    });
            });
    }
}

// A burst of the collect effect at a world point, under parent (the panel when none), at `size`
// percent of its own size, sorted just above the panel; kept until the next tap on a chest.
void ContinuousBoxesPanelPresenter::Burst(Platform::Vector3 at, Platform::SceneObject* parent, int childIndex, int size)
{
    Platform::SceneObject* root = BaseView != nullptr ? BaseView->GetObject() : nullptr;
    if (parent == nullptr) parent = root;
    if (parent == nullptr) return;
    Platform::Engine& engine = parent->GetEngine();
    Platform::SceneObject* effect = engine.CreateObject("Effect_shouji_common", parent);
    effect->AddComponent<Platform::ParticleSystem>();
    UIDepth* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    const UIDepth* rootDepth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
    depth->order = (rootDepth != nullptr ? rootDepth->order : 0) + 1;
    const float s = static_cast<float>(size) / 100.0f;
    effect->SetLocalScale({s, s, s});
    effect->SetPosition(at);
    effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
    // An index of -1 leaves the effect as the last child of its parent; any other value places it
    // among its siblings.
    if (childIndex != -1) effect->SetSiblingIndex(childIndex);
    m_HitEffects.push_back(effect->Id());
}

// These bursts have no lifetime of their own, so their ids are collected and removed at the next
// tap. An id whose object has already gone with its row is skipped.
void ContinuousBoxesPanelPresenter::ClearEffects()
{
    Platform::Engine* engine = Platform::Engine::Current();
    for (Platform::SceneObjectId id : m_HitEffects)
        if (Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr) engine->Destroy(o);
    m_HitEffects.clear();
}

// A locked chest's button is grey: only the next chest reads as one to take.
void ContinuousBoxesPanelPresenter::PaintBuyButton(int place, bool locked)
{
    // Expects that ShowPrice has already decided whether the button is interactable. Sprite and
    // caption always go grey together, and the alpha is written even when it is 1, so a row that
    // was faded before becomes solid again.
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::Button* buy[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    Platform::SceneObject* button = ObjectOf(buy[place]);
    auto* image = button != nullptr ? button->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // A chest nothing can buy here stays grey as it unlocks (its price set it so).
    const bool idle = buy[place] != nullptr && !buy[place]->Interactable();
    const bool grey = locked || idle;
    // In a stalled chain a locked chest waits for good: its button fades back into the row, read
    // as shut rather than as a grey button that might still take a tap.
    const float alpha = locked && Stalled() ? LockedFade : 1.0f;
    if (image != nullptr)
    {
        image->SetSprite(grey ? LockedButton : OpenButton);
        Platform::Color c = image->GetColor();
        image->SetColor({c.r, c.g, c.b, alpha});
    }
    Platform::TextLabel* price[Places] = {v.Chest0Price, v.Chest1Price, v.Chest2Price, v.Chest3Price};
    if (price[place] == nullptr) return;
    // Painted before the alpha is applied: the caption's colour is read back afterwards and only
    // its alpha replaced, so the fade survives whatever colour was chosen.
    PaintPriceCaption(*price[place], grey);
    Platform::Color c = price[place]->GetColor();
    price[place]->SetColor({c.r, c.g, c.b, alpha});
}

// Breaks the lock of a place: the frozen shake runs on, "open" follows it, and the lock is hidden
// when that has ended. Nothing happens when no lock is showing. The button already turns to its
// open look here, but ChestClick refuses the chest until the lock is hidden.
void ContinuousBoxesPanelPresenter::PlayUnLockAnim(int place)
{
    Platform::SkeletonAnimation* skeleton = LockSkeleton(place);
    if (skeleton == nullptr || !LockShown(place)) return;
    PlaySound(UnlockSound);
    PaintBuyButton(place, false);
    Platform::TrackEntry* shake = skeleton->GetCurrent(0);
    // Normally the shake that ResetLock froze is still on the track and is simply released;
    // anything else there is replaced by a new one.
    if (shake == nullptr || shake->AnimationName() != "shake") shake = skeleton->SetAnimation(0, "shake", false);
    if (shake != nullptr) shake->SetTimeScale(1.0f);
    Platform::TrackEntry* open = skeleton->AddAnimation(0, "open", false);
    if (open == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    open->Complete = [this, alive, place](Platform::TrackEntry&)
    {
        if (auto a = alive.lock(); !a || !*a) return;
        GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
        Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
        Show(lock[place], false);
        // During a slide the rows must not be refilled, because Fill would set them back to their
        // resting places in the middle of the move. The end of the slide does it instead.
        if (!m_Sliding) Fill();
    };
}

void ContinuousBoxesPanelPresenter::OnBuyShopItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on the subscription in Init, which is made for this event's id only.
    const auto& buy = static_cast<const BuyShopItemEventArgs&>(e);
    BuyOver(buy.id, static_cast<int>(buy.result));
}

// Settles a purchase in two steps: the model at once, the screen a second later. Results without a
// pending purchase belong to someone else and are ignored.
void ContinuousBoxesPanelPresenter::BuyOver(int32_t productKey, int code)
{
    // A copy taken before the model handles the result, because afterwards the pending purchase is
    // cleared and its order and shop id could not be read.
    const std::optional<TreasureChest> pending = m_Model->PendingPurchase();
    if (!pending) return;
    // The chest is taken (and paid) at once, so a panel closed in the next second loses nothing;
    // the screen answers a second later.
    const bool taken = m_Model->OnPurchaseResult(productKey, code);
    if (m_Model->PendingPurchase()) return; // another product's result: still waiting
    const int32_t order = pending->ChestOrder;
    const int32_t shopId = pending->ChestShopId;
    if (taken)
    {
        Analytics::TrackGameEventPerDay("custom_money_change", "buy_endlesstreasure", "1");
        TrackChest("buySuccess", {{"g_chestID", pending->Id}});
    }
    else if (code == 1 || code == 2)
        TrackChest("buyFail", {{"g_chestID", pending->Id}});
    After(1.0f,
          [this, taken, code, order, shopId]
          {
              // If the panel closes within the second, this step never runs; the chest is already
              // taken in the model by then.
              Show(uiView->LoadingPanel, false);
              if (taken)
              {
                  // The in-level props the purchase brought, for the screens that show them.
                  std::vector<int32_t> props;
                  // Only ids 3004 to 3007 are passed on, each once per entry of the product. The
                  // event is fired even with an empty list.
                  if (const std::optional<CollectShopProduct> product = Collect::ShopProduct(shopId))
                      for (const SingleArrayItemInfoRef& c : product->claimItems)
                          if (c.itemId >= 3004 && c.itemId <= 3007) props.push_back(c.itemId);
                  if (Platform::EventComponent* events = Framework::HasEvent())
                      events->Fire(this, PropBuySucceseEventArgs::Create(std::move(props)));
                  // The chest is looked up by its order among the three visible places, not by the
                  // place tapped, since the list may have been read again in between. Claim then
                  // takes over the handling of taps; if it is not found, the lines below open them
                  // and refill the rows.
                  for (size_t p = 0; p < m_List.size() && p < 3; ++p)
                      if (m_List[p].ChestOrder == order) return Claim(static_cast<int>(p));
              }
              m_CanClick = true;
              if (!taken && code == 1) Collect::ErrorBox(Localized("Shop.Board_3"), Localized("Shop.Board_4"));
              if (!taken && code == 2) Collect::ErrorBox(Localized("Shop.Board_5"), Localized("Shop.Board_6"));
              Fill();
          });
}

// While a request, a purchase or a slide is running, m_CanClick is false and a tap on the mask
// does not close the panel. The close button is not held back by this.
void ContinuousBoxesPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    if (m_CanClick && Collect::TapOutside(uiView ? uiView->Frame : nullptr)) PresenterBase::MaskClick(clicked);
}

// The flag and the handles cover different callbacks: stopping the handles ends the timed steps,
// while tween, animation and server callbacks can still arrive and find the flag false. Both are
// needed before the view goes away.
void ContinuousBoxesPanelPresenter::OnClose()
{
    *m_Alive = false;
    if (m_Clock) TimerMgr::Stop(m_Clock);
    for (RoutineHandle h : m_Steps)
        if (h) TimerMgr::Stop(h);
    m_Steps.clear();
    if (m_ActivityId != 0) TrackChest("closeMain", {{"g_skin_type", m_ActivityId}});
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- remark panel

void GetReMarkPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::GetReMarkPanel*>(view);
}

// Shows what a list of remarked purchases contained. Each shop id is resolved to its product and
// the items are merged, so the same item from two purchases takes one cell. Unknown products are
// skipped, and data of another type leaves all cells hidden.
void GetReMarkPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    if (uiView == nullptr) return;
    OnClick(uiView->ClickBtn, [this] { Close(); });
    std::vector<SingleArrayItemInfoRef> merged;
    if (const auto* remarks = std::any_cast<std::vector<Communication::RemarkInfoRef>>(&data))
        for (const Communication::RemarkInfoRef& r : *remarks)
            if (const std::optional<CollectShopProduct> product = Collect::ShopProduct(r.ShopId))
                for (const SingleArrayItemInfoRef& c : product->claimItems)
                    PushOffModel::MergeInto(merged, c);
    // There are six cells; further items are only counted in the log. The loop below runs over the
    // cells, never over the items, so a longer list cannot write past the arrays.
    if (merged.size() > static_cast<size_t>(Cells))
        Platform::Log::Warning("the remark panel shows 6 of {0} items", merged.size());
    GameMain::UGUI::GetReMarkPanel& v = *uiView;
    Platform::SpriteRenderer* cells[Cells] = {v.Cell1, v.Cell2, v.Cell3, v.Cell4, v.Cell5, v.Cell6};
    Platform::SpriteRenderer* icons[Cells] = {v.Cell1Icon, v.Cell2Icon, v.Cell3Icon,
                                              v.Cell4Icon, v.Cell5Icon, v.Cell6Icon};
    Platform::TextLabel* nums[Cells] = {v.Cell1Num, v.Cell2Num, v.Cell3Num, v.Cell4Num, v.Cell5Num, v.Cell6Num};
    Platform::TextLabel* times[Cells] = {v.Cell1Time, v.Cell2Time, v.Cell3Time, v.Cell4Time, v.Cell5Time, v.Cell6Time};
    // The first row holds three cells, so a fourth item needs the second row. With three or fewer
    // the window is also shortened.
    Show(uiView->SecondRow, merged.size() > 3);
    if (merged.size() <= 3) CloseUpOneRow();
    for (int k = 0; k < Cells; ++k)
    {
        const bool shown = k < static_cast<int>(merged.size());
        Show(cells[k], shown);
        if (!shown) continue;
        const SingleArrayItemInfoRef& c = merged[static_cast<size_t>(k)];
        if (icons[k]) icons[k]->SetSprite(UIHelp::GetItemImageUrlById(c.itemId));
        const bool timed = Collect::IsTimedItem(c.itemId);
        // Coins show the bare number, timed items only their duration, all others "X" and the
        // count. Unused labels are emptied.
        SetText(nums[k], c.itemId == 1001 ? std::to_string(c.num) : timed ? "" : "X" + std::to_string(c.num));
        SetText(times[k], timed ? ViewHelp::GetTimeBySecondToHOrM(c.second) : "");
    }
}

// With one row of items the window drops the second row's band: the frame shortens and its
// texts, row and button close in on its middle.
void GetReMarkPanelPresenter::CloseUpOneRow()
{
    // Moves relative to the current positions, so it must run once per view: a second call would
    // shorten the frame again. Init is its only caller here.
    Platform::RectTransform* second = uiView->SecondRow;
    Platform::RectTransform* first = uiView->FirstRow;
    if (second == nullptr || first == nullptr) return;
    // The distance between the two rows. With rows at y 60 and -80 it is 140: the frame gets 140
    // shorter, title, text and first row move down by 70, and the button moves up by 70.
    const float band = first->AnchoredPosition().y - second->AnchoredPosition().y;
    auto move = [band](Platform::Component* c, float by)
    {
        if (c == nullptr || c->Object() == nullptr) return;
        if (auto* r = c->Object()->GetComponent<Platform::RectTransform>())
            r->SetAnchoredPosition({r->AnchoredPosition().x, r->AnchoredPosition().y + by * band});
    };
    if (Platform::SceneObject* frame = uiView->TopFrame ? uiView->TopFrame->Object() : nullptr)
        if (auto* r = frame->GetComponent<Platform::RectTransform>())
            r->SetSizeDelta({r->SizeDelta().x, r->SizeDelta().y - band});
    move(uiView->Title, -0.5f);
    move(uiView->Des, -0.5f);
    move(first, -0.5f);
    move(uiView->ClickBtn, 0.5f);
}

// Taps on the window itself are swallowed; only those outside the frame reach the base class.
void GetReMarkPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    if (Collect::TapOutside(uiView ? uiView->TopFrame : nullptr)) PresenterBase::MaskClick(clicked);
}

void GetReMarkPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- registry and preview

void RegisterCollectPanels()
{
    // Each factory builds a new presenter at every call, so state such as the alive flag, the
    // stored steps or the mark of a finished commit starts afresh with each opened panel.
    RegisterTurnPlatePanels();
    Collect::RegisterCollectButtons();
    PresenterRegistry::Register(UIName::PushOffGiftPanel, [] { return std::make_unique<PushOffGiftPanelPresenter>(); });
    PresenterRegistry::Register(UIName::PushOffDetailsPanel,
                                [] { return std::make_unique<PushOffDetailsPanelPresenter>(); });
    PresenterRegistry::Register(UIName::PushOffAnimPanel, [] { return std::make_unique<PushOffAnimPanelPresenter>(); });
    PresenterRegistry::Register(UIName::ContinuousBoxesPanel,
                                [] { return std::make_unique<ContinuousBoxesPanelPresenter>(); });
    PresenterRegistry::Register(UIName::GetReMarkPanel, [] { return std::make_unique<GetReMarkPanelPresenter>(); });
}

// Fills the models with made-up progress so a single panel can be shown without play or login. It
// replaces seams that the whole program shares and does not put them back, so it belongs only to a
// preview run. number(name, fallback) supplies the adjustable values.
void PrepareCollectPreview(int uiName, const std::function<int(const char*, int)>& number)
{
    const UIName name = static_cast<UIName>(uiName);
    const bool pushOffPanel =
        name == UIName::PushOffGiftPanel || name == UIName::PushOffDetailsPanel || name == UIName::PushOffAnimPanel;
    // For any other panel it returns before the first seam is replaced.
    if (name != UIName::TurnPlatePanel && !pushOffPanel && name != UIName::ContinuousBoxesPanel &&
        name != UIName::GetReMarkPanel)
        return;
    // The shipped rows open as their windows say, whatever the player's level.
    ActivitySeams::Current().condition = [](int) { return true; };
    // The activity tables are set up after the condition above was replaced, so that they are read
    // with every condition met, and before any model or open id is asked for.
    ActivityHelper::InitData();
    UserInfoActivity::Instance().Init();
    if (name == UIName::TurnPlatePanel)
        if (auto* wheel = Model<TurnPlateModel>(ActivityEnum::TurnPlate))
        {
            // Without the remote values the first shipped user tag stands in.
            if (Collect::RemoteValue("wheel").empty())
            {
                CollectSeams::Current().remoteValue = [](const std::string& key)
                { return key == "wheel" ? std::string("normal") : std::string(); };
                CollectSeams::Current().remoteValueReady = [] { return true; };
            }
            wheel->SetUserType();
            // Spins are earned by won levels, one a stage: "spins" stages won today (none: the
            // day's first look, off to play).
            const int spins = std::clamp(number("spins", 0), 0, static_cast<int>(wheel->StageCount()));
            wheel->PassLevelTimes = 0;
            // Adds up the wins each stage needs. If the first two stages need 1 and 2, two spins
            // make PassLevelTimes 3.
            for (int i = 0; i < spins; ++i)
                wheel->PassLevelTimes += wheel->TurnPlatePassLevelStageMap[static_cast<size_t>(i)].first;
            wheel->SpinTotal = spins;
            wheel->UpdatePassLevelStage(true);
            // Both remembered slider values are set to the current progress, so neither bar starts
            // with a difference to catch up.
            wheel->LastSliderValueByUI = wheel->LastSliderValueByTown = wheel->PassLevelTimes;
            // No login in a preview: its spins are answered on the device in the next frame.
            CollectSeams::Current().wheelSpin = [](const Communication::WheelSpinRequestBean&, auto success, auto)
            { TimerMgr::NextFrame([success] { success({}); }); };
            CollectSeams::Current().itemType = [](int32_t id) -> std::optional<int32_t>
            { return Collect::IsTimedItem(id) ? 2 : 1; };
            // A fixed seed, 1 unless given, makes the preview repeatable; another value gives
            // another run.
            wheel->SetSeed(static_cast<uint32_t>(number("seed", 1)));
        }
    if (pushOffPanel)
        if (auto* pushOff = Model<PushOffModel>(ActivityEnum::PushOff))
        {
            pushOff->Initial(nullptr);
            const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
            const int n = std::max(number("collected", 37), 0);
            // The collection animation plays a refresh that paid every tier up to n.
            const int paid = name == UIName::PushOffAnimPanel ? std::max(number("paid", 0), 0) : n;
            // The order of the three calls matters. The first write holds the state with only paid
            // granted, ResetAnimData takes that as its starting point, and the second write then
            // looks like a newer refresh. With 37 collected and 10 paid, the animation has the
            // tiers in between to play. For the other two panels both writes are the same.
            UserInfoActivity::Instance().SetDataById<Communication::ActivityLevelDataRef>(
                id, Communication::ActivityLevelDataRef{0, n, paid});
            pushOff->ResetAnimData();
            UserInfoActivity::Instance().SetDataById<Communication::ActivityLevelDataRef>(
                id, Communication::ActivityLevelDataRef{0, n, n});
        }
    if (name == UIName::ContinuousBoxesPanel)
        if (auto* boxes = Model<ContinuousBoxModel>(ActivityEnum::ContinuousBox))
        {
            // Started without data; the chain's position is written right after it. The index is
            // the order of the last chest taken, so the default of 1 shows chest 1 as done and
            // chest 2 as the next. Negative input becomes 0, a chain not yet begun.
            boxes->Initial(nullptr);
            const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::ContinuousBox);
            UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
                id, Communication::EndlessTreasureDataRef{std::max(number("index", 1), 0)});
        }
}
} // namespace Orvik
