/*
 * Takes the pass purchase from the tap to the VIP mark. Init fills the panel and starts a
 * countdown that runs on frames. A buy tap first syncs, the sync's success sends the order, and
 * the shop's result event reaches BuyOver, which hands the result to TakeResult a second later;
 * that shows an error popup or goes on to OnPaid. m_Buying is true from the order going out until
 * its result or the close. Delayed callbacks hold a weak_ptr to m_Alive, which OnClose replaces,
 * so after a close they return without touching the panel.
 */
#include "liveops/pass/MatchPassBuyUIPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "frame/analytics/Analytics.h"
#include "hud/mail/HudPanelHelp.h"
#include "level/LevelHelperBridge.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/PurchaseEvents.h"
#include "player/login/SyncManager.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
using namespace HudPanels;

namespace
{
// Played once the sync has succeeded, not at the tap itself.
constexpr int BuyClickSound = 2;
constexpr float PlateScale = 0.7f;
// The badge is made to sit beside a name; here it is one of the four gifts, as large as the others.
constexpr float BadgeScale = 2.0f;

// Looks the model up anew on each call, so a callback that runs late does not depend on the
// pointer Init stored. The result can be null and has to be tested.
MatchPassModel* PassModel()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}
} // namespace

// One table for the whole process, built on first use. It is returned by mutable reference, so a
// slot filled once serves every later panel.
MatchPassBuyUIPresenter::Seams& MatchPassBuyUIPresenter::CurrentSeams()
{
    static Seams seams;
    return seams;
}

// A view of another type leaves uiView null, which is why the methods below test it before they
// touch a widget.
void MatchPassBuyUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassBuyUI*>(view);
}

void MatchPassBuyUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null instead of throwing, so a panel opened with no data,
    // or with data of another type, counts as not coming from the out-of-moves offer.
    const bool* flag = std::any_cast<bool>(&data);
    _isAddStep = flag != nullptr && *flag;
    _activityId = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
    _matchPassModel = PassModel();
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { CloseBtnClick(); });
        OnClick(uiView->ContinueBtn, [this] { CloseBtnClick(); });
        OnClick(uiView->BuyBtn, [this] { BuyBtnClick(); });
        // Exactly one of the two buttons shows. An owner of the VIP pass gets the continue button,
        // which only closes the panel, and so cannot start a second purchase from here.
        const bool vip = _matchPassModel != nullptr && _matchPassModel->GetBattlePassIsVIP();
        Show(uiView->BuyBtn, !vip);
        Show(uiView->ContinueBtn, vip);
        Show(uiView->Tag, _isAddStep);
        SetText(uiView->Content, Localized("battle_pass_16"));
        SetText(uiView->HeartNum, "8");
        SetText(uiView->Title, Localized("battle_pass_10"));
        SetText(uiView->TitleSG, Localized("battle_pass_10"));
        SetText(uiView->HeartTxt, Localized("battle_pass_17"));
        SetText(uiView->BombTxt, Localized("battle_pass_18"));
        SetText(uiView->NameFrameText, Localized("battle_pass_20"));
        SetText(uiView->BadgeText, Localized("battle_pass_21"));
        ShowPrice(uiView->BuyBtn, uiView->BuyTxt, SEAM(CurrentSeams(), price).OrElse([&] { return std::string(); }));
        Show(uiView->LoadingPanel, false);
        // The name plate the pass gives: the player in its name style and frame, its badge beside.
        if (_matchPassModel != nullptr)
        {
            // The badge has its own widget further down, so the plate is passed on without one.
            sNameStyleStruct plate = _matchPassModel->GetMatchPassReward(160.0f);
            plate.badgeId.clear();
            if (auto* head = dynamic_cast<GameMain::UGUI::CommonNameHead*>(uiView->CommonNameHead))
            {
                head->SetNameStyleData(plate);
                // the plate is made for a profile row; here it sits small above its caption
                head->Object()->SetLocalScale({PlateScale, PlateScale, 1.0f});
            }
            // without a badge the node stays empty: the widget would hide its parent, the box
            auto* badge = dynamic_cast<GameMain::UGUI::CommonNameBadge*>(uiView->CommonNameBadge);
            if (badge != nullptr && _matchPassModel->NameStyleBadgeItemId > 0)
            {
                badge->SetBadgeDataByItemId(_matchPassModel->NameStyleBadgeItemId);
                badge->Object()->SetLocalScale({BadgeScale, BadgeScale, 1.0f});
            }
        }
    }
    // The text is set once before the loop exists, so the panel does not open with an old time. If
    // the season is already over, this call has no handle to stop yet, and a later run of the loop
    // ends it.
    _finishTime = ActivityHelper::GetEndTime(_activityId, true);
    RefreshTime();
    std::weak_ptr<bool> alive = m_Alive;
    _timeCoroutine = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) RefreshTime();
        });
    if (_matchPassModel != nullptr) _matchPassModel->TrackPerDay("custom_money_check");
}

void MatchPassBuyUIPresenter::RefreshTime()
{
    if (PassModel() == nullptr || uiView == nullptr) return;
    // The finish text shows here without ending the loop, so the state is asked again on the next
    // run.
    if (PassModel()->GetMatchPassShowState()) return SetText(uiView->Time, Localized("General.Event.Finish"));
    const int64_t ms = _finishTime - ActivitySeams::Now();
    // Rounds down for negative values too. Plain division would turn -1 ms into 0 s and keep the
    // countdown alive up to a second too long; here -1 gives -(1000 / 1000) = -1 and ends it,
    // while 999 ms still gives 0.
    const int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    if (s < 0)
    {
        // The loop stops itself from inside its own callback. Zeroing the handle keeps OnClose
        // from stopping it a second time.
        if (_timeCoroutine != 0) TimerMgr::Stop(_timeCoroutine);
        _timeCoroutine = 0;
        return SetText(uiView->Time, Localized("General.Event.Finish"));
    }
    SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

// Only checks and tracks at the tap; the order goes out in the success callback. A missing model
// or a finished season ends in a tip, before anything is tracked or synced.
void MatchPassBuyUIPresenter::BuyBtnClick()
{
    MatchPassModel* model = PassModel();
    if (model == nullptr || model->GetMatchPassIsFinished())
    {
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("Shop.Board_5");
        return;
    }
    if (m_Buying) return; // one purchase at a time
    model->Track("g_pass_pay_btn",
                 {{"g_pass_id", ActivityHelper::GetCycleById(_activityId)}, {"g_pass_jump_from", _isAddStep ? 2 : 1}});
    std::weak_ptr<bool> alive = m_Alive;
    auto success = [this, alive]
    {
        if (alive.expired()) return;
        Platform::Log::Info("ProtocolSync success");
        PlaySound(BuyClickSound);
        // The open id is asked for again because the sync has run since Init, so the order carries
        // the row that is open now.
        const int open = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
        bool sent = false;
        if (SEAM(CurrentSeams(), buy).Ready())
            sent = CurrentSeams().buy(ActivitySeams::Now(), ActivityHelper::GetCycleById(open), open);
        else
            Platform::Log::Error("MatchPassBuyUI: no purchase chain is wired; nothing is bought");
        // The loading cover and the purchase lock both follow the answer of buy. If no order went
        // out, both stay off and the player can tap again.
        if (uiView != nullptr) Show(uiView->LoadingPanel, sent);
        m_Buying = sent;
        // Subscribes only after an order is out, and m_Listening keeps a further order from adding
        // a second handler.
        if (sent && !m_Listening && UIHelp)
        {
            UIHelp->SubscribeEvent(BuyShopItemEventArgs::EventId, this, &MatchPassBuyUIPresenter::BuyOver);
            m_Listening = true;
        }
    };
    // Nothing has to be unlocked here: the lock and the loading cover are set only after a
    // successful sync.
    auto failed = [alive](int code)
    {
        if (alive.expired()) return;
        Platform::Log::Warning("ProtocolSync failed error code: {0}", code);
        if (MatchPassModel* m = PassModel()) m->Track("g_fb_error", {{"g_fb_error", std::to_string(code)}});
    };
    // A filled sync slot replaces the real protocol sync; both get the same two callbacks.
    if (SEAM(CurrentSeams(), sync).Ready())
        CurrentSeams().sync(success, failed);
    else
        SyncManager::Instance().ProtocolSync(success, failed);
}

// Hears the result of any shop purchase, so it filters by product before it changes state. An
// ignored event leaves the lock and the subscription in place for the result still to come.
void MatchPassBuyUIPresenter::BuyOver(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& result = static_cast<const BuyShopItemEventArgs&>(e);
    // Another product's result is not this purchase's: a paid offer elsewhere makes no VIP.
    if (!m_Buying || result.id != SHOP_ID) return;
    m_Buying = false;
    if (m_Listening && UIHelp)
        UIHelp->UnsubscribeEvent(BuyShopItemEventArgs::EventId, this, &MatchPassBuyUIPresenter::BuyOver);
    m_Listening = false;
    // Copied out now because the event reference is good only during this call, while the timer
    // runs a second later.
    const int code = static_cast<int>(result.result);
    std::weak_ptr<bool> alive = m_Alive;
    TimerMgr::SetTimeout(
        [this, alive, code]
        {
            if (!alive.expired()) TakeResult(code);
        },
        1.0f);
}

// Lifts the loading cover first, so it is gone whatever the code turns out to be. Each result is
// tracked if the model exists, including codes for which the switch below does nothing.
void MatchPassBuyUIPresenter::TakeResult(int code)
{
    if (uiView != nullptr) Show(uiView->LoadingPanel, false);
    MatchPassModel* model = PassModel();
    if (model != nullptr)
        model->Track("g_pass_pay_result", {{"g_pass_id", ActivityHelper::GetCycleById(_activityId)},
                                           {"g_pass_level", model->GetBattleProgress(0)},
                                           {"g_pass_result_type", code}});
    UGUIComponent* ui = Framework::HasUGUI();
    auto pop = [ui](const char* title, const char* content)
    {
        if (ui == nullptr) return;
        ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {},
                   std::any(PopWindowInfo(Localized(title), Localized(content),
                                          "Assets/GameMain/UI/UguiSprite/CommonIcons/error.png", 1, {}, {}, {}, true)),
                   true);
    };
    // Canceled and failed payments differ only in their texts. Any other code besides success
    // closes nothing and leaves the panel ready for another tap.
    switch (static_cast<PayResult>(code))
    {
    case PayResult::Canceled:
        return pop("Shop.Board_5", "Shop.Board_6");
    case PayResult::Failed:
        return pop("Shop.Board_3", "Shop.Board_4");
    case PayResult::Success:
        return OnPaid();
    default:
        return;
    }
}

// Opens the reward panel first, then records the VIP state, and closes this panel last. The main
// panel is refreshed after that, when the model's record can already answer as VIP.
void MatchPassBuyUIPresenter::OnPaid()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui != nullptr) ui->OpenUI(UIName::MatchPassRewardUI, UIConfig::UILayer::Panel, {}, std::any(), true);
    // A standard exception thrown in this block is logged and goes no further, so Close and the
    // main panel's refresh still run.
    try
    {
        Analytics::TrackGameEventPerDay("custom_money_change", "buy_pass", "1");
        // Both conditions are needed: the panel must come from the out-of-moves offer, and the
        // running level must be of the main game type. The offer's panel closes before the event
        // reaches the level.
        if (_isAddStep && Level::LevelHelperBridge::Instance().MatchGameType == Match::MatchSceneType::Game)
        {
            if (ui != nullptr) ui->CloseUI(UIName::AddStepPanel);
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(this, MatchGameEventArgs::Create(5, -1, -1));
        }
        if (MatchPassModel* model = PassModel())
            if (Communication::BattlePassRef* record = model->GetServerBattleInfo()) record->Vip = true;
        // The local server's copy is the one the next won level reads.
        LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
        // Starts from a fresh record and replaces it with the saved one if that exists and
        // decodes. A missing and an unreadable record therefore both end up stored as a fresh pass
        // with VIP set.
        Communication::BattlePassRef stored = LocalServer::ServerActivity::FreshPass();
        try
        {
            if (auto saved =
                    LocalServer::ServerActivity::GetDataById<Communication::BattlePassRef>(server, _activityId))
                stored = *saved;
        }
        catch (const LocalServer::ServerActivityDecodeError& e)
        {
            Platform::Log::Error("the local battle pass record does not read ({0}); a fresh one is stored", e.what());
        }
        stored.Vip = true;
        LocalServer::ServerActivity::SetDataById(server, _activityId, stored);
        server.Save(false);
        // Sent after the VIP flag is set, so a listener that counts the unclaimed rewards can
        // include the VIP ones.
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(this, RefreshMatchPassUnClaimedNumEventArgs::Create());
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
    Close();
    if (ui != nullptr)
        if (auto* main = ui->GetUIPresenter<MatchPassMainUIPresenter>(UIName::MatchPassMainUI)) main->RefreshVipState();
}

void MatchPassBuyUIPresenter::CloseBtnClick()
{
    PlaySound(CLOSE_SOUND);
    Close();
}

void MatchPassBuyUIPresenter::OnClose()
{
    // A new token rather than a null one: the old weak_ptrs expire, and a panel opened again from
    // this presenter can hand out live ones.
    m_Alive = std::make_shared<bool>(true); // a result arriving later finds no panel
    m_Buying = false;
    m_Listening = false;
    PresenterBase::OnClose();
    if (_timeCoroutine != 0) TimerMgr::Stop(_timeCoroutine);
    _timeCoroutine = 0;
}

void MatchPassRewardUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MatchPassRewardUI*>(view);
}

// Grants nothing. The button only closes the panel, and OnPaid records the purchase even when this
// panel cannot be opened.
void MatchPassRewardUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView == nullptr) return;
    OnClick(uiView->GetBtn, [this] { Close(); });
    SetText(uiView->Tip, Localized("battle_pass_6"));
    SetText(uiView->title, Localized("battle_pass_10"));
    SetText(uiView->titleSG, Localized("battle_pass_10"));
}

// Hands the registry a factory for each panel name; no presenter is built until a factory is
// called.
void RegisterMatchPassBuyPanels()
{
    PresenterRegistry::Register(UIName::MatchPassBuyUI, [] { return std::make_unique<MatchPassBuyUIPresenter>(); });
    PresenterRegistry::Register(UIName::MatchPassRewardUI,
                                [] { return std::make_unique<MatchPassRewardUIPresenter>(); });
}
} // namespace Orvik
