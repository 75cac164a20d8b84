/*
 * Runs the shop screen from opening to closing. SetView copies and sorts the catalogue, and
 * BuildList turns it into entries through BuildShopList, then clones one template per entry and
 * fills it with FillCoin or FillPack. A tap goes through BuyShop to the purchase request; its
 * result comes back as an event to BuyOver, which hands it to ShowResult one second later.
 * m_Buying marks a running order, while m_Covered keeps the buttons inert until the result is
 * shown. Delayed callbacks hold a weak reference to m_Alive, which OnClose replaces so that they
 * do nothing after closing.
 */
#include "shop/ShopPanelPresenter.h"

#include "config/constants/ConstantsMgr.h"
#include "frame/analytics/Analytics.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ShopListRules.h"
#include "ui/ViewHelp.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <charconv>

namespace Orvik
{
using namespace HudPanels;
using namespace GameMain::UGUI;

namespace
{
const char* ErrorIcon = "Assets/GameMain/UI/UguiSprite/CommonIcons/error.png";

// A binder already on the copy is initialised and used; otherwise the registry attaches one by
// template name. The cast gives null when that is of another type, so callers check the result.
template <class Binder> Binder* BinderOf(Platform::SceneObject& copy, const char* name)
{
    if (auto* b = copy.GetComponent<Binder>())
    {
        b->Init();
        return b;
    }
    return dynamic_cast<Binder*>(TemplateRegistry::Instance().Attach(copy, name));
}

// Exceptions end here as a warning, so a failed report cannot break off the purchase or the
// closing that called it.
void TrackShop(AnalyticsProperties properties)
{
    try
    {
        Analytics::Track("g_shop", properties);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

// The stored text must be a number from end to end; an empty one or one like "12a" reads as no
// recorded win.
std::optional<int64_t> PassLevelMs(int32_t level)
{
    const std::string text = Analytics::Get("PassLevelTime_" + std::to_string(level));
    int64_t ms = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return ms;
}

// Without a ConstantsMgr the shop behaves as outside review and lists packs too.
bool InReview()
{
    return ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview();
}
} // namespace

void ShopPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::ShopPanel*>(view);
    PlaySound(OpenSound);
    Analytics::TrackGameEventPerDay("custom_money_check", "shop", "1");
    start = std::chrono::steady_clock::now();
    // The rows are copied, so the list and the result handling work on one snapshot for as long as
    // the screen is open. BuyShop, in contrast, looks the product up in the manager again.
    allDataRows.clear();
    for (const auto& [shopId, product] : ShopConstantsMgr::Instance().getShops())
        allDataRows.push_back(product);
    // Rows with the same order value keep the sequence in which getShops delivered them.
    std::stable_sort(allDataRows.begin(), allDataRows.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    if (UIHelp) UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &ShopPanelPresenter::BuyOver);
    InitScroll();
    BuildList();
    if (uiView != nullptr)
    {
        OnClick(uiView->Close, [this] { BackBtnClick(); });
        Show(uiView->LoadingPanel, false);
    }
}

// The list scrolls vertically inside "Panel/ItemView": its viewport is "Viewport", its
// content the entries' parent, which grows with them.
void ShopPanelPresenter::InitScroll()
{
    if (uiView == nullptr || uiView->ItemContent == nullptr || uiView->ItemContent->Object() == nullptr) return;
    Platform::SceneObject* content = uiView->ItemContent->Object();
    Platform::SceneObject* viewport = content->Parent();
    Platform::SceneObject* view = viewport != nullptr ? viewport->Parent() : nullptr;
    if (view == nullptr) return;
    m_Scroll = view->GetComponent<Platform::ScrollRect>();
    // A ScrollRect already on the view is reused, so opening again on the same object does not add
    // a second one.
    if (m_Scroll == nullptr) m_Scroll = view->AddComponent<Platform::ScrollRect>();
    m_Scroll->SetContent(content->Id());
    m_Scroll->SetViewport(viewport->Id());
    m_Scroll->SetHorizontal(false);
    m_Scroll->SetVertical(true);
}

void ShopPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
}

void ShopPanelPresenter::ShowAll()
{
    // Set before BuildList, which reads it to choose the full list. Nothing here sets it back, so
    // later builds of this presenter stay full.
    isShowAll = true;
    TrackShop({{"action", "clickMore"}});
    PlaySound(ClickSound);
    BuildList();
}

void ShopPanelPresenter::BuildList()
{
    const UserInfoModel& user = UserInfoModel::Instance();
    if (uiView != nullptr)
    {
        SetText(uiView->goldNum, CoinCounterText(user.Coin));
        SetText(uiView->Title, Localized("Shop.System"));
    }
    // The copies of the previous build go first; otherwise ShowAll would put the full list below
    // the short one. ItemList holds plain pointers, so it is cleared together with them.
    for (Platform::SceneObject* item : ItemList)
        if (item != nullptr) item->GetEngine().Destroy(item);
    ItemList.clear();

    ShopListFacts facts;
    facts.review = InReview();
    facts.haveBuy = user.GetHaveBuy();
    facts.showAll = isShowAll;
    facts.isBought = [&user](int32_t id) { return user.IsBuyPropById(id); };
    // One reading of the clock serves the whole build, so the windows are all judged at the same
    // instant.
    const int64_t nowMs = WallClock::UnixMillisecondsNow();
    facts.limitedWindowEnd = [&user, nowMs](const ShopConstantsHelp::ShopConstantData& p)
    {
        // -1 means the pack depends on no level, so there is no win to look up.
        const std::optional<int64_t> passed = p.activeCondition == -1 ? std::nullopt : PassLevelMs(p.activeCondition);
        return LimitedWindowEnd(p, nowMs, passed, user.TopLevel, user.IsBuyPropById(p.shopId));
    };
    // These point into allDataRows, which must not change until BuildShopList has returned. The
    // entries it gives back carry shop ids instead of pointers.
    std::vector<const ShopConstantsHelp::ShopConstantData*> rows;
    for (const auto& row : allDataRows)
        rows.push_back(&row);
    // Filled before the view is checked, so Entries() is right even when there is nothing to draw
    // on.
    m_Entries = BuildShopList(rows, facts);

    if (uiView == nullptr || uiView->ItemContent == nullptr) return;
    Platform::SceneObject* content = uiView->ItemContent->Object();
    for (const ShopEntry& entry : m_Entries)
    {
        Platform::Component* source = nullptr;
        switch (entry.kind)
        {
        case ShopEntryKind::Coin:
            source = uiView->GoldItem;
            break;
        case ShopEntryKind::Limited:
            source = uiView->Spree1;
            break;
        case ShopEntryKind::OneTime:
        case ShopEntryKind::Regular:
            source = uiView->Spree;
            break;
        case ShopEntryKind::MoreOffers:
            source = uiView->MoreOffers;
            break;
        }
        // An entry whose template is missing gets no copy but stays in m_Entries, so positions in
        // ItemList and m_Entries need not match.
        if (source == nullptr || source->Object() == nullptr) continue;
        Platform::SceneObject* copy = content->GetEngine().Instantiate(*source->Object(), content, false);
        copy->SetActive(true);
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        ItemList.push_back(copy);
        // This entry has shop id 0 and stands for no product, so it is finished before the lookup
        // below.
        if (entry.kind == ShopEntryKind::MoreOffers)
        {
            if (auto* more = BinderOf<MoreOffersPrefab>(*copy, "MoreOffers"))
            {
                SetText(more->Tip, Localized("Shop.Board_9"));
                OnClick(more->_MomeBg, [this] { ShowAll(); });
            }
            continue;
        }
        const ShopConstantsHelp::ShopConstantData* product = nullptr;
        for (const auto& row : allDataRows)
            if (row.shopId == entry.shopId) product = &row;
        if (product == nullptr) continue;
        // The object is named after the row's id, not its shopId: id 12 gives "Gold_12" for a coin
        // pack and "12" for any other.
        copy->SetName(entry.kind == ShopEntryKind::Coin ? "Gold_" + std::to_string(product->id)
                                                        : std::to_string(product->id));
        if (entry.kind == ShopEntryKind::Coin)
            FillCoin(*copy, *product);
        else
            FillPack(*copy, *product, entry);
    }
}

void ShopPanelPresenter::FillCoin(Platform::SceneObject& copy, const ShopConstantsHelp::ShopConstantData& product)
{
    auto* item = BinderOf<GoldItemPrefab>(copy, "GoldItem");
    if (item == nullptr) return;
    // The first claim item is taken as the coin amount; a product without items shows 0.
    const SingleArrayItemInfoRefList cells = ShopConstantsMgr::getClaimItem(product);
    const int64_t coins = cells && !cells->empty() ? (*cells)[0].num : 0;
    // This label carries the number of coins. The money price goes on the buy button through
    // WirePrice.
    SetText(item->Price, std::to_string(coins));
    // Each pack's pile of coins grows with the pack, ranked among the coin packs on sale.
    std::vector<int64_t> packs;
    // Every type 0 row is ranked, including those the list hides, so a pack keeps its picture when
    // the list changes from short to full.
    for (const auto& row : allDataRows)
        if (row.type == 0)
            if (const SingleArrayItemInfoRefList c = ShopConstantsMgr::getClaimItem(row); c && !c->empty())
                packs.push_back((*c)[0].num);
    if (Platform::SceneObject* coin = FindChildByName(&copy, "Coin"))
        if (auto* image = coin->GetComponent<Platform::SpriteRenderer>())
            image->SetSprite(CoinPackPicture(coins, packs));
    // The id is copied because the click handler outlives this call and must not hold on to the
    // product reference.
    const int32_t shopId = product.shopId;
    WirePrice(item->BuyBtn, ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(shopId),
              [this, shopId]
              {
                  PlaySound(ClickSound);
                  BuyShop(shopId);
              });
}

// Loads an item icon and places it under the list when the load completes. The parameters are
// captured by value, since the callback may run after this call has returned.
void ShopPanelPresenter::AddIcon(Platform::SceneObject* list, int32_t itemId, const std::string& num, bool infinite)
{
    if (list == nullptr || UIHelp == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    UIHelp->LoadPrefab(UguiIPrefabName::ShopItem,
                       [this, alive, list, itemId, num, infinite](Platform::SceneObject* icon)
                       {
                           // The token is tested before anything of this presenter is touched:
                           // once OnClose has replaced it, the captured pointer is no longer used.
                           // A null icon means there is nothing to place.
                           if (alive.expired() || icon == nullptr) return;
                           icon->SetParent(list, false);
                           icon->SetLocalScale({1.0f, 1.0f, 1.0f});
                           auto* item = icon->GetComponent<ShopItemPrefab>();
                           if (item == nullptr) return;
                           SetText(item->num, num);
                           Show(item->infinite, infinite);
                           if (item->icon != nullptr && UIHelp)
                               UIHelp->LoadSprite(UIHelp::GetItemImageUrlById(itemId), item->icon, {}, true);
                       });
}

void ShopPanelPresenter::FillPack(Platform::SceneObject& copy, const ShopConstantsHelp::ShopConstantData& product,
                                  const ShopEntry& entry)
{
    const SingleArrayItemInfoRefList cells = ShopConstantsMgr::getClaimItem(product);
    const int32_t shopId = product.shopId;
    auto buy = [this, shopId]
    {
        PlaySound(ClickSound);
        BuyShop(shopId);
    };
    const std::string price = ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(shopId);
    // Generic because both pack templates have these fields but are different types.
    auto tags = [&product](auto* item)
    {
        SetText(item->TipDes2, Localized("Shop.Tag.BestValue"));
        SetText(item->TipDes1, Localized("Shop.Tag.Popular"));
        // Mark 0 hides both tips, 1 shows Tip1 and 2 shows Tip2. Any other value leaves them as
        // the template has them.
        if (product.cornerMark == 0 || product.cornerMark == 1 || product.cornerMark == 2)
        {
            Show(item->Tip1, product.cornerMark == 1);
            Show(item->Tip2, product.cornerMark == 2);
        }
    };
    if (entry.kind == ShopEntryKind::Limited)
    {
        auto* item = BinderOf<Spree1Prefab>(copy, "Spree1");
        if (item == nullptr) return;
        tags(item);
        WirePrice(item->BuyBtn, price, buy);
        SetText(item->Des, Localized(product.description));
        // A pack listed without a window has no end to count down to: no clock, rather than a
        // countdown from the epoch or a false zero.
        const bool dated = entry.endMs > 0;
        // The label's parent is switched rather than the label alone, so the whole clock goes away
        // with the text.
        if (item->Time != nullptr && item->Time->Object() != nullptr)
            if (Platform::SceneObject* clock = item->Time->Object()->Parent()) clock->SetActive(dated);
        // Part seconds are cut off and a window that has just ended gives 0: 90500 ms left become
        // 90 seconds.
        const int64_t left = std::max<int64_t>(0, (entry.endMs - WallClock::UnixMillisecondsNow()) / 1000);
        SetText(item->Time, dated ? LimitedCountdownText(left) : std::string());
        // The item id range decides the display: 1000 to 1999 is written as an amount, 2000 to
        // 2999 becomes an icon marked infinite without a count, and 3000 to 3999 an icon with a
        // count such as "x3". Ids outside these ranges are passed over.
        if (cells)
            for (const auto& cell : *cells)
            {
                if (cell.itemId >= 1000 && cell.itemId <= 1999)
                    SetText(item->Price, std::to_string(cell.num));
                else if (cell.itemId >= 2000 && cell.itemId <= 2999)
                    AddIcon(item->List2 ? item->List2->Object() : nullptr, cell.itemId, "", true);
                else if (cell.itemId >= 3000 && cell.itemId <= 3999)
                    AddIcon(item->List2 ? item->List2->Object() : nullptr, cell.itemId, "x" + std::to_string(cell.num),
                            false);
            }
        return;
    }
    auto* item = BinderOf<SpreePrefab>(copy, "Spree");
    if (item == nullptr) return;
    tags(item);
    WirePrice(item->BuyBtn, price, buy);
    Show(item->Frame1, entry.kind == ShopEntryKind::Regular);
    Show(item->Frame2, entry.kind == ShopEntryKind::OneTime);
    SetText(item->Des, Localized(product.description));
    SetText(item->Des2, Localized(product.description));
    // Item 2001 selects the layout: with it ItemContent1 and clock2 show and icons go to List1 and
    // List2; without it ItemContent2 and clock1 show, with List21 and List22. The choice must be
    // made before the loop, because cells ahead of 2001 already need the right list.
    const bool lives =
        cells && std::any_of(cells->begin(), cells->end(), [](const auto& c) { return c.itemId == 2001; });
    Show(item->ItemContent1, lives);
    Show(item->clock2, lives);
    Show(item->ItemContent2, !lives);
    Show(item->clock1, !lives);
    auto list = [](Platform::RectTransform* r) { return r != nullptr ? r->Object() : nullptr; };
    // Without items the frame, texts and second layout are already set; only the contents stay
    // unfilled.
    if (!cells) return;
    for (const auto& cell : *cells)
    {
        if (cell.itemId >= 1000 && cell.itemId <= 1999)
            SetText(item->GoldNum, std::to_string(cell.num));
        else if (cell.itemId >= 3000 && cell.itemId <= 3999)
            AddIcon(list(lives ? item->List1 : item->List21), cell.itemId, "x" + std::to_string(cell.num), false);
        else if (cell.itemId == 2001)
            SetText(item->heartTime, ViewHelp::GetTimeBySecondToHOrM(cell.second));
        else if (cell.itemId >= 2000 && cell.itemId <= 2999)
        {
            // Item 2001 was caught by the branch before, which writes its time to heartTime, so it
            // never becomes an icon here. With several items in this range the clock text keeps
            // the time of the last one.
            AddIcon(list(lives ? item->List2 : item->List22), cell.itemId, "", true);
            SetText(lives ? item->clockTime2 : item->clockTime1, ViewHelp::GetTimeBySecondToHOrM(cell.second));
        }
    }
}

// Starts the purchase of one product. A tap is dropped while an order runs or its result is still
// to be shown, when the id is unknown, or where nothing is sold.
void ShopPanelPresenter::BuyShop(int32_t shopId)
{
    if (m_Buying || m_Covered) return; // the first tap's purchase covers the buttons until its result
    const ShopConstantsHelp::ShopConstantData* product = ShopConstantsMgr::Instance().GetShopConstData(shopId);
    if (product == nullptr) return;
    if (!ShopConstantsMgr::Instance().SellsHere())
    {
        // Its price already says it is not sold here: a tap starts no purchase to fail.
        Platform::Log::Info("Shop: product {0} is not sold here (no store on this desktop)", shopId);
        return;
    }
    nowBuyId = shopId;
    // A copy, so that the report after the request does not depend on the catalogue entry still
    // being in place.
    const ShopConstantsHelp::ShopConstantData data = *product;
    // The flags and the cover are set only when the request was accepted. After a refusal the
    // buttons stay usable and the next tap can try again.
    if (UserInfoModel::Instance().SendBuyRequestById(data.id, shopId, data.googleplayid, data.appstoreid, true,
                                                     std::nullopt))
    {
        m_Buying = true;
        m_Covered = true;
        if (uiView != nullptr) Show(uiView->LoadingPanel, true);
    }
    // Reports the tap whether or not the request was accepted.
    TrackShop(
        {{"action", "clickProduct"}, {"type", data.type}, {"name", data.name}, {"id", shopId}, {"price", data.price}});
}

void ShopPanelPresenter::BuyOver(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on SetView subscribing this handler to BuyShopItemEventArgs::EventId alone.
    const auto& result = static_cast<const BuyShopItemEventArgs&>(e);
    // Only the purchase this screen started: another screen's result is not ours to show.
    if (!m_Buying || result.id != nowBuyId) return;
    m_Buying = false;
    // The order is over: the cover goes now so taps reach the panel and its mask again; the
    // buttons stay inert (m_Covered) until the result is shown.
    if (uiView != nullptr) Show(uiView->LoadingPanel, false);
    const int32_t code = static_cast<int32_t>(result.result);
    std::weak_ptr<bool> alive = m_Alive;
    // Runs after one second, and only if the screen was not closed in between.
    TimerMgr::SetTimeout(
        [this, alive, code]
        {
            if (!alive.expired()) ShowResult(code);
        },
        1.0f);
}

void ShopPanelPresenter::ShowResult(int32_t code)
{
    // Lifted before any of the returns below, so the buttons work again whatever the code is.
    m_Covered = false;
    UGUIComponent* ui = Framework::HasUGUI();
    const ShopConstantsHelp::ShopConstantData* product = nullptr;
    for (const auto& row : allDataRows)
        if (row.shopId == nowBuyId)
        {
            product = &row;
            break;
        }
    if (code == 0)
    {
        if (ui != nullptr) ui->OpenUI(UIName::BuyGoldConfirmPanl, UIConfig::UILayer::Panel);
        try
        {
            if (product != nullptr)
            {
                // Types other than 0, 1 and 3 have no key, so a one-time pack (type 2) sends no
                // such event.
                const char* key = product->type == 0   ? "coin_buy"
                                  : product->type == 1 ? "buy_limitpack"
                                  : product->type == 3 ? "buy_normalpack"
                                                       : nullptr;
                if (key != nullptr) Analytics::TrackGameEventPerDay("custom_money_change", key, "1");
                std::vector<int32_t> props;
                // Gathers the bought items with ids 3004 to 3007 for the event below, which is
                // fired even when there are none.
                if (const auto cells = ShopConstantsMgr::getClaimItem(*product))
                    for (const auto& cell : *cells)
                        if (cell.itemId >= 3004 && cell.itemId <= 3007) props.push_back(cell.itemId);
                if (Platform::EventComponent* events = Framework::HasEvent())
                    events->Fire(this, PropBuySucceseEventArgs::Create(std::move(props)));
            }
        }
        catch (const std::exception& e)
        {
            Platform::Log::Warning("Track {0}", e.what());
        }
        // Stands after the catch, so a failure in the reports or the event still closes the shop.
        Close();
        return;
    }
    // Codes 1 and 2 each have their own message; others end silently. In all these cases the shop
    // stays open.
    if (ui == nullptr || (code != 1 && code != 2)) return;
    PopWindowInfo info(Localized(code == 1 ? "Shop.Board_3" : "Shop.Board_5"),
                       Localized(code == 1 ? "Shop.Board_4" : "Shop.Board_6"), ErrorIcon, 1, {}, {}, {}, true);
    ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {}, std::any(info), true);
}

bool ShopPanelPresenter::checkAdvertisementOpen() const
{
    // From a stored day value of 5 on, no advertisement is offered. A missing value counts as 0.
    if (ViewHelp::GetDayRefreshValue("advertisingPanel_click_close_Time", 0) >= 5) return false;
    return UIHelp && UIHelp->CheckAdvertisementOpen("shop_close_video_switch", "shop_close_video_level",
                                                    "shop_close_video_count", "shop_open_ad_times");
}

void ShopPanelPresenter::BackBtnClick()
{
    // The panel receives this presenter as a ShopPanelPresenter pointer inside std::any, and must
    // ask for exactly that type to get it out. The shop closes whether or not the panel opens.
    if (checkAdvertisementOpen())
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::AdvertisingPanel, UIConfig::UILayer::Panel, {}, std::any(this), true);
    Close();
}

void ShopPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
    const auto stay = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    TrackShop({{"action", "closeShop"},
               {"total", UserInfoModel::Instance().GetBuyPropRefssCount()},
               {"stay_time", static_cast<int64_t>(stay.count())}});
    // The old token had its only owner here, so pending icon loads and a delayed result find it
    // expired. The new one serves the next opening.
    m_Alive = std::make_shared<bool>(true);
    // With m_Buying cleared, BuyOver ignores a result that arrives after closing, and the next
    // opening starts with usable buttons.
    m_Buying = false;
    m_Covered = false;
}
} // namespace Orvik
