/*
 * Drives the lives panel: it fills the texts and buttons, sells a refill for coins or a pack
 * through the store, and counts down to the next life. Init subscribes to the events, wires the
 * buttons and draws once; later redraws come from lives changes through InitView. A pack purchase
 * runs over several calls: the press sends a request, the store's result opens a confirmation, and
 * the closing of that confirmation ends the purchase in PlayAnim. Until then the purchase counts
 * as buying and InitView draws nothing.
 */
#include "level/panels/start/BalanceFailPanelPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/hud/BuyPropModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "player/LivesClock.h"
#include "player/PlayerEvents.h"
#include "player/PurchaseEvents.h"
#include "player/widgets/PriceButton.h"
#include "ui/ViewHelp.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/StaticData.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}
void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}
// 5 stands in when the energyCap service is not there to answer.
int Cap()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return SEAM(s, energyCap).Or(5);
}
int Price()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return SEAM(s, refillPrice).Or(0);
}
// Without the service a whole period is taken as left, so SetAnim does not report a life as due.
int64_t NextLifeMs()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return SEAM(s, nextLifeRemainingMs).Or(LifePeriodMs);
}
// Full lives leave the refill nothing to buy: it is greyed, and a tap says why.
void ShowRefillOff(Platform::Button* refill, bool off)
{
    if (refill == nullptr) return;
    // Only the picture changes. The button keeps its listener, so a tap on the grey one still
    // reaches EnergyClick.
    if (auto* image = refill->Object()->GetComponent<Platform::SpriteRenderer>())
        image->SetSprite(off ? "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%grey_btn.png"
                             : "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%green_btn.png");
}
// The result is -1 for opening and closing, which have no outcome. For "buyLife" it is 1 when the
// refill was granted and 0 when it failed or the coins were short.
void TrackLife(const std::string& action, int result)
{
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, trackLife)(action, result);
}
} // namespace

void BalanceFailPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves uiView null, which is why the methods below check it before
    // they touch a widget.
    uiView = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(view);
}

void BalanceFailPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // A new opening starts with no purchase in flight; a buying flag left from an earlier one
    // would keep InitView from drawing.
    m_Purchase = LifePackPurchase();
    UIHelp->SubscribeEvent(ChangeEnergyEventArgs::EventId, this, &BalanceFailPanelPresenter::OnChangeEnergy);
    UIHelp->SubscribeEvent(UpdateUserEnergyEventArgs::EventId, this, &BalanceFailPanelPresenter::UpdateUI);
    UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &BalanceFailPanelPresenter::BuyCallBack);
    UIHelp->SubscribeEvent(UGUICloseEventArgs::EventId, this, &BalanceFailPanelPresenter::UguiCloseAction);
    InitUI();
    if (uiView != nullptr)
    {
        if (uiView->CloseBtn != nullptr)
        {
            // If Init runs again on the same view, the old listener has to go first, or one tap
            // would be answered twice.
            uiView->CloseBtn->RemoveAllListeners();
            uiView->CloseBtn->AddListener(
                [this]
                {
                    TrackLife("closeLife", -1);
                    Close();
                });
        }
        for (Platform::Button* refill : {uiView->RefillBtn, uiView->RefillBtn1})
            if (refill != nullptr)
            {
                refill->RemoveAllListeners();
                refill->AddListener([this] { EnergyClick(); });
            }
        if (uiView->FreeLifes != nullptr && uiView->FreeLifes->ClickBtn != nullptr)
        {
            uiView->FreeLifes->ClickBtn->RemoveAllListeners();
            uiView->FreeLifes->ClickBtn->AddListener(
                []
                {
                    const LevelPanelServices& panels = GetLevelPanelServices();
                    const LevelScreenServices& s = GetLevelScreenServices();
                    // A life from the bag is used only below the cap. At the cap the tap shows a
                    // tip and the bag is left alone.
                    if (LevelPanels::Seams().Energy() >= Cap())
                    {
                        SEAM(panels, showTip)("Team.Pop_18");
                    }
                    else
                        SEAM(s, useLifeBag)();
                });
        }
        if (uiView->NoLifes != nullptr && uiView->NoLifes->ClickBtn != nullptr)
        {
            uiView->NoLifes->ClickBtn->RemoveAllListeners();
            uiView->NoLifes->ClickBtn->AddListener(
                []
                {
                    const LevelPanelServices& panels = GetLevelPanelServices();
                    SEAM(panels, showTip)("Team.Pop_19");
                });
        }
    }
    LevelPanels::PlaySound(6);
    TrackLife("openLife", -1);
    // The earlier and the present lives are the same number here, because nothing has changed yet:
    // this is the first draw.
    InitView(LevelPanels::Seams().Energy());
}

void BalanceFailPanelPresenter::InitUI()
{
    // Cleared at the top because the return for no team lives skips CheckLifeGift, and the answer
    // of the last opening would otherwise stand.
    m_PackOffered = false;
    if (uiView == nullptr) return;
    SetText(uiView->RefillTxt, LevelPanels::Localized("Life.Button.Refill"));
    Show(uiView->Tips, false);
    Show(uiView->LifeGift, false);
    const LevelScreenServices& s = GetLevelScreenServices();
    // There are three answers. Empty means team lives are not configured, true shows the life bag
    // and hides RefillBtn, and false does the reverse.
    const std::optional<bool> team = SEAM(s, teamLivesSwitch).Or(std::nullopt);
    if (!team)
    {
        // No team lives configured: only the refill.
        Show(uiView->LifeBag, false);
        Show(uiView->RefillBtn, true);
        return;
    }
    Show(uiView->LifeBag, *team);
    Show(uiView->RefillBtn, !*team);
    SetText(uiView->RefillTxt1, LevelPanels::Localized("Life.Button.Refill"));
    SetText(uiView->Info,
            LevelPanels::Localized(LevelPanels::Seams().Energy() >= Cap() ? "Life.Tip_1" : "Life.Board_2"));
    CheckLifeGift();
    const int bag = SEAM(s, lifeBagCount).Or(0);
    // One of HasFreeLifes and NoFreeLifes shows at a time: a bag of 1 or more gives the first and
    // its count, a bag of 0 the second.
    Show(uiView->HasFreeLifes, bag > 0);
    Show(uiView->FreeCount, bag > 0);
    Show(uiView->NoFreeLifes, bag < 1);
    SetText(uiView->LifesCount, std::to_string(bag));
    // Both buttons carry the same words; what differs is the tap, which uses a life on one and
    // only shows a tip on the other.
    const std::string use = LevelPanels::Localized("Team.Button.Use_free_lives");
    if (uiView->FreeLifes != nullptr) SetText(uiView->FreeLifes->TextInfo, use);
    if (uiView->NoLifes != nullptr) SetText(uiView->NoLifes->TextInfo, use);
}

// Decides whether a lives pack is on offer and fills its card. The offer needs the LifePackOffered
// conditions, a row to choose and a shop entry for that row; if one of them is missing, _curShop
// stays empty and the card is hidden.
void BalanceFailPanelPresenter::CheckLifeGift()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    const bool condition = SEAM(s, checkTableCondition).Or(false, 37);
    const bool review = SEAM(s, inReview).Or(false);
    _curShop.reset();
    // The order of the chain matters: ChooseLifePack writes m_Pack, and only then is its ShopId
    // used to fetch the shop entry.
    if (LifePackOffered(condition, LevelPanels::Seams().Energy(), review) && SEAM(s, lifePackRows).Ready() &&
        ChooseLifePack(
            s.lifePackRows(), [&s](int shopId) { return SEAM(s, isShopBought).Or(false, shopId); }, m_Pack) &&
        s.lifePackShop)
        _curShop = s.lifePackShop(m_Pack.ShopId);
    // Set ahead of the view check, so PackOffered() gives the right answer even when there is no
    // card to fill.
    m_PackOffered = _curShop.has_value();
    if (uiView == nullptr || uiView->LifeGift == nullptr) return;
    Show(uiView->LifeGift, m_PackOffered);
    if (!m_PackOffered) return;
    GameMain::UGUI::LifeGiftPrefab& gift = *uiView->LifeGift;
    const std::string discount = LifePackDiscountText(m_Pack.DiscountTag);
    if (!discount.empty()) SetText(gift.TipDes2, LevelPanels::Localized(discount));
    // A cell the pack holds no reward for stays hidden: a coin with no number, or the item cell's
    // bare frame, would read as part of the pack.
    bool coins = false, prop = false;
    for (const auto& [item, num] : _curShop->rewards)
    {
        // Item 1001 fills the coin cell, and an id whose first digit is 3, such as 3004, fills the
        // item cell. Other rewards are not drawn. There is one cell of each kind, so of two
        // rewards of the same kind the later one is what shows.
        if (item == 1001)
        {
            coins = true;
            SetText(gift.GoldNum, std::to_string(num));
        }
        else if (std::to_string(item).front() == '3')
        {
            const DRItem* row = DataTableUtility::GetItemById(item);
            if (row == nullptr)
            {
                Platform::Log::Error("lives pack {0}: no item {1}; its cell stays hidden", _curShop->shopId, item);
                continue;
            }
            prop = true;
            if (gift.ItemIcon != nullptr)
                gift.ItemIcon->SetSprite("Assets/GameMain/Sprites/Item/" + row->Icon() + ".png");
            SetText(gift.ItemNum, "X" + std::to_string(num));
        }
    }
    Show(gift.GoldItem, coins);
    Show(gift.ItemIcon, prop);
    SetText(gift.Title, LevelPanels::Localized(_curShop->description));
    if (gift.BuyBtn != nullptr)
    {
        Orvik::ShowPrice(gift.BuyBtn->ClickBtn, gift.BuyBtn->TextInfo, _curShop->price);
        if (gift.BuyBtn->ClickBtn != nullptr)
        {
            gift.BuyBtn->ClickBtn->RemoveAllListeners();
            gift.BuyBtn->ClickBtn->AddListener([this] { ClickBuyLiftGift(); });
        }
    }
    SetText(gift.BalanceNum, std::to_string(Cap()));
    SetText(gift.Des, LevelPanels::Localized("Event_Notice_0003_6"));
}

void BalanceFailPanelPresenter::ClickBuyLiftGift()
{
    // Taps are dropped from the press until the purchase fails, is cancelled or has counted up.
    // Without a shop entry there is nothing to send.
    if (!_curShop || m_Purchase.buying()) return;
    LevelPanels::PlaySound(2);
    const LevelScreenServices& s = GetLevelScreenServices();
    // Press comes before the request, so a result that arrives during the call is already
    // expected; OnBuyShopItem turns down results while nothing is pending.
    m_Purchase.Press(_curShop->id);
    // The first argument of Or is the answer when the service is absent, so a missing store counts
    // as a refusal too.
    if (!SEAM(s, sendBuyRequestById).Or(false, _curShop->id, _curShop->shopId))
        m_Purchase = LifePackPurchase(); // refused: the button stays live
}

// Takes the store's answer for the pack. The id compared is _curShop->id, the one given to Press,
// and not the ShopId of the pack row.
void BalanceFailPanelPresenter::BuyCallBack(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& args = static_cast<const BuyShopItemEventArgs&>(e);
    // The result is carried over by its number, so the event's values must stay in step with
    // PayResult, from 0 for success to 3 for unknown.
    const auto result = static_cast<LifePackPurchase::PayResult>(static_cast<int>(args.result));
    // A store result of another purchase is not this pack's.
    if (!m_Purchase.OnBuyShopItem(args.id, result)) return;
    UGUIComponent* ui = Framework::HasUGUI();
    switch (result)
    {
    case LifePackPurchase::PayResult::Success:
    {
        // The purchase now waits for this panel: buying stays set until its close reaches
        // UguiCloseAction.
        if (ui != nullptr) ui->OpenUI(UIName::BuyGoldConfirmPanl, UIConfig::UILayer::Panel, {}, false);
        std::vector<int> items;
        if (_curShop)
            for (const auto& reward : _curShop->rewards)
                items.push_back(reward.first);
        std::vector<int32_t> props;
        // Rewards 1001, 3004 and 3006 announce 3004 and 3006 only. The event is fired even when
        // the list ends up empty.
        for (int id : LifePackPropIds(items))
            props.push_back(id);
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(this, PropBuySucceseEventArgs::Create(std::move(props)));
        break;
    }
    case LifePackPurchase::PayResult::Failed:
    case LifePackPurchase::PayResult::Canceled:
    {
        // OnBuyShopItem has already cleared the buying flag for both outcomes, so the pack can be
        // tapped again; only the texts of the popup differ.
        const bool failed = result == LifePackPurchase::PayResult::Failed;
        PopWindowInfo info(failed ? "Purchase Failed!" : "Purchase Cancelled!",
                           failed ? "Your account wasn't charged!" : "Purchase has been cancelled!",
                           StaticData::ErrorIcon, 1, {}, {}, {}, true);
        if (ui != nullptr) ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, info);
        break;
    }
    // Nothing is shown, yet the purchase has been ended by OnBuyShopItem just as for a failure.
    case LifePackPurchase::PayResult::Unknown:
        break;
    }
}

void BalanceFailPanelPresenter::UguiCloseAction(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& args = static_cast<const UGUICloseEventArgs&>(e);
    // Other panels may close first; the count-up waits for the confirmation.
    if (m_Purchase.OnPanelClosed(static_cast<int>(args.uiName))) PlayAnim();
}

void BalanceFailPanelPresenter::PlayAnim()
{
    // The lives fly in at once while no flight is drawn; the counter ends on the lives held.
    if (uiView != nullptr)
    {
        SetText(uiView->Num, std::to_string(LevelPanels::Seams().Energy()));
        Show(uiView->LifeGift, false);
    }
    m_PackOffered = false;
    // Has to come before the energy request: while buying is set InitView returns undrawn, and a
    // lives change raised by the request would not be shown.
    m_Purchase.CountUpDone();
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, sendChangeEnergy)(-1);
}

// This event closes the panel instead of redrawing it; redraws belong to OnChangeEnergy.
void BalanceFailPanelPresenter::UpdateUI(Platform::EventSender, const Platform::EventArgsBase&)
{
    Close();
}

// The event's Energy is passed on as the lives before the change, while InitView reads the present
// lives itself.
void BalanceFailPanelPresenter::OnChangeEnergy(Platform::EventSender, const Platform::EventArgsBase& e)
{
    InitView(static_cast<const ChangeEnergyEventArgs&>(e).Energy);
}

// The coin label is looked up by its child name under the coin button. If the child or its label
// is not found, the text stays as it was.
void BalanceFailPanelPresenter::ReflushGold()
{
    if (uiView == nullptr || uiView->GoldBtn1 == nullptr) return;
    const LevelPanelServices& s = GetLevelPanelServices();
    const CoinCounterText counter = CoinCounter(SEAM(s, coins).Or(0));
    if (Platform::SceneObject* gold = FindChildByName(uiView->GoldBtn1->Object(), "_goldNum"))
        if (auto* label = gold->GetComponent<Platform::TextLabel>()) label->SetText(counter.text);
}

// BalanceFailView decides what is to be seen, and this method copies its answer to the widgets.
// The answer is kept in m_Draw, so LastDraw() also tells of a redraw that was skipped.
void BalanceFailPanelPresenter::InitView(int before)
{
    const bool inLevel = LevelPanels::Seams().IsEnterGame();
    m_Draw = m_View.InitView(before, LevelPanels::Seams().Energy(), Cap(), inLevel, m_Purchase.buying(), NextLifeMs());
    // During a pack purchase nothing below is touched, the timer included, so a countdown already
    // running goes on.
    if (!m_Draw.drawn) return;
    ReflushGold();
    if (uiView == nullptr) return;
    SetText(uiView->Title, LevelPanels::Localized(m_Draw.title));
    SetText(uiView->Num, std::to_string(m_Draw.num));
    SetText(uiView->CostTxt, std::to_string(Price()));
    SetText(uiView->CostTxt1, std::to_string(Price()));
    Show(uiView->Info, m_Draw.infoShown);
    // The full lives' note stands in the countdown caption's line: lives below the cap take it back.
    if (m_Draw.infoShown) Show(uiView->Tips, false);
    ShowRefillOff(uiView->RefillBtn, m_Draw.refillOff);
    ShowRefillOff(uiView->RefillBtn1, m_Draw.refillOff);
    // A running countdown is ready text and is shown as it is, while "Life.Board_4", the caption
    // at full lives, is a key that must be localized.
    SetText(uiView->Time, m_Draw.countdown ? m_Draw.time : LevelPanels::Localized(m_Draw.time));
    // The old timer goes first, or each redraw would leave one more callback running. At full
    // lives no new one is started.
    UIHelp->ClearTimerIntervalCall();
    // Every frame, as the town's lives button does: once a second from the opening would lag it.
    if (m_Draw.countdown) UIHelp->AddIntervalCall([this] { SetAnim(); }, 0.0f, 0, true, false);
}

// One tick of the countdown: it writes the time left and, once the life is due, ends the timer and
// in a level asks for the lives earned.
void BalanceFailPanelPresenter::SetAnim()
{
    std::string time;
    const bool due = m_View.SetAnim(NextLifeMs(), time);
    if (uiView != nullptr) SetText(uiView->Time, time);
    if (!due) return;
    // Stopped before the request, so a due life is asked for once and not again on the following
    // frames. InitView starts the next countdown when the lives change arrives.
    UIHelp->ClearTimerIntervalCall();
    const LevelScreenServices& s = GetLevelScreenServices();
    // In the town the town's own life timer adds the life.
    if (LevelPanels::Seams().IsEnterGame()) SEAM(s, sendChangeEnergy)(5);
}

void BalanceFailPanelPresenter::EnergyClick()
{
    // The flag is set on the buy path alone and cleared in OnClose, so a second tap on either
    // refill button sends no second request.
    if (m_Refilling) return;
    const LevelPanelServices& panels = GetLevelPanelServices();
    const int energy = LevelPanels::Seams().Energy();
    const int64_t coins = SEAM(panels, coins).Or(0);
    const LevelScreenServices& s = GetLevelScreenServices();
    switch (DecideRefill(energy, Cap(), coins, Price()))
    {
    case RefillDecision::Full:
        if (uiView != nullptr)
        {
            SetText(uiView->Tips, LevelPanels::Localized("Life.Tip_1"));
            Show(uiView->Tips, true);
        }
        LevelPanels::PlaySound(8);
        return;
    case RefillDecision::OpenShop:
        TrackLife("buyLife", 0);
        SEAM(s, openShop)();
        return;
    case RefillDecision::Buy:
        break;
    }
    m_Refilling = true;
    LifeRefillHooks hooks;
    // A weak handle on this opening of the panel. It expires when OnClose replaces the token or
    // the presenter is destroyed, and closePanel then does nothing.
    std::weak_ptr<int> alive = m_Alive;
    // Apart from closePanel, the hooks capture nothing of the presenter and fetch the services
    // when they run, since the answer may come after the panel is gone.
    hooks.buy = [](std::function<void()> success, std::function<void(int)> failed)
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        // Without the service the failure callback runs with -1, so the caller still gets one of
        // its two answers.
        if (SEAM(services, buyLifeRefill).Ready())
            services.buyLifeRefill(std::move(success), std::move(failed));
        else if (failed)
            failed(-1);
    };
    hooks.trackBuyLife = [](int result) { TrackLife("buyLife", result); };
    hooks.closePanel = [this, alive]
    {
        if (!alive.expired()) Close();
    };
    hooks.granted = []
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        SEAM(services, sendChangeEnergy)(2);
        LevelPanels::PlaySound(9);
    };
    hooks.showError = [](int code)
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        SEAM(services, showError)(code);
    };
    // This also closes the panel, so nothing that relies on it being open may follow.
    SendLifeRefill(hooks);
}

void BalanceFailPanelPresenter::OnClose()
{
    *m_Alive = 1;
    // The presenter can be opened again, so the next opening gets a token of its own while handles
    // on the old one expire.
    m_Alive = std::make_shared<int>(0);
    m_Refilling = false;
    PresenterBase::OnClose();
    LevelPanels::PlaySound(7);
}

} // namespace Orvik::Level
