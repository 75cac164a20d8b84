/*
 * Drives the one-hour match on screen: the town button, the start panel, the lives pop-up and the
 * rules panel, all reading one shared OneHourMatchModel. The button opens the start panel while a
 * match can be begun, otherwise the match panel. A start the server accepts leads to the lives
 * pop-up, whose close opens the match panel. Delayed callbacks hold a weak copy of m_Alive, which
 * closing or releasing replaces, so late timers and answers find it expired. InstallOneHourMatch
 * has to run before any of this finds a model; the preview installs it and then fills a sample
 * board.
 */
#include "liveops/ranked/onehour/OneHourMatchPanels.h"

#include "config/ErrorCodeDesc.h"
#include "frame/asset/AssetCaches.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "frame/util/UIEvent.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <algorithm>
#include <numeric>

namespace Orvik
{
using namespace HudPanels;
using Communication::OneHourDataRef;

namespace
{

// Looked up at each call and null until InstallOneHourMatch has run, so callers check the result
// before using it.
OneHourMatchModel* Match()
{
    return ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
}

UGUIComponent* Ui()
{
    return Framework::HasUGUI();
}

// The model serves only as a guard here: without one no tip shows. The text goes to the seam when
// it is filled, else to ErrorCodeDesc if that exists, else nowhere.
void Tip(OneHourMatchModel* model, const std::string& key)
{
    if (model == nullptr) return;
    // The model's tip path (a test or the game's error texts).
    auto seams = OneHourMatchModel::CurrentSeams();
    if (SEAM(seams, showTip).Ready())
        seams.showTip(key);
    else if (ErrorCodeDesc::HasInstance())
        ErrorCodeDesc::Instance().ShowTip(key);
}

// Not owned. Init sets it once a button has its view, and Release clears it only while it still
// points at that button, so releasing an old button does not drop a newer one.
OneHourMatchBtn* g_Button = nullptr;
// Turned into seconds before it is taken off the current time: 20 * 60 = 1200, so the preview's
// begin time lies 1200 seconds back.
constexpr int PreviewMinutesPlayed = 20;

// "id,num,seconds" of the lives buff; a text that does not read gives an empty reward.
Communication::RewardRef LifeReward(const std::string& text)
{
    const std::vector<SingleArrayItemInfoRef> cells = OneHourMatchModel::ParseRewards(text);
    // Only the first cell counts. "5,1,3600|6,2" gives item 5, number 1, 3600 seconds, and the
    // second entry is ignored. The test has to come first, since front() on an empty vector is
    // undefined.
    if (cells.empty()) return {};
    return Communication::RewardRef{cells.front().itemId, cells.front().num, cells.front().second};
}
} // namespace

// ---- start panel

void OneHourMatchStartPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves uiView null; the methods below test it before touching a
    // widget.
    uiView = dynamic_cast<GameMain::UGUI::OneHourMatchStart*>(view);
}

void OneHourMatchStartPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    _oneHourMatchModel = Match();
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->StartBtn, [this] { StartBtnClick(); });
        SetText(uiView->Content, Localized("Beach.Volly.Tip_1"));
        SetText(uiView->Title, Localized("Beach.Volly.Title_1"));
        SetText(uiView->TextInfo, Localized("Beach.Volly.Button_1"));
        // StartBtnClick hides the button and the heart and shows the loading mark. Setting all
        // three here puts a view that was used before back to its resting look.
        Show(uiView->StartBtn, true);
        Show(uiView->Hert, true);
        Show(uiView->Loading, false);
    }
    // Without a model the panel still shows its texts and can be closed, but it has no countdown,
    // and a press on start returns at once.
    if (_oneHourMatchModel == nullptr) return;
    if (UIHelp)
        UIHelp->AddIntervalCall(
            [this]
            {
                if (uiView != nullptr) SetText(uiView->Time, _oneHourMatchModel->GetShowText().first);
            },
            1.0f, -1, true, true);
    // Stores the cycle for which the introduction was opened and saves it at once, whether or not
    // the player goes on to start.
    if (PlayerSettingComponent* s = Framework::HasPlayerSetting())
    {
        s->SetInt(OneHourMatchModel::StartKey, _oneHourMatchModel->Cycle());
        s->Save();
    }
    if (UGUIComponent* ui = Ui()) ui->RemovePanel(1, UIName::OneHourMatchStart);
}

// Checks that the match has not run out and that the network is there, then sends the begin
// request and waits for whichever comes first, the answer or StartTimedOut. m_Starting turns away
// further presses while a request is out.
void OneHourMatchStartPresenter::StartBtnClick()
{
    if (_oneHourMatchModel == nullptr || m_Starting) return;
    if (uiView != nullptr) Show(uiView->Loading, true);
    // Read before the request and captured by value, so the answer can still hand over the reward
    // when this presenter has already closed.
    const Communication::RewardRef life = LifeReward(_oneHourMatchModel->GetOneHourMatchActiveLife());
    const std::string text = _oneHourMatchModel->GetShowText().first;
    if (uiView != nullptr) SetText(uiView->Time, text);
    // The end is recognised by the localized finish word inside the countdown text, so GetShowText
    // has to go on building that text from the same key.
    if (text.find(Localized("General.Event.Finish")) != std::string::npos)
    {
        Tip(_oneHourMatchModel, "Beach.Volly.Title_2");
        Close();
        return;
    }
    const ActivitySeams& seams = ActivitySeams::Current();
    // An unfilled reachability slot counts as no objection: the request is sent and the time limit
    // covers a missing answer.
    if (SEAM(seams, networkReachable).Ready() && !seams.networkReachable())
    {
        Tip(_oneHourMatchModel, "Beach.Volly.Tip_4");
        Close();
        return;
    }
    m_Starting = true;
    if (UIHelp) m_Wait = UIHelp->SetTimeOut([this] { StartTimedOut(); }, StartWaitSeconds);
    if (uiView != nullptr)
    {
        Show(uiView->StartBtn, false);
        Show(uiView->Hert, false);
    }
    // The answer may come after the time limit closed the panel. Members are touched only once
    // this token proves to be live; what is needed before that, the model and the life reward, is
    // captured separately.
    std::weak_ptr<bool> alive = m_Alive;
    OneHourMatchModel* model = _oneHourMatchModel;
    model->MatchBeginRequest(
        [this, alive, model, life](bool ok)
        {
            // Reported for success and failure alike, and before the token test, so an answer that
            // arrives after the panel closed is still counted. The last number is the start flag,
            // 1 for accepted; the -1 values fill the slots this act has no figure for.
            model->GOneHourMatchTrack("clickStart", -1, -1, -1, ok ? 1 : 0);
            // A start the server took hands over the lives even after the panel gave up
            // waiting: then it waits its turn in the town's pop-up group.
            if (ok)
                if (UGUIComponent* ui = Ui())
                {
                    // Opens straight away only when the panel is still there and the UI allows a
                    // panel now; in the other cases the pop-up is queued.
                    if (!alive.expired() && ui->CanBeOpenPanel())
                        ui->OpenUI(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, life);
                    else
                        ui->OpenQueuePanel(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, life, false, 1);
                }
            if (alive.expired()) return;
            m_Starting = false;
            Close();
        });
}

void OneHourMatchStartPresenter::StartTimedOut()
{
    // The timer has fired, so its handle is spent. The request itself is not withdrawn: a later
    // success still reaches the callback in StartBtnClick and brings up the lives pop-up.
    m_Wait = 0;
    Tip(_oneHourMatchModel, "Beach.Volly.Tip_4");
    Close();
}

void OneHourMatchStartPresenter::OnClose()
{
    // The callbacks hold only weak copies, so replacing the pointer frees the old token and
    // expires them all, even if this object lives on.
    m_Alive = std::make_shared<bool>(true);
    m_Wait = 0;
    // The red mark depends on the model's answer, which may differ after the panel was seen or a
    // match begun, so the town button asks again.
    if (OneHourMatchBtn* button = OneHourMatchBtn::Current()) button->IsShowOneHourMatchRed();
    if (_oneHourMatchModel != nullptr)
        _oneHourMatchModel->GOneHourMatchTrack(
            "closeIntroduce", -1, -1, -1, _oneHourMatchModel->GetCurrentState() == OnHourMatchType::Gaming ? 1 : 0);
    PresenterBase::OnClose();
}

// ---- lives pop-up

void OneHourMatchHeartPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::OneHourMatchHeart*>(view);
}

// Ignores the type asked for: this pop-up uses the Lucency mask whatever the caller passes.
void OneHourMatchHeartPresenter::SetMaskType(Defines::UIMaskType)
{
    PresenterBase::SetMaskType(Defines::UIMaskType::Lucency);
}

// The rest of the match in seconds, never below zero: 2400 left gives 2400, a negative value gives
// 0. It is read once for the label and again in Grant, so a pop-up left open for five seconds
// grants about five seconds less than it shows.
int OneHourMatchHeartPresenter::GrantSeconds() const
{
    return _oneHourMatchModel != nullptr ? std::max(0, _oneHourMatchModel->GetLeftTime()) : 0;
}

// The base for the pop-up's layering, 0 when the root has no UIDepth. With a root order of 100 the
// landing burst gets 101, the sparkle 102 and the heart icon 103.
int OneHourMatchHeartPresenter::RootOrder() const
{
    Platform::SceneObject* root = BaseView != nullptr ? BaseView->GetObject() : nullptr;
    const UIDepth* depth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
    return depth != nullptr ? depth->order : 0;
}

void OneHourMatchHeartPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // rewardRef then keeps the value it had.
    if (const auto* reward = std::any_cast<Communication::RewardRef>(&data)) rewardRef = *reward;
    _oneHourMatchModel = Match();
    // The town's lives icon; without the town screen the icon flies to the origin.
    _balanceBtnPosition = {0, 0, 0};
    if (UGUIComponent* ui = Ui())
        if (PresenterBase* town = ui->GetUIPresenter(UIName::TownMainUI))
            if (auto* view = dynamic_cast<GameMain::UGUI::TownMainUI*>(town->GetView());
                view != nullptr && view->balanceIcon != nullptr)
                _balanceBtnPosition = view->balanceIcon->Object()->Position();
    if (uiView == nullptr || !UIHelp) return;
    if (uiView->Hert != nullptr) UIHelp->LoadSprite("Assets/GameMain/Sprites/Item/icon5.png", uiView->Hert, {}, true);
    SetText(uiView->Title1, Localized("Beach.Volly.Title_1"));
    SetText(uiView->Title2, Localized("Beach.Volly.APPEN_1"));
    SetText(uiView->TapTxt, Localized("Beach.Volly.Tip_3"));
    // The duration the tap grants: the rest of the match, not the table's figure.
    SetText(uiView->Time, ViewHelp::GetTimeBySecondToHOrM(GrantSeconds()));
    auto* title1 = dynamic_cast<Platform::RichText*>(uiView->Title1);
    auto* title2 = dynamic_cast<Platform::RichText*>(uiView->Title2);
    ViewHelp::PlayTextAnimInit(title1);
    ViewHelp::PlayTextAnimInit(title2);
    ViewHelp::PlayTextAnim(title1);
    const int order = RootOrder();
    if (uiView->Hert != nullptr)
    {
        UIDepth* depth = uiView->Hert->Object()->GetOrAddComponent<UIDepth>();
        depth->order = order + 3;
        depth->Apply();
    }
    UIHelp->SetTimeOut([title2] { ViewHelp::PlayTextAnim(title2); }, Title2Delay);
    // Shared by the sparkle and the tap handler below. The sparkle tests it twice, when the delay
    // ends and again when the effect has been created, because the pop-up may close between the
    // two.
    std::weak_ptr<bool> alive = m_Alive;
    UIHelp->SetTimeOut(
        [this, alive, order]
        {
            if (alive.expired() || uiView == nullptr || uiView->HertPoint == nullptr) return;
            UIHelp->CreateUIEffect(
                uiView->HertPoint->Object(), std::string("TurnPlate/") + _patticalUrl,
                [this, alive](Platform::SceneObject* effect)
                {
                    if (!alive.expired() && effect != nullptr) m_Effects.push_back(effect->Id());
                },
                order + 2, SparkleSize);
        },
        ParticleDelay);
    // The pop-up's own mask takes the tap (a press, not a click).
    if (uiView->Mask != nullptr && uiView->Mask->Object() != nullptr)
        UIEvent::Add(uiView->Mask->Object())
            ->AddFunction(Platform::EventTriggerType::PointerDown,
                          [this, alive](Platform::SceneObject*)
                          {
                              if (!alive.expired()) PlayGetGiftAnim();
                          });
}

// Plays the hand-over once. The first press sets m_Tapped, which also tells OnClose that the lives
// are owed if the flight is cut short.
void OneHourMatchHeartPresenter::PlayGetGiftAnim()
{
    if (m_Tapped) return;
    m_Tapped = true;
    Platform::Engine* engine = Platform::Engine::Current();
    // With nothing to animate it goes straight to the landing step, so the lives are granted all
    // the same.
    if (uiView == nullptr || uiView->Hert == nullptr || engine == nullptr)
    {
        Landed();
        return;
    }
    Show(uiView->Title1, false);
    Show(uiView->Title2, false);
    // A running animator could keep writing to the objects the tweens move and fade, so it is
    // switched off first.
    if (Platform::SceneObject* root = BaseView->GetObject())
        if (auto* animator = root->GetComponent<Platform::Animator>()) animator->SetEnabled(false);
    Platform::TweenManager& tweens = engine->Tweens();
    Platform::SceneObject* hert = uiView->Hert->Object();
    Platform::Tween fly = tweens.Move(hert, _balanceBtnPosition, FlySeconds).SetEase(Platform::Ease::InBack);
    std::weak_ptr<bool> alive = m_Alive;
    fly.OnComplete(
        [this, alive]
        {
            if (!alive.expired()) Landed();
        });
    // The two labels fade one after the other, then the flight, the shrinking or growing of the
    // icon and the mask's fade start together at twice FadeSeconds. With 0.2 the labels take 0 to
    // 0.2 and 0.2 to 0.4, and the icon leaves at 0.4. Insert takes an absolute time, so a missing
    // label does not bring the flight forward.
    m_Gift = tweens.Sequence();
    if (uiView->Time != nullptr) m_Gift.Append(tweens.Fade(uiView->Time, 0.0f, FadeSeconds));
    if (uiView->TapTxt != nullptr) m_Gift.Append(tweens.Fade(uiView->TapTxt, 0.0f, FadeSeconds));
    const float flyAt = 2 * FadeSeconds;
    if (uiView->Mask != nullptr) m_Gift.Insert(flyAt, tweens.Fade(uiView->Mask, 0.0f, FadeSeconds));
    m_Gift.Insert(flyAt, fly);
    m_Gift.Insert(flyAt, tweens.Scale(hert, FlyScale, FlySeconds).SetEase(Platform::Ease::Linear));
}

// The icon arrived: a burst where it landed, the lives buff, and the pop-up closes 10 frames on.
void OneHourMatchHeartPresenter::Landed()
{
    if (uiView != nullptr && uiView->HertPoint != nullptr)
        if (Platform::Asset* burst = GameObjectCacheManager::Instance().GetParticle(_tailing); burst != nullptr)
        {
            Platform::SceneObject* point = uiView->HertPoint->Object();
            Platform::SceneObject* effect = point->GetEngine().CreateObject("Effect_shouji_common", point);
            effect->AddComponent<Platform::ParticleSystem>();
            effect->SetPosition(_balanceBtnPosition);
            // On a canvas the burst's parts are the panel's own pixels: at a fifth of its own
            // size it stays round the landed icon.
            effect->SetLocalScale({LandedBurstScale, LandedBurstScale, LandedBurstScale});
            // A layer lookup that fails with -1 is raised to layer 0, so no negative layer reaches
            // the effect.
            effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
            UIDepth* depth = effect->GetOrAddComponent<UIDepth>();
            depth->isUI = false;
            depth->order = RootOrder() + 1;
            m_Effects.push_back(effect->Id());
        }
    // Stands outside the burst's condition: a missing particle asset or view costs the effect, not
    // the lives. It also comes before the delayed close, so OnClose finds the grant already done.
    Grant();
    std::weak_ptr<bool> alive = m_Alive;
    if (UIHelp)
        UIHelp->SetTimeOut(
            [this, alive]
            {
                if (!alive.expired()) Close();
            },
            static_cast<float>(CloseFrames) / 60.0f);
    else
        Close();
}

// Reached from both Landed and OnClose, and m_Granted lets only the first call through. Item and
// duration have different sources: the item id comes from the reward passed in, the seconds from
// the time left in the match. An item id of 0 means there is nothing to grant.
void OneHourMatchHeartPresenter::Grant()
{
    if (m_Granted) return;
    m_Granted = true;
    if (rewardRef.ItemId == 0 || !ItemModel::HasInstance()) return;
    ItemModel::Instance().ClearTemp();
    ItemModel::Instance().AddBuff(rewardRef.ItemId, GrantSeconds(), false, std::nullopt);
    if (UserInfoModel::HasInstance()) UserInfoModel::Instance().SendChangeEnergy(-1);
}

void OneHourMatchHeartPresenter::OnClose()
{
    // A tap whose flight was cut short still hands over the lives.
    if (m_Tapped) Grant();
    // Expired before the tween is killed, so the flight's completion callback cannot run Landed
    // during the clean-up.
    m_Alive = std::make_shared<bool>(true);
    m_Gift.Kill();
    // Effects are kept as ids and resolved here, so one that was destroyed in the meantime is
    // skipped instead of being reached through a dangling pointer.
    if (Platform::Engine* engine = Platform::Engine::Current())
        for (Platform::SceneObjectId id : m_Effects)
            if (Platform::SceneObject* effect = engine->Resolve(id)) engine->Destroy(effect);
    m_Effects.clear();
    // Copied to a local so that the callback below captures the model and not this presenter,
    // which has finished closing by the time the match panel opens.
    OneHourMatchModel* model = _oneHourMatchModel;
    PresenterBase::OnClose();
    // Whichever way the pop-up closes, the match panel follows. The 2 in the tracking call marks
    // this way in; the town button sends 1.
    if (UGUIComponent* ui = Ui())
        ui->OpenUI(UIName::OneHourMatchPanel, UIConfig::UILayer::Panel,
                   [model]
                   {
                       if (model)
                           model->GOneHourMatchTrack("openMain", 2, model->GetCurrentRank(), model->GetCurrentCollect(),
                                                     -1);
                   });
}

// ---- rules panel

void OneHourMatchRulePresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::OneHourMatchRule*>(view);
}

void OneHourMatchRulePresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr)
    {
        SetText(uiView->OneInfo, Localized("Beach.Volly.Guide_1"));
        SetText(uiView->TwoInfo, Localized("Beach.Volly.Guide_2"));
        SetText(uiView->ThreeInfo, Localized("Beach.Volly.Guide_3"));
        SetText(uiView->Info, Localized("Beach.Volly.Tip_2"));
        SetText(uiView->TapTxt, Localized("Beach.Volly.Tip_3"));
        SetText(uiView->Title1, Localized("Beach.Volly.Title_1"));
    }
    if (OneHourMatchModel* model = Match()) model->GOneHourMatchTrack("openRule", -1, -1, -1, -1);
}

// Looks the model up again because this presenter keeps no pointer to it.
void OneHourMatchRulePresenter::OnClose()
{
    if (OneHourMatchModel* model = Match()) model->GOneHourMatchTrack("closeRule", -1, -1, -1, -1);
    PresenterBase::OnClose();
}

// ---- town button

OneHourMatchBtn* OneHourMatchBtn::Current()
{
    return g_Button;
}

OneHourMatchBtn::~OneHourMatchBtn()
{
    Release();
}

bool OneHourMatchBtn::Shown() const
{
    return m_View != nullptr && m_View->Object() != nullptr && m_View->Object()->ActiveSelf();
}

// A node without the prefab component leaves the button inert: no click handler, no timer, and
// Current() does not return it.
void OneHourMatchBtn::Init(Platform::SceneObject* node)
{
    m_View = node != nullptr ? node->GetComponent<GameMain::UGUI::OneHourMatchBtnPrefab>() : nullptr;
    if (m_View == nullptr) return;
    m_View->Init();
    g_Button = this;
    OnClick(m_View->MatchBtn, [this] { OneHourMatchBtnClick(); });
    checkOneHourMatchOpen();
}

// Can be called repeatedly, as the destructor calls it too: a timer handle of 0 means none is
// running, and the other steps do no harm a second time.
void OneHourMatchBtn::Release()
{
    m_Alive = std::make_shared<bool>(true);
    if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
    m_Countdown = 0;
    if (g_Button == this) g_Button = nullptr;
    m_View = nullptr;
}

// Decides whether the button shows and starts its one-second refresh. It needs the view that Init
// has set, and it fetches the model that Tick, ShowRank and the click handler then use.
void OneHourMatchBtn::checkOneHourMatchOpen()
{
    Show(m_View, true);
    _model = Match();
    ShowRank();
    if (_model == nullptr || !_model->IsOpen())
    {
        Show(m_View, false);
        return;
    }
    if (_model->GetCurrentState() == OnHourMatchType::Close) return;
    // Brings the model's current cycle up to date before the rank is requested.
    _model->SetOpenTime();
    std::weak_ptr<bool> alive = m_Alive;
    // The rank already known was put up by ShowRank; this answer replaces it when it arrives. A
    // rank of -1 means there is none and leaves the label empty.
    _model->MatchRankRequest(
        [this, alive](int rank)
        {
            if (!alive.expired() && m_View != nullptr)
                SetText(m_View->OneHourMatchRank, rank == -1 ? "" : std::to_string(rank));
        });
    Show(m_View, _model->IsShowIcon());
    m_Countdown = TimerMgr::CallInterval(
        [this, alive]
        {
            if (!alive.expired()) Tick();
        },
        1.0f, -1, true);
    // Fills in the time now, without depending on when the interval first fires.
    Tick();
    IsShowOneHourMatchRed();
}

void OneHourMatchBtn::Tick()
{
    if (m_View == nullptr || _model == nullptr) return;
    // Text and state come from a single call, so the label and the decision to hide belong to the
    // same reading of the clock.
    const auto [text, state] = _model->GetShowText();
    // Once the match is closed the refresh has no more work, so the timer is stopped from inside
    // its own callback and its handle cleared, which keeps Release from stopping it again.
    if (state == OnHourMatchType::Close && Shown())
    {
        if (m_Countdown != 0) TimerMgr::Stop(m_Countdown);
        m_Countdown = 0;
        Show(m_View, false);
    }
    SetText(m_View->OneHourMatchTime, PillText(text));
}

void OneHourMatchBtn::ShowRank()
{
    if (m_View == nullptr) return;
    // Emptied first, so that a return below cannot leave the rank of an earlier match on the
    // button.
    SetText(m_View->OneHourMatchRank, "");
    if (_model == nullptr || _model->GetCurrentState() == OnHourMatchType::Close) return;
    const int rank = _model->GetCurrentRank();
    if (rank != -1) SetText(m_View->OneHourMatchRank, std::to_string(rank));
}

void OneHourMatchBtn::IsShowOneHourMatchRed()
{
    if (m_View != nullptr && _model != nullptr) Show(m_View->OneHourMatchRed, _model->IsShowIconRed());
}

void OneHourMatchBtn::OneHourMatchBtnClick()
{
    if (_model == nullptr) return;
    UGUIComponent* ui = Ui();
    if (ui == nullptr) return;
    OneHourMatchModel* model = _model;
    // Only Open leads to the introduction; a running match, a waiting reward and the remaining
    // states go to the match panel. The tracking callbacks capture the model and not the button,
    // which may be released first.
    if (model->GetCurrentState() == OnHourMatchType::Open)
        ui->OpenUI(UIName::OneHourMatchStart, UIConfig::UILayer::Panel,
                   [model] { model->GOneHourMatchTrack("openIntroduce", 1, -1, -1, -1); });
    else
        ui->OpenUI(
            UIName::OneHourMatchPanel, UIConfig::UILayer::Panel,
            [model]
            { model->GOneHourMatchTrack("openMain", 1, model->GetCurrentRank(), model->GetCurrentCollect(), -1); });
}

// ---- install

void InstallOneHourMatch()
{
    // A second call, as from the preview, keeps the existing model and its record and only repeats
    // the registrations.
    if (Match() == nullptr) ActivityMgr::Instance().InstallModel(std::make_unique<OneHourMatchModel>());
    PresenterRegistry::Register(UIName::OneHourMatchStart,
                                [] { return std::make_unique<OneHourMatchStartPresenter>(); });
    PresenterRegistry::Register(UIName::OneHourMatchHeart,
                                [] { return std::make_unique<OneHourMatchHeartPresenter>(); });
    PresenterRegistry::Register(UIName::OneHourMatchPanel,
                                [] { return std::make_unique<OneHourMatchPanelPresenter>(); });
    PresenterRegistry::Register(UIName::OneHourMatchRule, [] { return std::make_unique<OneHourMatchRulePresenter>(); });
    Hud::TownHostedButtons::Register("OneHourMatchBtn", [] { return std::make_unique<OneHourMatchBtn>(); });
    // Works on a copy of the whole set, replaces slot 14 and puts the set back, so the other
    // pop-up checks stay as they were.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    pop.checks[14] = []
    {
        OneHourMatchModel* match = Match();
        if (match == nullptr) return;
        // One pop-up check serves three stages: the introduction before a match, the collect
        // animation during it and the match panel when a reward waits. None, Finish and Close
        // bring up nothing.
        switch (match->GetCurrentState())
        {
        case OnHourMatchType::Open:
            return match->OpenStartPanel();
        case OnHourMatchType::Gaming:
            return match->PlayCollectAnim();
        case OnHourMatchType::Reward:
            return match->OpenOneHourMatchPanel();
        default:
            return;
        }
    };
    CheckPanelPopMgr::SetSeams(std::move(pop));
    // The on-device "syncActivityData" re-anchors the match and adds the level's balls.
    LocalServer::OneHourMatchHooks& hooks = LocalServer::OneHourMatchHooks::Current();
    hooks.matchId = OneHourMatchModel::MatchActivityId;
    hooks.onCount = [](int32_t count)
    {
        // Looks the model up for each count instead of capturing it, so the hook holds no pointer
        // that could outlive the model.
        if (OneHourMatchModel* match = Match())
        {
            match->SynchronizeTime();
            match->UpdateSelfCount(count);
        }
    };
}

// scores[0] is the player's own score and the rest are the rivals'. With begun false the event is
// only installed, opened and switched on, and no record is written.
void PrepareOneHourMatchPreview(const std::vector<int>& scores, bool begun)
{
    InstallOneHourMatch();
    ActivityHelper::OpenForPreview(ActivityEnum::OneHourMatch);
    // The remote switch comes with a login, which a preview has not had.
    OneHourMatchModel::CurrentSeams().matchSwitch = [] { return std::optional<bool>(true); };
    OneHourMatchModel* match = Match();
    if (match == nullptr || !begun) return;
    Communication::ActivityOneHourMatchRef record;
    record.BeginTime = ActivitySeams::Now();
    record.RankState = 1; // the preview asks the server nothing
    record.Data.emplace();
    const int64_t uid = UserInfoModel::Instance().Uid;
    const std::string own = GameMain::UGUI::OwnDisplayName();
    // The names go to the rivals best first, as the board lists them (equal scores in list order).
    std::vector<size_t> byRank(scores.empty() ? 0 : scores.size() - 1);
    // Numbering starts at 1 because index 0 is the player. The size above is tested for empty
    // first, since 0 - 1 in size_t would wrap to a huge length.
    std::iota(byRank.begin(), byRank.end(), size_t{1});
    std::stable_sort(byRank.begin(), byRank.end(), [&](size_t a, size_t b) { return scores[a] > scores[b]; });
    const std::vector<std::string> names = Ranked::PreviewRivalNames(byRank.size(), own, "Rank.Player");
    std::vector<std::string> rivals(scores.size());
    // Carries the sorted order back to list positions. Scores {5, 9, 12, 9} give byRank {2, 1, 3},
    // so names[0] goes to entry 2, names[1] to entry 1 and names[2] to entry 3. Entry 0 stays
    // empty, as the player's own name is used there.
    for (size_t k = 0; k < byRank.size(); ++k)
        rivals[byRank[k]] = names[k];
    for (size_t i = 0; i < scores.size(); ++i)
    {
        OneHourDataRef r;
        // Rivals get made-up ids from 2001 upwards, and UpdateTime rises with the list position,
        // so rows with equal scores still differ in time.
        r.Uid = i == 0 ? uid : 2000 + static_cast<int64_t>(i);
        r.Name = i == 0 ? own : rivals[i];
        r.Score = scores[i];
        r.UpdateTime = static_cast<int64_t>(i);
        record.Data->push_back(r);
    }
    match->SetOneHourMatchData(record);
    // Begun twenty minutes ago in this cycle.
    match->SetOneHourMatchServerTime(ActivitySeams::Now() / 1000 - PreviewMinutesPlayed * 60);
    if (PlayerSettingComponent* s = Framework::HasPlayerSetting())
        s->SetInt(OneHourMatchModel::CycleKey, match->Cycle());
    match->SynchronizeTimeFail();
}
} // namespace Orvik
