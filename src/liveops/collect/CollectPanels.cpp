#include "liveops/collect/CollectPanels.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/collect/CollectButtons.h"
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
#include "platform/core/Log.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIName.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Orvik
{
using namespace HudPanels;

namespace
{
template <class T> T* Model(ActivityEnum kind)
{
    return ActivityMgr::Instance().GetActivityModelByType<T>(kind);
}

void Tip(const std::string& key)
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
    Platform::Log::Info("collect tip: {0}", key);
}

std::string CellText(const SingleArrayItemInfoRef& c)
{
    if (c.itemId == 1001) return std::to_string(c.num);
    if (Collect::IsTimedItem(c.itemId))
        return fmt::format("{0} {1}", c.itemId, ViewHelp::GetTimeBySecondToHOrM(c.second));
    return fmt::format("{0} X{1}", c.itemId, c.num);
}

std::string CellsText(const std::vector<SingleArrayItemInfoRef>& cells)
{
    std::string out;
    for (const SingleArrayItemInfoRef& c : cells)
        out += (out.empty() ? "" : "  ") + CellText(c);
    return out;
}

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
    auto tick = [alive = std::move(alive), endMs, show = std::move(show), close = std::move(close)]
    {
        if (alive.expired()) return;
        const int s = SecondsTo(endMs);
        if (s < 0) return close();
        show(s);
    };
    tick();
    return TimerMgr::CallInterval(tick, 1.0f, 0, true);
}
} // namespace

// ---------------------------------------------------------------- tier ladder

void PushOffGiftPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::PushOffGiftPanel*>(view);
}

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
    const LevelData progress = m_Model->GetCureenPushoOffGetCureenProgress(m_Id);
    if (progress.Levelactivityrewards == nullptr)
    {
        Platform::Log::Info("every tier of level-target {0} is granted; the tier panel closes", m_Id);
        Close();
        return;
    }
    m_CurLevel = progress.Levelactivityrewards->Level;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    OnClick(uiView->DetailsBtn,
            []
            {
                if (UGUIComponent* ui = Framework::HasUGUI())
                    ui->OpenUI(UIName::PushOffDetailsPanel, UIConfig::UILayer::Panel, {}, {}, true);
            });
    SetText(uiView->Title, Localized(fmt::format("Event_Notice_000{0}_1", m_Id)));
    if (uiView->TargetItem)
        uiView->TargetItem->SetSprite(
            fmt::format("Assets/GameMain/MatchRuntime/Sprites/{0}.png",
                        Constant::GetTargetImg(static_cast<Constant::LevelTargetType>(m_Model->GeTargetType(m_Id)))));
    if (uiView->Slider != nullptr)
        if (auto* rt = uiView->Slider->Object()->GetComponent<Platform::RectTransform>())
            rt->SetSizeDelta({progress.maxValue > 0 ? 337.0f * progress.curProgress / progress.maxValue : 0.0f, 33.0f});
    SetText(uiView->SliderTitle, fmt::format("{0}/{1}", progress.curProgress, progress.maxValue));
    const auto& first = progress.Levelactivityrewards->Reward;
    SetText(uiView->Num, first.empty() ? "" : CellText(first.front()));
    const std::vector<LevelTargetTier>& tiers = m_Model->GetAllRewardsById(m_Id);
    if (tiers.size() > static_cast<size_t>(Rows))
        Platform::Log::Error("level-target {0} has {1} tiers; the ladder shows the first {2}", m_Id, tiers.size(),
                             Rows);
    GameMain::UGUI::PushOffGiftPanel& v = *uiView;
    Platform::SpriteRenderer* rows[Rows] = {v.Row1, v.Row2, v.Row3, v.Row4, v.Row5, v.Row6, v.Row7, v.Row8};
    Platform::TextLabel* levels[Rows] = {v.Row1Level, v.Row2Level, v.Row3Level, v.Row4Level,
                                         v.Row5Level, v.Row6Level, v.Row7Level, v.Row8Level};
    Platform::TextLabel* rewards[Rows] = {v.Row1Reward, v.Row2Reward, v.Row3Reward, v.Row4Reward,
                                          v.Row5Reward, v.Row6Reward, v.Row7Reward, v.Row8Reward};
    Platform::SpriteRenderer* have[Rows] = {v.Row1Have, v.Row2Have, v.Row3Have, v.Row4Have,
                                            v.Row5Have, v.Row6Have, v.Row7Have, v.Row8Have};
    Platform::SpriteRenderer* lock[Rows] = {v.Row1Lock, v.Row2Lock, v.Row3Lock, v.Row4Lock,
                                            v.Row5Lock, v.Row6Lock, v.Row7Lock, v.Row8Lock};
    Platform::SpriteRenderer* cur[Rows] = {v.Row1Cur, v.Row2Cur, v.Row3Cur, v.Row4Cur,
                                           v.Row5Cur, v.Row6Cur, v.Row7Cur, v.Row8Cur};
    Platform::Button* buttons[Rows] = {v.Row1Btn, v.Row2Btn, v.Row3Btn, v.Row4Btn,
                                       v.Row5Btn, v.Row6Btn, v.Row7Btn, v.Row8Btn};
    const int shown = std::min(static_cast<int>(tiers.size()), Rows);
    for (int r = 0; r < Rows; ++r)
    {
        // The highest tier on top.
        const int t = shown - 1 - r;
        Show(rows[r], t >= 0);
        if (t < 0) continue;
        const LevelTargetTier& tier = tiers[static_cast<size_t>(t)];
        SetText(levels[r], std::to_string(tier.Level));
        SetText(rewards[r], tier.Level >= m_CurLevel ? CellsText(tier.Reward) : "");
        Show(have[r], tier.Level < m_CurLevel);
        Show(cur[r], tier.Level == m_CurLevel);
        Show(lock[r], tier.Level > m_CurLevel);
        const int level = tier.Level;
        OnClick(buttons[r], [this, level] { RowClick(level); });
    }
    const int64_t end = ActivityHelper::GetEndTime(m_Id, false);
    m_Clock = StartCountdown(
        m_Alive, end, [this](int s) { SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s)); },
        [this] { Close(); });
}

void PushOffGiftPanelPresenter::RowClick(int level)
{
    if (m_TipLevel != 0)
    {
        const bool same = m_TipLevel == level;
        m_TipLevel = 0;
        Show(uiView->TipPanel, false);
        if (same) return;
    }
    if (level <= m_CurLevel) return; // reached tiers and the one in progress show no tooltip
    for (const LevelTargetTier& tier : m_Model->GetAllRewardsById(m_Id))
        if (tier.Level == level)
        {
            PlaySound(10);
            m_TipLevel = level;
            SetText(uiView->TipDesTxt,
                    tier.Reward_type == 5 ? Localized("Event_Notice_0001_3") + " X2" : CellsText(tier.Reward));
            Show(uiView->TipPanel, true);
        }
}

void PushOffGiftPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    if (Collect::TapOutside(uiView ? uiView->Bg : nullptr)) PresenterBase::MaskClick(clicked);
}

void PushOffGiftPanelPresenter::OnClose()
{
    *m_Alive = false;
    if (m_Clock) TimerMgr::Stop(m_Clock);
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- treasure chain

void ContinuousBoxesPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::ContinuousBoxesPanel*>(view);
}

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
    OnClick(uiView->CloseBtn, [this] { Close(); });
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::Button* buttons[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    for (int p = 0; p < Places; ++p)
        OnClick(buttons[p], [this, p] { ChestClick(p); });
    if (UIHelp)
        UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &ContinuousBoxesPanelPresenter::OnBuyShopItem);
    SetText(uiView->TitleText1, Localized("Event_Notice_0003_9"));
    SetText(uiView->Des, Localized("Event_Notice_0003_2"));
    Fill();
    const int64_t end = ActivityHelper::GetEndTime(id, false);
    m_Clock = StartCountdown(
        m_Alive, end, [this](int s) { SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s)); },
        [this] { Close(); });
}

void ContinuousBoxesPanelPresenter::Fill()
{
    auto [index, chests] = m_Model->GetContinuousBoxesData();
    m_Index = index;
    m_List = std::move(chests);
    GameMain::UGUI::ContinuousBoxesPanel& v = *uiView;
    Platform::SpriteRenderer* rows[Places] = {v.Chest0, v.Chest1, v.Chest2, v.Chest3};
    Platform::TextLabel* cells[Places] = {v.Chest0Cells, v.Chest1Cells, v.Chest2Cells, v.Chest3Cells};
    Platform::SpriteRenderer* have[Places] = {v.Chest0Have, v.Chest1Have, v.Chest2Have, v.Chest3Have};
    Platform::Button* buy[Places] = {v.Chest0BuyBtn, v.Chest1BuyBtn, v.Chest2BuyBtn, v.Chest3BuyBtn};
    Platform::TextLabel* price[Places] = {v.Chest0Price, v.Chest1Price, v.Chest2Price, v.Chest3Price};
    Platform::SpriteRenderer* lock[Places] = {v.Chest0Lock, v.Chest1Lock, v.Chest2Lock, v.Chest3Lock};
    for (int p = 0; p < Places; ++p)
    {
        // Three places show; the fourth waits hidden below.
        const bool filled = p < static_cast<int>(m_List.size()) && p < 3;
        Show(rows[p], filled);
        if (!filled) continue;
        const TreasureChest& chest = m_List[static_cast<size_t>(p)];
        const bool taken = m_Index >= chest.ChestOrder;
        SetText(cells[p], CellsText(chest.ChestContent));
        Show(have[p], taken);
        Show(buy[p], !taken);
        Show(lock[p], m_Index + 1 < chest.ChestOrder);
        std::string text = Localized("Level.Button.Free");
        if (chest.ChestType != 0)
        {
            const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest.ChestShopId);
            text = product ? product->priceText : std::string("?");
        }
        SetText(price[p], text);
    }
}

void ContinuousBoxesPanelPresenter::ChestClick(int place)
{
    if (!m_CanClick || place >= static_cast<int>(m_List.size())) return;
    PlaySound(ClickSound);
    const TreasureChest chest = m_List[static_cast<size_t>(place)];
    if (chest.ChestOrder != m_Index + 1)
    {
        if (chest.ChestOrder > m_Index + 1) Tip("Event_Notice_0003_1");
        return;
    }
    if (chest.ChestType == 0)
    {
        if (m_Model->TakeFreeChest(chest)) Platform::Log::Info("treasure chest {0} taken", chest.ChestOrder);
        Fill();
        return;
    }
    const std::optional<CollectShopProduct> product = Collect::ShopProduct(chest.ChestShopId);
    if (!product || !UserInfoModel::HasInstance() || !m_Model->BeginPurchase(chest)) return;
    m_CanClick = false;
    Show(uiView->LoadingPanel, true);
    if (!UserInfoModel::Instance().SendBuyRequestById(product->id, product->shopId, product->googleplayid,
                                                      product->appstoreid, false,
                                                      m_Model->RemarkJson(chest, ActivitySeams::Now())))
    {
        m_Model->OnPurchaseResult(product->id, 1);
        m_CanClick = true;
        Show(uiView->LoadingPanel, false);
        Tip("Shop.Board_5");
    }
}

void ContinuousBoxesPanelPresenter::OnBuyShopItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& buy = static_cast<const BuyShopItemEventArgs&>(e);
    if (!m_Model->PendingPurchase()) return;
    const int code = static_cast<int>(buy.result);
    const bool taken = m_Model->OnPurchaseResult(buy.id, code);
    if (m_Model->PendingPurchase()) return; // another product's result: still waiting
    m_CanClick = true;
    Show(uiView->LoadingPanel, false);
    if (!taken && code == 1) Tip("Shop.Board_3");
    if (!taken && code == 2) Tip("Shop.Board_5");
    Fill();
}

void ContinuousBoxesPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    if (m_CanClick && Collect::TapOutside(uiView ? uiView->Bg : nullptr)) PresenterBase::MaskClick(clicked);
}

void ContinuousBoxesPanelPresenter::OnClose()
{
    *m_Alive = false;
    if (m_Clock) TimerMgr::Stop(m_Clock);
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

// ---------------------------------------------------------------- remark panel

void GetReMarkPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::GetReMarkPanel*>(view);
}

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
    if (merged.size() > static_cast<size_t>(Cells))
        Platform::Log::Warning("the remark panel shows 6 of {0} items", merged.size());
    GameMain::UGUI::GetReMarkPanel& v = *uiView;
    Platform::SpriteRenderer* cells[Cells] = {v.Cell1, v.Cell2, v.Cell3, v.Cell4, v.Cell5, v.Cell6};
    Platform::SpriteRenderer* icons[Cells] = {v.Cell1Icon, v.Cell2Icon, v.Cell3Icon,
                                              v.Cell4Icon, v.Cell5Icon, v.Cell6Icon};
    Platform::TextLabel* nums[Cells] = {v.Cell1Num, v.Cell2Num, v.Cell3Num, v.Cell4Num, v.Cell5Num, v.Cell6Num};
    Platform::TextLabel* times[Cells] = {v.Cell1Time, v.Cell2Time, v.Cell3Time, v.Cell4Time, v.Cell5Time, v.Cell6Time};
    Show(uiView->SecondRow, merged.size() > 3);
    for (int k = 0; k < Cells; ++k)
    {
        const bool shown = k < static_cast<int>(merged.size());
        Show(cells[k], shown);
        if (!shown) continue;
        const SingleArrayItemInfoRef& c = merged[static_cast<size_t>(k)];
        if (icons[k]) icons[k]->SetSprite(UIHelp::GetItemImageUrlById(c.itemId));
        const bool timed = Collect::IsTimedItem(c.itemId);
        SetText(nums[k], c.itemId == 1001 ? std::to_string(c.num) : timed ? "" : "X" + std::to_string(c.num));
        SetText(times[k], timed ? ViewHelp::GetTimeBySecondToHOrM(c.second) : "");
    }
}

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
    RegisterTurnPlatePanels();
    Collect::RegisterCollectButtons();
    PresenterRegistry::Register(UIName::PushOffGiftPanel, [] { return std::make_unique<PushOffGiftPanelPresenter>(); });
    PresenterRegistry::Register(UIName::ContinuousBoxesPanel,
                                [] { return std::make_unique<ContinuousBoxesPanelPresenter>(); });
    PresenterRegistry::Register(UIName::GetReMarkPanel, [] { return std::make_unique<GetReMarkPanelPresenter>(); });
}

void PrepareCollectPreview(int uiName, const std::function<int(const char*, int)>& number)
{
    const UIName name = static_cast<UIName>(uiName);
    if (name != UIName::TurnPlatePanel && name != UIName::PushOffGiftPanel && name != UIName::ContinuousBoxesPanel &&
        name != UIName::GetReMarkPanel)
        return;
    // The shipped rows open as their windows say, whatever the player's level.
    ActivitySeams::Current().condition = [](int) { return true; };
    ActivityHelper::InitData();
    UserInfoActivity::Instance().Init();
    if (name == UIName::TurnPlatePanel)
        if (auto* wheel = Model<TurnPlateModel>(ActivityEnum::TurnPlate))
        {
            // Without the remote values the first shipped user tag stands in.
            if (Collect::RemoteValue("wheel").empty())
                CollectSeams::Current().remoteValue = [](const std::string& key)
                { return key == "wheel" ? std::string("normal") : std::string(); };
            wheel->SetUserType();
            wheel->SpinTotal = std::max(number("spins", 2), 0);
            // No login in a preview: its spins are answered on the device in the next frame.
            CollectSeams::Current().wheelSpin = [](const Communication::WheelSpinRequestBean&, auto success, auto)
            { TimerMgr::NextFrame([success] { success({}); }); };
            CollectSeams::Current().itemType = [](int32_t id) -> std::optional<int32_t>
            { return Collect::IsTimedItem(id) ? 2 : 1; };
            wheel->SetSeed(static_cast<uint32_t>(number("seed", 1)));
        }
    if (name == UIName::PushOffGiftPanel)
        if (auto* pushOff = Model<PushOffModel>(ActivityEnum::PushOff))
        {
            pushOff->Initial(nullptr);
            const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
            const int n = std::max(number("collected", 37), 0);
            UserInfoActivity::Instance().SetDataById<Communication::ActivityLevelDataRef>(
                id, Communication::ActivityLevelDataRef{0, n, n});
            pushOff->ResetAnimData();
        }
    if (name == UIName::ContinuousBoxesPanel)
        if (auto* boxes = Model<ContinuousBoxModel>(ActivityEnum::ContinuousBox))
        {
            boxes->Initial(nullptr);
            const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::ContinuousBox);
            UserInfoActivity::Instance().SetDataById<Communication::EndlessTreasureDataRef>(
                id, Communication::EndlessTreasureDataRef{std::max(number("index", 1), 0)});
        }
}
} // namespace Orvik
