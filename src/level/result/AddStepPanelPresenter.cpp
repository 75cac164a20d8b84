/*
 * Drives the add-moves offer from opening to close. Init first settles what is on offer (price
 * row, video, pack or battle pass) and then wires the buttons and fills the view from those
 * results, so the data step has to come first. Purchases are handed to AddMovesPurchase and
 * GiftPackPurchase, which close the panel through callbacks set here. A pack also runs a per-frame
 * countdown that slides its frame away at the end. Button presses and ad results check a lifetime
 * token that OnClose resets, so late ones are dropped.
 */
#include "level/result/AddStepPanelPresenter.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/result/GoalCell.h"
#include "level/result/LossPageView.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "player/PlayerEvents.h"
#include "player/PurchaseEvents.h"
#include "player/widgets/PriceButton.h"
#include "ui/ViewHelp.h"
#include "ui/core/StaticData.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <algorithm>

namespace Orvik::Level
{
using FailPanels::Localized;
using FailPanels::Show;

namespace
{
// Replaces an empty function with the fallback, so the pack's store functions can be called
// without a check at the call.
template <class F> F Or(const F& f, F fallback)
{
    return f ? f : std::move(fallback);
}
} // namespace

// The cast gives null for a view of another type, and the UI steps then return early while the
// data part of Init still runs.
void AddStepPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::AddStepPanel*>(view);
}

// InitData must come before the three UI steps: the static texts read the price from m_Purchase,
// and the dynamic part reads isShowAdvertising, isShowIce and m_BattlePass.
void AddStepPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    InitData(data);
    if (UIHelp)
    {
        UIHelp->SubscribeEvent(BuyIceBagsEventArgs::EventId, this, &AddStepPanelPresenter::CloseIceGift);
        UIHelp->SubscribeEvent(ResChangeEventArg::EventId, this, &AddStepPanelPresenter::ReflushGold);
    }
    InitClickEvent();
    InitStaticUI();
    InitDynamicUI();
}

void AddStepPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    StopCountdown();
    // Expires the tokens held by the buttons, the countdown and the ad callbacks, so none of them
    // acts on a closed panel.
    m_Lifetime.Reset();
    FailPanels::PlaySound(7);
}

void AddStepPanelPresenter::InitData(const std::any& data)
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    int index = -1;
    // The pointer form of any_cast returns null on a wrong or empty type instead of throwing. The
    // index then stays -1 and the panel still opens.
    if (const int* boxed = std::any_cast<int>(&data))
        index = *boxed;
    else
        Platform::Log::Error("AddStepPanel opened without an offer index");
    m_TryAgainCount = std::min(index, 5);
    AddMovesServices services = FailPanels::PurchaseServices(seams);
    services.Close = [this] { Close(); };
    // Copied before services is moved into the purchase below; ReflushGold reads the coin balance
    // through it.
    m_Coins = services.Coins;
    m_Purchase = std::make_unique<AddMovesPurchase>(
        std::move(services), SEAM(seams, GetAddMovesGoods).Or(std::vector<AddMovesGoods>{}), m_TryAgainCount, 5, true);

    // This count comes from the seam and is separate from the clamped offer index in
    // m_TryAgainCount. It helps decide whether the video is offered, while the index picks the
    // price row.
    const int tryAgainCount = SEAM(seams, TryAgainCount).Or(0);
    isShowAdvertising = SEAM(seams, AddMovesVideoGate).Ready() &&
                        FailChainRules::AddMovesVideoAllowed(tryAgainCount, seams.AddMovesVideoGate());

    // the side offer: a pack chosen by the gift-box rules, else the battle pass
    isShowIce = false;
    if (auto choice = SEAM(seams, ChooseGiftPack).Or(std::nullopt))
    {
        isShowIce = true;
        _shopId = choice->_shopId;
        IceCountDownTime = static_cast<float>(choice->IceCountDownTime);
        GiftPackPurchaseServices store;
        const auto& s = seams.PackStore;
        // Missing store functions become empty ones, so pressing the pack's button without a
        // connected store has no effect here instead of calling an empty std::function, which
        // would throw.
        store.SendBuyRequestById = Or(s.SendBuyRequestById, std::function<void(int)>([](int) {}));
        store.TrackClickProduct = Or(s.TrackClickProduct, std::function<void(int)>([](int) {}));
        store.FireBuyIceBags = Or(s.FireBuyIceBags, std::function<void()>([] {}));
        store.FireAddStep = Or(seams.Purchase.FireAddStep, std::function<void()>([] {}));
        store.OpenLevelGetRewardPanel = [](const std::vector<SingleArrayItemInfoRef>& items)
        {
            if (UGUIComponent* ui = Framework::HasUGUI())
                ui->OpenUI(UIName::LevelGetRewardPanel, UIConfig::UILayer::Panel, {}, items, false);
        };
        // The pack closes the whole offer through this, the same Close that the coin purchase
        // uses.
        store.CloseAddStepPanel = [this] { Close(); };
        store.OpenPayFailedPanel = Or(s.OpenPayFailedPanel, std::function<void()>([] {}));
        store.OpenPurchaseFailedPanel = Or(s.OpenPurchaseFailedPanel, std::function<void()>([] {}));
        m_Pack = std::make_unique<GiftPackPurchase>(
            std::move(store), _shopId,
            SEAM(seams, PackClaimItems).OrElse([&] { return std::vector<SingleArrayItemInfoRef>{}; }, _shopId));
    }
    // Must follow the pack choice: a chosen pack rules out the battle pass, so at most one of the
    // two frames is shown. MoveInGiftIce and MoveOutGiftIce rely on this when they pick the frame
    // from isShowIce alone.
    m_BattlePass = !isShowIce && SEAM(seams, BattlePassOffered).Or(false);
}

void AddStepPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    // A press that comes after the panel closed (a second press in the same frame) must not
    // reach the presenter.
    auto wire = [this](Platform::Button* button, std::function<void()> click)
    {
        if (button == nullptr) return;
        // Clears earlier listeners first, so wiring the same button twice does not run its action
        // twice for one press.
        button->RemoveAllListeners();
        button->AddListener(
            [alive = m_Lifetime.Token(), click = std::move(click)]
            {
                if (!alive.expired()) click();
            });
    };
    wire(uiView->CloseBtn, [this] { OpenTryAgain(); });
    wire(uiView->PlayOnBtn,
         [this]
         {
             if (m_Purchase) m_Purchase->BuyItemAddStep();
         });
    wire(uiView->PlayBtn,
         [this]
         {
             if (m_Purchase) m_Purchase->AddStep();
         });
    wire(uiView->Advertising, [this] { AdvertisingBtnClick(); });
    wire(uiView->ClickBtn, [this] { BuyBattlePass(); });
    if (uiView->ButBtnIce != nullptr)
        wire(uiView->ButBtnIce->ClickBtn,
             [this]
             {
                 // The result event is subscribed to after Buy reports true. A refused press adds
                 // no subscription, and so leaves no handler waiting for a result.
                 if (!m_Pack || !m_Pack->Buy()) return;
                 if (UIHelp)
                     UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &AddStepPanelPresenter::OnBuyShopItem);
             });
}

// Takes one store result per accepted buy press. It unsubscribes before handling the result, so
// the next accepted press can subscribe afresh and a later purchase made elsewhere does not reach
// this pack. The cast holds because the handler is registered under BuyShopItemEventArgs::EventId.
void AddStepPanelPresenter::OnBuyShopItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (UIHelp) UIHelp->UnsubscribeEvent(BuyShopItemEventArgs::EventId, this, &AddStepPanelPresenter::OnBuyShopItem);
    const auto& result = static_cast<const BuyShopItemEventArgs&>(e);
    // The store's codes and the pack's are the same numbers.
    BuyOver(result.id, static_cast<PayResult>(static_cast<int>(result.result)));
}

namespace
{
// The row's cells take their places at once, so the first frame shows them apart.
void LayOut(Platform::Component* row)
{
    if (auto* rect = row != nullptr ? row->Object()->GetComponent<Platform::RectTransform>() : nullptr)
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
} // namespace

// Needs m_Purchase from InitData, as the cost label reads its price without a null check.
void AddStepPanelPresenter::InitStaticUI()
{
    FailPanels::PlaySound(6);
    if (uiView == nullptr) return;
    if (uiView->targetTxt != nullptr) uiView->targetTxt->SetText(Localized("Level.Board_8"));
    if (uiView->Title != nullptr) uiView->Title->SetText(Localized("Level.Fail"));
    if (uiView->freeTex != nullptr) uiView->freeTex->SetText(Localized("Ad.Botton.PlayOn_2"));
    if (uiView->PlayOnTxt != nullptr) uiView->PlayOnTxt->SetText(Localized("Ad.Botton.PlayOn_1"));
    if (uiView->Tip != nullptr) uiView->Tip->SetText(Localized("Ad.Botton.PlayOn_3"));
    if (uiView->CostTxt != nullptr) uiView->CostTxt->SetText(std::to_string(m_Purchase->Price()));
    Show(uiView->PlayOnBtn, true);
    // The difficulty is a direct index into the three sprite tables, so a new difficulty value
    // needs an entry in each of them.
    const auto d = static_cast<size_t>(FailPanels::Difficulty());
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[d]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[d]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[d]);
    SetConditionItem();
    ReflushGold();
}

void AddStepPanelPresenter::ReflushGold(Platform::EventSender, const Platform::EventArgsBase&)
{
    ReflushGold();
}

// Finds the coin label by child names, first the button and then the number inside it. If either
// node is renamed in the prefab, the label silently keeps its old text. Called once at opening and
// again on each resource change event.
void AddStepPanelPresenter::ReflushGold()
{
    if (uiView == nullptr || !m_Coins) return;
    if (Platform::SceneObject* counter = FindChildByName(uiView->GetObject(), "_GoldBtn1"))
        if (Platform::SceneObject* number = FindChildByName(counter, "_goldNum"))
            if (auto* label = number->GetComponent<Platform::TextLabel>()) label->SetText(CoinCounter(m_Coins()).text);
}

// Clones the template cell once per goal and names the clone after the goal type. Nothing here
// removes earlier clones, so it is meant to run once per opening. The layout is rebuilt after the
// loop, when the full row is in place.
void AddStepPanelPresenter::SetConditionItem()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (!SEAM(seams, GetConditionData).Ready() || uiView->TargetContent == nullptr || uiView->CommonItem == nullptr)
        return;
    Platform::SceneObject* content = uiView->TargetContent->Object();
    Platform::Engine& engine = content->GetEngine();
    for (const auto& [type, count] : seams.GetConditionData())
    {
        Platform::SceneObject* cell = engine.Instantiate(*uiView->CommonItem->Object(), content);
        cell->SetActive(true);
        cell->SetName(std::to_string(type));
        cell->SetLocalScale({1, 1, 1});
        ShowGoalCell(*cell, type, count);
    }
    LayOut(uiView->TargetContent);
}

// Builds the row of what the coins buy: token 0 is the five moves, token 1 the extra gifts of this
// offer index, with up to three icons. Both tokens are always created; without gifts the second
// stays inactive and the plus sign between them is hidden.
void AddStepPanelPresenter::InitGift()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    if (uiView->PropItem == nullptr || uiView->AddContent == nullptr) return;
    const auto goods = SEAM(seams, GetAddMovesGoods).Or(std::vector<AddMovesGoods>{});
    const auto gifts = FailChainRules::GiftItems(goods, m_TryAgainCount);
    const auto icons = FailChainRules::ChooseGiftIcons(gifts, SEAM(seams, GetItemRows).Or(std::vector<GiftItemRow>{}));
    Platform::SceneObject* content = uiView->AddContent->Object();
    Platform::Engine& engine = content->GetEngine();
    for (int i = 0; i < 2; ++i)
    {
        Platform::SceneObject* token = engine.Instantiate(*uiView->PropItem->Object(), content);
        token->SetName("PropItem" + std::to_string(i));
        token->SetActive(i == 0 || icons.Shown);
        // The template carries both faces, so the five-moves mark is switched off on the gift
        // token.
        if (Platform::SceneObject* five = token->FindDeep("_addFive")) five->SetActive(i == 0);
        if (i == 0)
        {
            // What the player holds, on a badge only while there are some: a bare 0 beside the
            // offer reads as a price or a count of nothing.
            const int owned = SEAM(seams, OwnedFiveMoves).Or(0);
            if (Platform::SceneObject* badge = token->FindDeep("_numbg")) badge->SetActive(owned > 0);
            if (Platform::SceneObject* num = token->FindDeep("_numTxt"))
                if (auto* label = num->GetComponent<Platform::TextLabel>()) label->SetText(std::to_string(owned));
            continue;
        }
        const std::pair<const char*, const std::optional<std::string>*> slots[] = {
            {"_icon1", &icons.Icon1}, {"_icon2", &icons.Icon2}, {"_icon3", &icons.Icon3}};
        for (const auto& [name, icon] : slots)
        {
            Platform::SceneObject* node = token->FindDeep(name);
            if (node == nullptr) continue;
            // A slot without an icon is hidden, since the clone would otherwise keep the
            // template's own picture. An icon named abc loads
            // Assets/GameMain/Sprites/Item/abc.png.
            node->SetActive(icon->has_value());
            if (icon->has_value())
                if (auto* image = node->GetComponent<Platform::SpriteRenderer>())
                    image->SetSprite("Assets/GameMain/Sprites/Item/" + **icon + ".png");
        }
    }
    Show(uiView->Pluse, icons.Shown);
}

void AddStepPanelPresenter::InitDynamicUI()
{
    if (uiView == nullptr) return;
    InitGift();
    LayOut(uiView->AddContent);
    Show(uiView->Advertising, isShowAdvertising);
    // The line that invites a video stands only beside an offered video.
    Show(uiView->Tip, isShowAdvertising);
    // With no video button beside it, the coin button moves to the middle: a position of (-150,
    // -300) becomes (0, -300). The height is kept.
    if (!isShowAdvertising && uiView->PlayOnBtn != nullptr)
    {
        Platform::SceneObject* button = uiView->PlayOnBtn->Object();
        const auto p = button->LocalPosition();
        button->SetLocalPosition({0, p.y, 0});
    }
    Show(uiView->GiftFrameIce, isShowIce);
    Show(uiView->BattlePass, m_BattlePass);
    if (isShowIce)
    {
        SetIceBagUI();
        // A step of zero writes the starting time at once, so the label does not show its prefab
        // text until the first frame tick.
        SetIceGiftAnim(0);
        auto alive = m_Lifetime.Token();
        // Runs each frame until StopCountdown is called with this handle. The token covers a tick
        // that still arrives after the panel has closed.
        IceWaitTimes = TimerMgr::LoopFrames(
            [this, alive]
            {
                if (alive.expired() || uiView == nullptr) return;
                SetIceGiftAnim(uiView->UIObj->GetEngine().Clock().DeltaTime());
            });
    }
    if (m_BattlePass)
    {
        if (uiView->desc != nullptr) uiView->desc->SetText(Localized("battle_pass_19"));
        if (uiView->text != nullptr) uiView->text->SetText(Localized("battle_pass_10"));
        if (uiView->TextInfo != nullptr) uiView->TextInfo->SetText(Localized("battle_pass_13"));
    }
    if (isShowIce || m_BattlePass) MoveInGiftIce();
    // The main block is raised by 121 to leave room for the side offer below it, and stays at 0
    // without one. MoveOutGiftIce brings it back to 0.
    if (uiView->panel != nullptr)
        uiView->panel->Object()->SetLocalPosition({0, isShowIce || m_BattlePass ? 121.0f : 0.0f, 0});
}

// Fills the pack's frame from two sources: the face gives title and price, the claim items give
// the contents. A missing face is logged and the contents are still shown.
void AddStepPanelPresenter::SetIceBagUI()
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    const std::optional<GiftPackFace> face = SEAM(seams, PackFace).Or(std::nullopt, _shopId);
    if (!face) Platform::Log::Error("AddStepPanel: no product for the pack {0}; its frame shows no price", _shopId);
    if (face && uiView->TitletxtIce != nullptr) uiView->TitletxtIce->SetText(Localized(face->description));
    if (uiView->info != nullptr) uiView->info->SetText(Localized("Shop.Package_8_2"));
    if (face && uiView->ButBtnIce != nullptr)
        ShowPrice(uiView->ButBtnIce->ClickBtn, uiView->ButBtnIce->TextInfo, face->price);
    for (const SingleArrayItemInfoRef& item :
         SEAM(seams, PackClaimItems).Or(std::vector<SingleArrayItemInfoRef>{}, _shopId))
    {
        // Item 1001 is written on the pack's large label and gets no cell in the row.
        if (item.itemId == 1001)
        {
            if (uiView->BigGoldIce != nullptr) uiView->BigGoldIce->SetText(std::to_string(item.num));
            continue;
        }
        InitItem(item);
    }
}

void AddStepPanelPresenter::InitItem(const SingleArrayItemInfoRef& item)
{
    if (uiView->IceBagsItem == nullptr || uiView->itemContentIce == nullptr) return;
    Platform::SceneObject* cell = uiView->IceBagsItem->Object()->GetEngine().Instantiate(
        *uiView->IceBagsItem->Object(), uiView->itemContentIce->Object());
    cell->SetActive(true);
    cell->SetName("IceBagsItem" + std::to_string(item.itemId));
    // A pack holds up to five cells; they shrink to share the row.
    cell->SetLocalScale({0.7f, 0.7f, 1.0f});
    const FailPanelSeams& seams = FailPanelSeams::Current();
    std::string icon;
    // The loop has no break, so if two rows share an id the later one wins. With no match the icon
    // stays empty and the template's picture is left alone.
    for (const GiftItemRow& row : SEAM(seams, GetItemRows).Or(std::vector<GiftItemRow>{}))
        if (row.Id == item.itemId) icon = row.Icon;
    auto sprite = [this, cell](const char* child, const std::string& path)
    {
        if (Platform::SceneObject* node = cell->FindDeep(child))
            if (auto* image = node->GetComponent<Platform::SpriteRenderer>(); image != nullptr && UIHelp)
                UIHelp->LoadSprite(path, image, nullptr, true);
    };
    sprite("_Effect", "Assets/GameMain/Sprites/Item/icon_" + std::to_string(item.itemId) + ".png");
    if (!icon.empty()) sprite("_icon", "Assets/GameMain/Sprites/Item/" + icon + ".png");
    // The item's seconds choose between a timed and a counted cell. With second 0 and num 3 the
    // label reads x3 and the mark is hidden; with second 3600 the label shows the time and the
    // mark appears, except for item 2001, which shows the time without the mark.
    if (Platform::SceneObject* infinite = cell->FindDeep("_Infinite"))
        infinite->SetActive(item.second >= 1 && item.itemId != 2001);
    if (Platform::SceneObject* time = cell->FindDeep("_TimeTxt"))
        if (auto* label = time->GetComponent<Platform::TextLabel>())
            label->SetText(item.second < 1 ? "x" + std::to_string(item.num)
                                           : ViewHelp::GetTimeBySecondToHOrM(item.second));
}

// The side offer's frame rises from below the screen to its place under the main block.
void AddStepPanelPresenter::MoveInGiftIce()
{
    // The caller has already checked uiView and made sure that one of the two offers is on.
    Platform::SpriteRenderer* frame = isShowIce ? uiView->GiftFrameIce : uiView->BattlePass;
    if (frame == nullptr) return;
    Platform::SceneObject* object = frame->Object();
    Platform::TweenManager& tweens = object->GetEngine().Tweens();
    auto* group = object->GetOrAddComponent<Platform::CanvasGroup>();
    // Starts fully transparent so that the fade to 1 runs over the same 0.8 seconds as the rise.
    group->SetAlpha(0.0f);
    tweens.MoveLocalAxis(object, 1, -286.0f, 0.8f).SetEase(Platform::Ease::InOutBack);
    tweens.Float(group->Alpha(), 1.0f, 0.8f, [group](float a) { group->SetAlpha(a); }).SetTarget(object->Id());
}

// Sends the side offer away, either because the pack's time ran out or because the purchase event
// came. The frame drops to -595 in 0.4 seconds while its fade takes 0.8, so it is already down
// before the fade ends. Callers must check uiView first.
void AddStepPanelPresenter::MoveOutGiftIce()
{
    Platform::SpriteRenderer* frame = isShowIce ? uiView->GiftFrameIce : uiView->BattlePass;
    if (frame == nullptr) return;
    Platform::SceneObject* object = frame->Object();
    Platform::TweenManager& tweens = object->GetEngine().Tweens();
    auto* group = object->GetOrAddComponent<Platform::CanvasGroup>();
    tweens.MoveLocalAxis(object, 1, -595.0f, 0.4f).SetEase(Platform::Ease::OutSine);
    tweens.Float(group->Alpha(), 0.0f, 0.8f, [group](float a) { group->SetAlpha(a); }).SetTarget(object->Id());
    if (uiView->panel != nullptr) tweens.MoveLocalAxis(uiView->panel->Object(), 1, 0.0f, 0.4f);
}

void AddStepPanelPresenter::CloseIceGift(Platform::EventSender, const Platform::EventArgsBase&)
{
    // Stopped first, otherwise the countdown could still run out and start the slide a second
    // time.
    StopCountdown();
    if (uiView != nullptr) MoveOutGiftIce();
}

// Takes the elapsed seconds off the remaining time, updates the label and ends the offer once the
// time is below zero. With 0.01 left, a frame of 0.016 gives -0.006 and ends it; exactly 0 waits
// for one more frame. Stopping the loop before the slide makes the slide start once.
void AddStepPanelPresenter::SetIceGiftAnim(float delta)
{
    IceCountDownTime -= delta;
    if (uiView != nullptr && uiView->TimeIce != nullptr)
        uiView->TimeIce->SetText(GiftPackChooser::CountdownText(IceCountDownTime));
    if (IceCountDownTime < 0)
    {
        StopCountdown();
        if (uiView != nullptr) MoveOutGiftIce();
    }
}

void AddStepPanelPresenter::StopCountdown()
{
    // Zero means no loop is running. Clearing the handle lets OnClose, the purchase event and the
    // expiry call this in any order, with repeated calls doing nothing.
    if (IceWaitTimes != 0) TimerMgr::Stop(IceWaitTimes);
    IceWaitTimes = 0;
}

void AddStepPanelPresenter::BuyOver(int shopId, PayResult result)
{
    // A result that comes when no pack was offered is ignored.
    if (m_Pack) m_Pack->BuyOver(shopId, result);
}

void AddStepPanelPresenter::OpenTryAgain()
{
    // The first press wins: a second one before the panel is gone must not open another panel or
    // publish the end of the level twice.
    if (m_Leaving) return;
    m_Leaving = true;
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // Without loss figures the count is 0, so the streak gives no reason to show the continue
    // panel.
    const int crab = SEAM(seams, GetLossFigures).Ready() ? seams.GetLossFigures().CrabNum : 0;
    const int pushOff = SEAM(seams, PushOffOpenId).Or(0);
    const int index = m_TryAgainCount;
    auto openTryAgain = seams.OpenTryAgainPanel;
    auto track = seams.PublishEndLevelTrack;
    if (FailChainRules::AfterOfferDeclined(crab, pushOff) == FailChainRules::DeclineNext::ContinuePanel)
    {
        // The offer index goes along so that the continue panel prices the same offer. The end of
        // the level is not published on this path; the continue panel does that when the player
        // declines there too.
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::ContinuePanel, UIConfig::UILayer::Panel, {}, index, true);
    }
    else
    {
        if (openTryAgain) openTryAgain();
        if (track) track(1);
    }
    Close();
}

void AddStepPanelPresenter::AdvertisingBtnClick()
{
    FailPanels::PlaySound(2);
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // With no ad service the press ends in a tip and the panel stays open for the other choices.
    if (!SEAM(seams, ShowRewardVideoAd).Ready())
    {
        SEAM(seams, ShowTip)("Ad.NoAds");
        return;
    }
    auto alive = m_Lifetime.Token();
    seams.ShowRewardVideoAd(
        [this, alive]
        {
            if (alive.expired()) return;
            // The seams are fetched again, as the ad finishes later than the press that started
            // it.
            const FailPanelSeams& s = FailPanelSeams::Current();
            SEAM(s, AddMovesVideoWatched)();
            SEAM(s, SetTryAgainADState)(true);
            SEAM(s.Purchase, AddStepNum)(2);
            // Copied before Close and called after it, so the moves are added once the panel has
            // been told to close and without touching this object.
            auto fire = s.FireAddVideoStep;
            Close();
            if (fire) fire();
        },
        [alive]
        {
            if (alive.expired()) return;
            // The tip is for a player still looking at the offer; after the panel has closed, a
            // failed ad passes silently.
            if (const auto& tip = FailPanelSeams::Current().ShowTip) tip("Ad.NoAds");
        });
}

// The pass screen, told it was opened here, shows its five-moves tag and, once the pass is bought,
// closes this offer and adds the moves itself.
void AddStepPanelPresenter::BuyBattlePass()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // Captured by value because the callback may run after this method has returned.
    auto track = FailPanelSeams::Current().TrackPassPayWindow;
    ui->OpenUI(
        UIName::MatchPassBuyUI, UIConfig::UILayer::Panel,
        [track]
        {
            if (track) track();
            Platform::Log::Info("Opening the purchase panel");
        },
        true, true);
}

} // namespace Orvik::Level
