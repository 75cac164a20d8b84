/*
 * Drives the panels that open around a payment and the countdown of the ice-bag offer. Each
 * presenter takes its typed view in SetView, fills texts and buttons in Init where it has one, and
 * undoes its own state in OnClose. The offer is the only one with a life of its own: SetTime works
 * out the end of the window, Step counts down to it, BuyBtnClick sends the order and BuyOver turns
 * the result event into a reward animation or one of the failure panels. The end time, the timer
 * handle and the pending-order flag are shared between those steps, so OnClose has to reset the
 * handle and the flag.
 */
#include "shop/PurchasePanels.h"

#include "frame/analytics/Analytics.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "shop/IceGiftBtn.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopListRules.h"
#include "shop/ShopPanelPresenter.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

#include <charconv>
#include <vector>

namespace Orvik
{
using namespace HudPanels;
using namespace GameMain::UGUI;

// The static is built on the first call, so code that runs during start-up of another source file
// still gets a valid object. The reference is writable: assigning to it installs the hook, and
// assigning an empty function brings the event back.
std::function<void()>& PlayTownAnimHook()
{
    static std::function<void()> s_Hook;
    return s_Hook;
}

void PlayTownAnim()
{
    if (PlayTownAnimHook())
    {
        PlayTownAnimHook()();
        return;
    }
    // The open town screen answers with its reward fly-in when rewards are pending.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, PlayTownAnimEventArgs::Create());
}

// The registry gets factories instead of finished presenters. Each call of a factory builds a
// separate object, so two openings built this way share no fields.
void RegisterShopPanels()
{
    PresenterRegistry::Register(UIName::ShopPanel, [] { return std::make_unique<ShopPanelPresenter>(); });
    PresenterRegistry::Register(UIName::BuyGoldConfirmPanl,
                                [] { return std::make_unique<BuyGoldConfirmPanlPresenter>(); });
    PresenterRegistry::Register(UIName::PayFailedPanel, [] { return std::make_unique<PayFailedPanelPresenter>(); });
    PresenterRegistry::Register(UIName::PurchaseFailedPanel,
                                [] { return std::make_unique<PurchaseFailedPanelPresenter>(); });
    PresenterRegistry::Register(UIName::IceBagsPanel, [] { return std::make_unique<IceBagsPanelPresenter>(); });
    RegisterIceGiftBtn();
}

// ---- confirmation

void BuyGoldConfirmPanlPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<BuyGoldConfirmPanl*>(view);
}

void BuyGoldConfirmPanlPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    // The pointer form of any_cast gives null for empty data or data of another type instead of
    // throwing. Both count as true, so only an explicit false suppresses the animation in OnClose.
    const bool* flag = std::any_cast<bool>(&data);
    m_PlayTownAnim = flag == nullptr || *flag;
    if (uiView == nullptr) return;
    SetText(uiView->Title, Localized("Shop.Board_1"));
    SetText(uiView->Tip, Localized("Shop.Board_2"));
    OnClick(uiView->CloseBtn, [this] { Close(); });
    Wire(uiView->continueBtn, Localized("General.Button.Continue"), [this] { Close(); });
}

void BuyGoldConfirmPanlPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
    if (m_PlayTownAnim) PlayTownAnim();
}

// ---- failure panels

void PayFailedPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<PayFailedPanel*>(view);
    if (uiView != nullptr) OnClick(uiView->Close, [this] { Close(); });
    PlaySound(OpenSound);
}

void PayFailedPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Texts of an earlier Init are dropped first. Otherwise a call with one text would pair the
    // new title with the old content.
    title.clear();
    content.clear();
    // Two texts, title first; fewer (or another kind of data) keep the layout's texts.
    if (const auto* texts = std::any_cast<std::vector<std::string>>(&data))
    {
        if (texts->size() >= 1) title = (*texts)[0];
        if (texts->size() >= 2) content = (*texts)[1];
        if (texts->size() < 2) Platform::Log::Warning("PayFailedPanel opened with {0} texts, not 2", texts->size());
    }
    if (uiView == nullptr) return;
    if (!title.empty()) SetText(uiView->Title, title);
    if (!content.empty()) SetText(uiView->Content, content);
    Wire(uiView->ContinueBtn, Localized("General.Button.Continue"), [this] { Close(); });
}

void PayFailedPanelPresenter::OnClose()
{
    PlaySound(CloseSound);
    PresenterBase::OnClose();
}

void PurchaseFailedPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<PurchaseFailedPanel*>(view);
    PlaySound(OpenSound);
    if (uiView == nullptr) return;
    OnClick(uiView->Close, [this] { Close(); });
    Wire(uiView->ContinueBtn, Localized("General.Button.Continue"), [this] { Close(); });
    SetText(uiView->Title, Localized("Shop.Board_3"));
    SetText(uiView->Content, Localized("Shop.Board_4"));
    if (uiView->ContinueBtn != nullptr) SetText(uiView->ContinueBtn->TextInfo, Localized("Settings.Button.Continue"));
}

void PurchaseFailedPanelPresenter::OnClose()
{
    PlaySound(CloseSound);
    PresenterBase::OnClose();
}

// ---- ice-bag offer

std::optional<int64_t> IceBagsPanelPresenter::WindowEnd(int32_t activeCondition, const std::string& time,
                                                        const std::string& passLevelText, int32_t topLevel,
                                                        int64_t nowMs)
{
    // The top level has to be strictly above the condition: level 8 against condition 8 gives no
    // offer. An empty pass time is the normal case of a level without a record, so it returns
    // without a log line.
    if (topLevel <= activeCondition || passLevelText.empty()) return std::nullopt;
    int64_t start = 0;
    int64_t seconds = 0;
    // from_chars stops at the first character that is not part of the number and still reports
    // success. Comparing the end pointers below is what rejects a text such as "3600s"; an empty
    // length fails through the error code.
    auto [p1, e1] = std::from_chars(passLevelText.data(), passLevelText.data() + passLevelText.size(), start);
    auto [p2, e2] = std::from_chars(time.data(), time.data() + time.size(), seconds);
    if (e1 != std::errc() || p1 != passLevelText.data() + passLevelText.size() || e2 != std::errc() ||
        p2 != time.data() + time.size() || seconds < 0)
    {
        Platform::Log::Error("IceBagsPanel: the window \"{0}\" from \"{1}\" does not read; no offer", time,
                             passLevelText);
        return std::nullopt;
    }
    const int64_t end = start + seconds * 1000;
    // The end itself is already outside: a window ending exactly now gives no offer.
    if (end <= nowMs) return std::nullopt;
    return end;
}

void IceBagsPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<IceBagsPanel*>(view);
}

void IceBagsPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    const ShopConstantsHelp::ShopConstantData* row = ShopConstantsMgr::Instance().GetShopConstData(IceBagShopId);
    // The open sound plays even without a matching view, but from here on everything needs one.
    // With no view there is no subscription and no timer either.
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    WirePrice(uiView->BuyBtn, ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(IceBagShopId),
              [this] { BuyBtnClick(); });
    SetText(uiView->Desc, Localized("Shop.Package_8_3"));
    SetText(uiView->Title, Localized("Shop.Package_8_1"));
    if (UIHelp) UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &IceBagsPanelPresenter::BuyOver);
    if (row == nullptr) return; // without the product the panel shows its texts only
    // Each cell of the offer becomes a copy of the IceBagsItem template under GiftList. An offer
    // without contents has no cell list and skips the loop.
    if (const auto cells = ShopConstantsMgr::getClaimItem(*row); cells && uiView->IceBagsItem != nullptr)
        for (const auto& cell : *cells)
        {
            // Id 1001 has its own text field in the layout and gets no copy in the list.
            if (cell.itemId == 1001)
            {
                SetText(uiView->GoldNum, std::to_string(cell.num));
                continue;
            }
            Platform::SceneObject* source = uiView->IceBagsItem->Object();
            Platform::SceneObject* parent = uiView->GiftList != nullptr ? uiView->GiftList->Object() : nullptr;
            // Skips the cell instead of leaving the loop, so a later cell with id 1001 still
            // reaches GoldNum when the template or the list is absent.
            if (source == nullptr || parent == nullptr) continue;
            Platform::SceneObject* copy = parent->GetEngine().Instantiate(*source, parent, false);
            // Set explicitly, so the copy shows whatever state the template is kept in.
            copy->SetActive(true);
            // A cell without a duration is a count ("x1"), as on the out-of-moves offer's cells;
            // read as a duration it showed "0m" under an unlimited mark.
            const bool timed = cell.second >= 1;
            if (Platform::SceneObject* t = FindChildByName(copy, "_TimeTxt"))
                if (auto* label = t->GetComponent<Platform::TextLabel>())
                    label->SetText(timed ? ViewHelp::GetTimeBySecondToHOrM(cell.second)
                                         : "x" + std::to_string(cell.num));
            // The mark belongs to timed cells only. Id 2001 is the exception: it shows its
            // duration without the mark.
            if (Platform::SceneObject* inf = FindChildByName(copy, "_Infinite"))
                inf->SetActive(timed && cell.itemId != 2001);
            // The glow behind the item: its own picture by id, never the template's stand-in.
            if (Platform::SceneObject* glow = FindChildByName(copy, "_Effect"))
                if (auto* sprite = glow->GetComponent<Platform::SpriteRenderer>(); sprite != nullptr && UIHelp)
                    UIHelp->LoadSprite(UIHelp::GetItemImageUrlByName("icon_" + std::to_string(cell.itemId)), sprite, {},
                                       true);
            if (Platform::SceneObject* icon = FindChildByName(copy, "_icon"))
                if (auto* sprite = icon->GetComponent<Platform::SpriteRenderer>(); sprite != nullptr && UIHelp)
                    UIHelp->LoadSprite(UIHelp::GetItemImageUrlById(cell.itemId), sprite, {}, true);
        }
    SetTime();
}

void IceBagsPanelPresenter::SetTime()
{
    const ShopConstantsHelp::ShopConstantData* row = ShopConstantsMgr::Instance().GetShopConstData(IceBagShopId);
    if (row == nullptr) return;
    // The pass time is read back from the analytics store under a key built from the condition
    // level, for example "PassLevelTime_8" for condition 8.
    const std::string passed = Analytics::Get("PassLevelTime_" + std::to_string(row->activeCondition));
    const auto end = WindowEnd(row->activeCondition, row->time, passed, UserInfoModel::Instance().TopLevel,
                               WallClock::UnixMillisecondsNow());
    // Without an open window no timer starts and the time text is left as it is.
    if (!end) return;
    addSeconds = *end;
    // Fills the time text at once instead of leaving it to the first timer call.
    Step();
    // The callback holds a raw this, so it checks the token before touching the presenter. OnClose
    // replaces the token and destruction releases it; either way a late call finds it expired and
    // does nothing.
    std::weak_ptr<bool> alive = m_Alive;
    waitTimes = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) Step();
        });
}

void IceBagsPanelPresenter::Step()
{
    // The rest is taken from the wall clock on every call, so slow or skipped frames add no drift.
    // The subtraction is done in 64-bit integers first, because a float cannot hold a Unix time in
    // milliseconds exactly. 90500 ms left gives 90.5 and is shown as 90 seconds.
    CountDownTime = static_cast<float>(addSeconds - WallClock::UnixMillisecondsNow()) / 1000.0f;
    if (CountDownTime < 0)
    {
        TimerMgr::Stop(waitTimes);
        // Cleared before Close, so that an OnClose reached from there does not stop the same
        // handle again.
        waitTimes = 0;
        Close();
        return;
    }
    if (uiView != nullptr) SetText(uiView->Time, CountdownText(static_cast<int64_t>(CountDownTime), true));
}

void IceBagsPanelPresenter::BuyBtnClick()
{
    if (m_Buying) return; // one order per tap sequence: the first tap's result is awaited
    PlaySound(ClickSound);
    const ShopConstantsHelp::ShopConstantData* row = ShopConstantsMgr::Instance().GetShopConstData(IceBagShopId);
    if (row == nullptr) return;
    // A copy, because row points into the catalogue map, which ShopConstantsMgr replaces when a
    // download ends or the player logs out. The copy stays valid through the request and the
    // tracking below.
    const ShopConstantsHelp::ShopConstantData data = *row;
    // The flag takes the result of the request, so when that is false the button stays usable.
    m_Buying = UserInfoModel::Instance().SendBuyRequestById(data.id, data.shopId, data.googleplayid, data.appstoreid,
                                                            true, std::nullopt);
    // The order has already been sent at this point, so a failure in tracking is only logged and
    // does not disturb the purchase.
    try
    {
        AnalyticsProperties p = {{"action", "clickProduct"}, {"type", data.type},
                                 {"name", data.name},        {"engage_scence", "TevanaHeadline_Main"},
                                 {"id", data.shopId},        {"price", data.price}};
        Analytics::Track("g_shop", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

void IceBagsPanelPresenter::BuyOver(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on the subscription in Init, which is made for this event id only.
    const auto& result = static_cast<const BuyShopItemEventArgs&>(e);
    // Only this offer's own purchase counts.
    if (!m_Buying || result.id != IceBagShopId) return;
    // Cleared before the result is handled. After a failed or cancelled payment the panel stays
    // open, and the next tap can send a new order.
    m_Buying = false;
    UGUIComponent* ui = Framework::HasUGUI();
    switch (result.result)
    {
    case PayResult::Success:
        if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, BuyIceBagsEventArgs::Create());
        PlayTownAnim();
        Close();
        break;
    case PayResult::Failed:
        // The texts go title first as a vector of std::string, the exact form
        // PayFailedPanelPresenter::Init reads.
        if (ui != nullptr)
            ui->OpenUI(UIName::PayFailedPanel, UIConfig::UILayer::Panel, {},
                       std::any(std::vector<std::string>{Localized("Shop.Board_7"), Localized("Shop.Board_8")}), true);
        break;
    case PayResult::Canceled:
        // No data is passed, since this panel sets its own texts in SetView.
        if (ui != nullptr) ui->OpenUI(UIName::PurchaseFailedPanel, UIConfig::UILayer::Panel);
        break;
    default:
        break;
    }
}

void IceBagsPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
    if (waitTimes != 0) TimerMgr::Stop(waitTimes);
    waitTimes = 0;
    // A new token expires the weak pointers held by callbacks of this opening, while a later
    // opening of the same presenter starts with a live one.
    m_Alive = std::make_shared<bool>(true);
    m_Buying = false;
}
} // namespace Orvik
