// The town's main screen. Sections, in order (search for the first name):
//   TownHudHooks::Set              its hooks, the hosted buttons' factories
//   TownMainUIPresenter::SetView   opening, top bar, buttons and their taps (play, task, gold)
//   HideTownMainUI                 showing and hiding the screen
//   ChangeEnergyHandle             lives, double coins and the gift's red point
//   RefreshUI                      events that refresh it; the task panel's pop; the club
//   SignPlayAnimator               the sign-in reward's flight
//   ReleasePopQueue                the pop-up queue's next panel once the fly-in ends
#include "hud/town/TownMainUIPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "config/constants/ConstantsMgr.h"
#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/core/Framework.h"
#include "frame/events/DramaEvents.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudEvents.h"
#include "hud/HudViewHelpers.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainAnimPresenter.h"
#include "level/LevelHelperBridge.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskEvents.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/effect/EffectPool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/TypeScale.h"
#include "ui/layout/TypeSize.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/util/TransformationUtil.h"
#include "ui/util/UIGrayed.h"

#include <chrono>

namespace Orvik::Hud
{
// Both are defined in TownLevelEvents.cpp and declared here by hand, so a change to either
// signature has to be made in both places.
int GameOverEventId();
bool GameOverSucceeded(const Platform::EventArgsBase& e);

namespace
{
// Replaced as a whole by TownHudHooks::Set. Readers either test a hook with Ready or name a
// fallback with Or, so the screen also works with hooks left empty.
TownHudHooks g_Hooks;
// Compared with this and not followed, so it may name a screen that is being destroyed.
const void* g_TownScreenHooksOwner = nullptr; // the screen whose hooks are filled
std::map<std::string, TownHostedButtons::Factory>& Factories()
{
    // Created on the first call, so features may register from their own static initialisers,
    // whatever order the program's files are initialised in.
    static std::map<std::string, TownHostedButtons::Factory> map;
    return map;
}

// Index 0 is the icon for ordinary lives, index 1 the one shown while a lives buff runs.
constexpr const char* LivesIcons[2] = {"Assets/GameMain/Sprites/Item/icon4.png",
                                       "Assets/GameMain/Sprites/Item/icon5.png"};
constexpr const char* DefaultClubIcon = "Assets/GameMain/UI/UguiSprite/Town/Club_25.png";

// Milliseconds since the epoch, from the hook's clock when one is set and the system clock
// otherwise. Both countdowns compare this with begin and end times, so the hook must use the same
// unit and origin.
int64_t NowMs()
{
    if (SEAM(g_Hooks, nowMs).Ready()) return g_Hooks.nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SetSprite(Platform::SpriteRenderer* image, const std::string& path)
{
    if (image != nullptr) image->SetSprite(path);
}

int32_t LevelCount()
{
    return SEAM(g_Hooks, levelCount).Or(LevelConfigModel::ConfigsCount());
}

int LeagueState()
{
    return SEAM(g_Hooks, leagueState).Or(0);
}

// Pending coins of the first coin entry of the pending list, 0 without one.
int64_t PendingCoins()
{
    // Stops at the first coin entry; later ones in the list are not added up.
    for (const auto& entry : UserInfoModel::Instance().GetTemp())
        if (entry.ItemId == 1001) return entry.Num;
    return 0;
}

// The order the hosted buttons are created and initialised in, and the order they are
// released in when the screen closes.
const char* const CreateOrder[] = {"PushOffBtn",       "TurnPlateBtn",       "OneHourMatchBtn", "ResourceUpdateBtn",
                                   "AdvertisementBtn", "SailingRaceBtn",     "MasterChefBtn",   "MatchPassBtn",
                                   "IceGiftBtn",       "ContinuousBoxesBtn", "MailBtn",         "FullLevelBtn"};
// Must hold the same names as CreateOrder. OnClose releases by walking this list, so a button
// named only in the other one would be destroyed without its Release call.
const char* const ReleaseOrder[] = {
    "OneHourMatchBtn", "MailBtn",    "AdvertisementBtn", "ResourceUpdateBtn",  "TurnPlateBtn",   "FullLevelBtn",
    "MasterChefBtn",   "PushOffBtn", "IceGiftBtn",       "ContinuousBoxesBtn", "SailingRaceBtn", "MatchPassBtn"};
} // namespace

void TownHudHooks::Set(TownHudHooks hooks)
{
    // The whole table is exchanged: a hook that the new table leaves empty is gone, even if the
    // old one had it.
    g_Hooks = std::move(hooks);
}

const TownHudHooks& TownHudHooks::Current()
{
    return g_Hooks;
}

void TownHostedButtons::Register(const std::string& className, Factory factory)
{
    // A second registration under the same name replaces the first. Buttons already made are not
    // touched; SetView asks for the factory again when it next runs.
    Factories()[className] = std::move(factory);
}

std::unique_ptr<TownHostedButton> TownHostedButtons::Create(const std::string& className)
{
    auto it = Factories().find(className);
    // An unknown name and an empty factory give the same null, which SetView takes as a reason to
    // hide the slot.
    return it == Factories().end() || !it->second ? nullptr : it->second();
}

void WriteCounter(Platform::TextLabel* label, const CounterText& text)
{
    if (label == nullptr) return;
    label->SetText(text.text);
    // Auto sizing exists on rich text alone; a plain label takes the text and ignores that part of
    // the rule.
    if (auto* rich = dynamic_cast<Platform::RichText*>(label)) rich->SetEnableAutoSizing(text.autoSize);
}

TownMainUIPresenter::TownMainUIPresenter() = default;

// Covers a screen that is destroyed without OnClose. After OnClose it does nothing more, because
// the timers are 0 and the owner no longer names this screen.
TownMainUIPresenter::~TownMainUIPresenter()
{
    if (g_TownScreenHooksOwner == this)
    {
        // The hooks hold a pointer to this screen, so they are emptied, but only while they are
        // still its own; a newer screen may have filled them since.
        GetTownScreenHooks() = {};
        Platform::SeamAudit::Unregister(TownScreenHooks::SeamTableName);
        g_TownScreenHooksOwner = nullptr;
    }
    StopLives();
    StopDouble();
    if (m_LockTimer != 0) TimerMgr::Stop(m_LockTimer);
}

namespace
{
constexpr const char* RedPointEffectPath = "Effect_hongdian_light_loop/Particle/Effect_hongdian_light_loop";
constexpr const char* PanelController = "Assets/GameMain/UI/Animator/TownMainUI/TownMainUI_Panel.controller";
constexpr const char* TaskBtnController = "Assets/GameMain/UI/Animator/TownMainUI/TownMainUI_TaskBtn.controller";

// The animator of a node, given its controller on first use (runs on the frame clock).
void PlayState(Platform::SceneObject* node, const char* controller, const char* state)
{
    if (node == nullptr) return;
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    if (animator == nullptr) return;
    // The controller is set only when it differs, so repeated calls on the same node go straight
    // to Play.
    if (animator->Controller() != controller) animator->SetController(controller);
    animator->Play(state);
}
} // namespace

Platform::SceneObject* NodeOf(GameMain::UGUI::TownMainUI* v, const std::string& name)
{
    if (v == nullptr || v->UIObj == nullptr) return nullptr;
    // Node names in the view carry a leading underscore: "MailBtn" is looked up as "_MailBtn", at
    // any depth.
    return v->UIObj->FindDeep("_" + name);
}

void TownMainUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TownMainUI*>(view);
    // The hosted buttons live as long as the view: each slot gets its feature's class, or
    // stays hidden when no feature has registered one (an empty slot takes no room).
    m_Hosted.clear();
    for (const char* name : CreateOrder)
    {
        Platform::SceneObject* node = NodeOf(uiView, name);
        // A view without this slot gets no button at all; the factory is not even asked.
        if (node == nullptr) continue;
        std::unique_ptr<TownHostedButton> button = TownHostedButtons::Create(name);
        if (!button)
        {
            node->SetActive(false);
            continue;
        }
        // Initialised before it joins m_Hosted, so whatever walks that list, such as CheckBtnPlay,
        // meets only buttons that have their node.
        button->Init(node);
        m_Hosted.emplace_back(name, std::move(button));
    }
}

// Sets the screen up in a fixed order: lock the taps, subscribe, start the lock timer, fill the
// view, then start the reward flight and the task panel. Later steps read what earlier ones set,
// so they cannot be swapped freely.
void TownMainUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Kept for TaskPanelPop, which PlayAnimator calls further down: after a language change the
    // task panel is not put off until the lock opens.
    m_AfterLanguageChange = data.type() == typeid(AfterLanguageChange);
    SetClickLock(true);
    if (UIHelp)
    {
        UIHelp->SubscribeEvent(ChangeEnergyEventArgs::EventId, this, &TownMainUIPresenter::ChangeEnergyHandle);
        UIHelp->SubscribeEvent(ChapterRewardEventArgs::EventId, this, &TownMainUIPresenter::RefreshCanGetGift);
        UIHelp->SubscribeEvent(TaskFinishEventArg::EventId, this, &TownMainUIPresenter::RefreshFinishEventGift);
        UIHelp->SubscribeEvent(ResChangeEventArg::EventId, this, &TownMainUIPresenter::RefreshUI);
        UIHelp->SubscribeEvent(ChangeSceneEventArgs::EventId, this, &TownMainUIPresenter::OnChangeScene);
        UIHelp->SubscribeEvent(GameOverEventId(), this, &TownMainUIPresenter::RefreshLevel);
        // A cutscene covers the town: the screen closes and opens again when it ends.
        UIHelp->SubscribeEvent(DramaBeginPlayEventArgs::EventId, this, &TownMainUIPresenter::OnChangeScene);
        UIHelp->SubscribeEvent(PlayTownAnimEventArgs::EventId, this, &TownMainUIPresenter::OnPlayTownAnim);
        UIHelp->SubscribeEvent(PlaySignAnimEventArgs::EventId, this, &TownMainUIPresenter::SignPlayAnimator);
        UIHelp->SubscribeEvent(OpenUISuccessEventArgs::EventId, this, &TownMainUIPresenter::OpenUguiSuccess);
        UIHelp->SubscribeEvent(ResetActivityBtnEventArgs::EventId, this, &TownMainUIPresenter::OnResetActivityBtn);
        UIHelp->SubscribeEvent(RefreshDoubleStateEventArgs::EventId, this, &TownMainUIPresenter::OnRefreshDoubleState);
    }
    auto alive = m_Lifetime.Token();
    // Has to start before PlayAnimator below, because TaskPanelPop reads a nonzero m_LockTimer as
    // a sign that the lock will open by itself.
    m_LockTimer = TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired()) return;
            // The timer has fired, so its id is dropped first; OnClose and the destructor would
            // otherwise stop an id that is no longer in use.
            m_LockTimer = 0;
            // BtnTask refuses to run while the lock is closed, so the lock opens before the
            // waiting task panel is handled.
            SetClickLock(false);
            // The task panel due after a cutscene opens once taps are taken.
            if (m_TaskPanelAfterDrama)
            {
                // Cleared before the call, so the panel opens once for one cutscene.
                m_TaskPanelAfterDrama = false;
                BtnTask();
            }
        },
        1.0f);
    PlaceTopBar();
    InitUI();
    // Asks the model for a lives event; ChangeEnergyHandle, subscribed above, then fills in the
    // icon, the number and the countdown.
    UserInfoModel::Instance().SendChangeEnergy(-1);
    PlayAnimator();
    SetActiveBtnPos();
    if (SEAM(g_Hooks, dramaPreview).Or(MenuPresenter::IsDramaPreviewModel)) OpenPanel(UIName::DramaPreviewUI, true, {});
    // The pointer form of any_cast gives null for any other type instead of throwing, so only a
    // bool that holds true asks for the mail.
    const bool* fromScene = std::any_cast<bool>(&userData);
    const bool getMail = fromScene != nullptr && *fromScene;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, GetMailEventArgs::Create(getMail));
    if (getMail) RefreshClubState();
    // Runs after RefreshClubState, so where both write the club button's badge and dot, the values
    // from the user model stand.
    CheckTeamOpen();
    SEAM(g_Hooks, activityClientRefresh)();
    InitSensitive();
    FillTownScreenHooks();
}

// The mail and settings panels reach this screen through these while it is open.
void TownMainUIPresenter::FillTownScreenHooks()
{
    auto alive = m_Lifetime.Token();
    // The newest screen takes the hooks over without asking. The earlier one sees in OnClose that
    // it is no longer the owner and leaves them alone.
    g_TownScreenHooksOwner = this;
    TownScreenHooks& town = GetTownScreenHooks();
    // The token answers without touching the screen, so this hook may be called after the screen
    // is gone.
    town.isOpen = [alive] { return !alive.expired(); };
    town.hideTownMainUI = [this, alive]
    {
        if (!alive.expired()) HideTownMainUI();
    };
    town.showTownMainUI = [this, alive]
    {
        if (!alive.expired()) ShowTownMainUI();
    };
    // The instance is tested first, because this may be asked before the constants have been
    // loaded; the answer is then false.
    town.isInReview = [] { return ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview(); };
    Platform::SeamAudit::RegisterTable([]() -> const TownScreenHooks& { return GetTownScreenHooks(); });
}

void TownMainUIPresenter::OnClose()
{
    PresenterBase::OnClose();
    // A screen opened again before this one closed keeps its own hooks.
    if (g_TownScreenHooksOwner == this)
    {
        GetTownScreenHooks() = {};
        Platform::SeamAudit::Unregister(TownScreenHooks::SeamTableName);
        g_TownScreenHooksOwner = nullptr;
    }
    // For each name in the release order the matching button is looked up in m_Hosted, so the
    // order of creation does not matter here. Names without a button are passed over.
    for (const char* name : ReleaseOrder)
        for (auto& [slot, button] : m_Hosted)
            if (slot == name && button) button->Release();
    // Only after every Release: clearing the list destroys the buttons.
    m_Hosted.clear();
    StopLives();
    StopDouble();
    if (m_LockTimer != 0) TimerMgr::Stop(m_LockTimer);
    // Zero means no timer, which keeps the destructor from stopping it a second time.
    m_LockTimer = 0;
}

// Every panel this screen opens goes through here, so one hook can take all of them over.
void TownMainUIPresenter::OpenPanel(UIName name, bool animate, std::any data)
{
    const UIConfig::UILayer layer = name == UIName::DramaPreviewUI ? UIConfig::UILayer::UI : UIConfig::UILayer::Panel;
    // The hook replaces the UI component altogether. data is moved only on the path that returns,
    // so it is still whole for the call below.
    if (SEAM(g_Hooks, openUI).Ready()) return g_Hooks.openUI(name, layer, std::move(data), animate);
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(name, layer, {}, std::move(data), animate);
}

void TownMainUIPresenter::WriteGold(int64_t n)
{
    if (uiView != nullptr && uiView->GoldBtn != nullptr) WriteCounter(uiView->GoldBtn->goldNum, GoldShowRule(n));
}

void TownMainUIPresenter::WriteTaskCoin(int64_t n)
{
    if (uiView != nullptr) WriteCounter(uiView->taskGoldNum, TaskCoinRule(n));
}

// Moves the top bar only when TallTopBarScreenPoint gives a point for this screen size; otherwise
// it keeps the place it has in the view.
void TownMainUIPresenter::PlaceTopBar()
{
    if (uiView == nullptr || uiView->TopUi == nullptr) return;
    const Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    const Platform::Vector2Int screen = engine->ScreenSize();
    Platform::SceneObject* top = uiView->TopUi->Object();
    const std::optional<ScreenPoint> point = TallTopBarScreenPoint(screen.x, screen.y, top->LocalPosition().x);
    if (!point) return;
    // The HUD's canvas has units of its own: the camera's world would put the bar mid-screen.
    Platform::Vector3 world;
    // A failed conversion leaves world without a usable value, so the bar is not moved.
    if (!TransformationUtil::ScreenPointToCanvasWorld(*top, {point->x, point->y}, world)) return;
    top->SetPosition(world);
}

// Writes everything the screen shows at once from the model. The lives countdown is not part of
// it: that comes with the lives event Init asks for afterwards.
void TownMainUIPresenter::InitUI()
{
    if (uiView == nullptr) return;
    const UserInfoModel& user = UserInfoModel::Instance();
    WriteGold(user.Coin);
    Show(uiView->SettingRedPoint, SEAM(g_Hooks, settingRedPoint).Or(false));
    SetSprite(uiView->balanceIcon, LivesIcons[0]);
    if (uiView->GoldBtn != nullptr) SetSprite(uiView->GoldBtn->GoldIcon, "Assets/GameMain/Sprites/Item/icon1.png");
    const int32_t max = user.GetEnergyMax();
    // With a maximum of 5, five lives leave the number blank and hide the plus, while three show
    // "3" together with the plus.
    SetText(uiView->balanceNum, user.Energy == max ? std::string() : std::to_string(user.Energy));
    WriteTaskCoin(user.TaskCoin);
    Show(uiView->add, user.Energy != max);
    InitRed();
    // A screen opened again drops a red dot left from a reward claimed meanwhile.
    if (SEAM(g_Hooks, redChapterReward).Or(false))
        CreateRedPointEffect();
    else
        DestroyRedPointEffect();
    RefreshDoubleState();
    CheckBtnPlay();
    const std::string level = ViewHelp::LevelTitle(user.TopLevel);
    // All the level labels get the same text, whichever Play face CheckBtnPlay has chosen; that
    // method switches visibility and does not write text.
    for (Platform::TextLabel* label :
         {uiView->levelNumGreen, uiView->levelNumPurple, uiView->levelNumRed, uiView->levelNumGray})
        SetText(label, level);
}

void TownMainUIPresenter::SetClickLock(bool locked)
{
    // Set before the view is looked at, so the lock holds even without a view. The tap handlers
    // test this flag themselves; the canvas group below is the visible half of the same lock.
    isCanClick = !locked;
    // The lock shows on the screen: its buttons are not interactable while it is closed, so a
    // tap in that second is seen to do nothing instead of being silently dropped.
    if (uiView == nullptr || uiView->GetObject() == nullptr) return;
    if (Platform::SceneObject* panel = uiView->GetObject()->Find("_Panel"); panel != nullptr)
        panel->GetOrAddComponent<Platform::CanvasGroup>()->SetInteractable(!locked);
}

// Works out the Play button's look from the start each time: undo the last result, pick the face
// by difficulty, grey it past the last level, then let a hosted button take the place.
void TownMainUIPresenter::CheckBtnPlay()
{
    if (uiView == nullptr) return;
    Show(uiView->FullLevelBtn, false);
    // Takes off the grey of an earlier call, which would otherwise stay on a face after new levels
    // have arrived.
    for (Platform::SpriteRenderer* face : {uiView->Green, uiView->Red, uiView->Purple})
        if (face != nullptr) UIGrayed::Recovery(face);
    const LevelDetailPtr config = LevelConfigModel::GetCurrentGameConfig();
    // Without a level config the difficulty counts as 0.
    const PlayFace face = PlayFaceOf(config ? config->difficulty : 0);
    Show(uiView->Green, face == PlayFace::Green);
    Show(uiView->Purple, face == PlayFace::Purple);
    Show(uiView->Red, face == PlayFace::Red);
    // With 100 levels, a top level of 100 is still playable; 101 is past the last one and switches
    // to the grey number.
    const bool pastLast = UserInfoModel::Instance().TopLevel > LevelCount();
    Show(uiView->levelNumGreen, !pastLast);
    Show(uiView->levelNumGray, pastLast);
    if (pastLast && uiView->Green != nullptr) UIGrayed::SetUIGray(uiView->Green);
    // A hosted button standing in place of Play keeps its place, whichever of the two ran last.
    for (const auto& [slot, button] : m_Hosted)
        if (button != nullptr && button->HoldsPlaySlot())
        {
            Show(uiView->FullLevelBtn, true);
            for (Platform::SpriteRenderer* face : {uiView->Green, uiView->Red, uiView->Purple})
                Show(face, false);
        }
}

Platform::Vector3 TownMainUIPresenter::GetFullLevelPos() const
{
    // A missing button gives the zero vector, which a caller cannot tell apart from a real
    // position at the origin.
    if (uiView == nullptr || uiView->FullLevelBtn == nullptr || uiView->FullLevelBtn->Object() == nullptr) return {};
    return uiView->FullLevelBtn->Object()->Position();
}

void TownMainUIPresenter::InitRed()
{
    if (uiView == nullptr) return;
    const bool claimable = SEAM(g_Hooks, redChapterReward).Or(false);
    const int count = SEAM(g_Hooks, taskRedPointCount).Or(0);
    // A claimable chapter reward shows the badge without a number, even with no finished task.
    // Three finished tasks and no reward show "3"; with neither, the text is "0" but the badge is
    // hidden.
    SetText(uiView->taskNum, claimable ? std::string() : std::to_string(count));
    Show(uiView->imgGift, count > 0 || claimable);
}

void TownMainUIPresenter::InitClick()
{
    if (uiView == nullptr) return;
    const auto bind = [this](Platform::Button* button, void (TownMainUIPresenter::*action)())
    {
        if (button == nullptr) return;
        // Clears earlier listeners, so binding a button again does not make one tap run its action
        // twice.
        button->RemoveAllListeners();
        auto alive = m_Lifetime.Token();
        button->AddListener(
            [this, alive, action]
            {
                // The token is checked at the tap, since the button could still hold this listener
                // after the presenter is gone.
                if (!alive.expired()) (this->*action)();
            });
    };
    if (uiView->GoldBtn != nullptr) bind(uiView->GoldBtn->AddBtn, &TownMainUIPresenter::GoldBtnClick);
    bind(uiView->BalanceBtn, &TownMainUIPresenter::BalanceBtnClick);
    bind(uiView->TaskGoldBtn, &TownMainUIPresenter::TaskGoldBtnClick);
    bind(uiView->SettingBtn, &TownMainUIPresenter::SettingBtnClick);
    bind(uiView->PlayBtn, &TownMainUIPresenter::BtnPlay);
    bind(uiView->TaskBtn, &TownMainUIPresenter::BtnTask);
    bind(uiView->ClubBtn, &TownMainUIPresenter::OnClubBtnClick);
}

void TownMainUIPresenter::GoldBtnClick()
{
    if (!isCanClick) return;
    // Passes this screen's pointer as the panel's data.
    OpenPanel(UIName::ShopPanel, true, std::any(this));
    // The shop is open already; a failing report only logs.
    AnalyticsGuarded("Track ",
                     []
                     {
                         AnalyticsProperties p = AnalyticsProperties::object();
                         p["action"] = "enterShop";
                         p["way"] = 1;
                         p["scene"] = 1;
                         p["coin"] = UserInfoModel::Instance().Coin;
                         Analytics::Track("g_shop", p);
                     });
}

void TownMainUIPresenter::BalanceBtnClick()
{
    if (!isCanClick) return;
    const UserInfoModel& user = UserInfoModel::Instance();
    const bool unlimited = ItemModel::Instance().GetItemById(2001).has_value();
    // Full lives are tested first, so they give the tip even while the 2001 buff runs. With lives
    // missing and the buff running, the tap does nothing; otherwise the panel opens.
    if (user.Energy == user.GetEnergyMax())
    {
        ErrorCodeDesc::Instance().ShowTip("Life.Tip_1");
        PlaySound(8);
        return;
    }
    if (!unlimited) OpenPanel(UIName::BalanceFailPanel, true, std::any(this));
}

void TownMainUIPresenter::TaskGoldBtnClick()
{
    if (isCanClick) OpenPanel(UIName::TaskGuideUI, true, std::any(this));
}

void TownMainUIPresenter::SettingBtnClick()
{
    if (isCanClick) OpenPanel(UIName::SettingHeadPanel, true, std::any(this));
}

void TownMainUIPresenter::OnClubBtnClick()
{
    if (!isCanClick) return;
    // The club panel opens as the slide's end step. The bare pointer is enough, because
    // HideTownMainUI checks its own token before it runs the action of a finished slide.
    HideTownMainUI([this] { OpenPanel(UIName::TeamMainPanel, false, {}); });
}

// Gathers all that matters into one struct and leaves the choice to ChoosePlayAction; the switch
// only carries the answer out. A new condition belongs in PlayInputs and that function, so that
// the order of the cases stays in one place.
void TownMainUIPresenter::BtnPlay()
{
    PlayInputs in;
    in.canClick = isCanClick;
    in.leagueState = LeagueState();
    in.topLevel = UserInfoModel::Instance().TopLevel;
    in.configsCount = LevelCount();
    in.needWaitingLevel = UpdateManager::Instance().IsNeedWaitingLevel();
    switch (ChoosePlayAction(in))
    {
    case PlayAction::Locked:
        Platform::Log::Info("Play waits for the click lock");
        return;
    case PlayAction::LeagueStart:
        SEAM(g_Hooks, trackLeagueClick)();
        return OpenPanel(UIName::FullLevelStart, false, {});
    case PlayAction::LeaguePanel:
        SEAM(g_Hooks, trackLeagueClick)();
        return OpenPanel(UIName::FullLevelPanel, true, {});
    case PlayAction::AllLevelsDone:
        return ErrorCodeDesc::Instance().ShowTip("Level.Full.Tip");
    case PlayAction::WaitForDownload:
        return OpenPanel(UIName::ResourceUpdatePanel, true, std::any(this));
    case PlayAction::StartLevel:
        // The hook takes the place of the bridge: when it is set, the level panel is not opened a
        // second time below.
        if (SEAM(g_Hooks, openLevelStart).Ready()) return g_Hooks.openLevelStart();
        return Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level);
    }
}

void TownMainUIPresenter::BtnTask()
{
    // A pop-up run waiting for its next panel does not refuse the tap: the run waits for the task panel.
    if (!isCanClick) return;
    // Closed for the length of the slide, so that a second tap cannot open the panel twice.
    SetClickLock(true);
    auto alive = m_Lifetime.Token();
    auto open = [this, alive]
    {
        if (alive.expired())
        {
            isCanClick = true;
            return;
        }
        // Opened before the panel comes up, so the screen takes taps again when it returns.
        SetClickLock(false);
        Platform::Log::Info("Open UI TaskPanel ---------------dev");
        OpenPanel(UIName::TaskPanel, false, std::any(this));
        // The badge is counted again a moment after the panel has opened, not at once.
        TimerMgr::SetTimeout(
            [this, alive]
            {
                if (!alive.expired()) InitRed();
            },
            0.2f);
    };
    // Already slid out: the slide is skipped, so its end step runs now instead of never
    // (a lock left closed would leave every button of the screen dead).
    if (!haveShowMainUI) return open();
    HideTownMainUI(std::move(open));
}

void TownMainUIPresenter::SlideBottom(bool show)
{
    // The bottom buttons leave below the screen's edge with the top bar, and come back with it.
    if (uiView == nullptr || uiView->BottomUI == nullptr) return;
    Platform::RectTransform* bottom = uiView->BottomUI;
    const Platform::Vector2 from = bottom->AnchoredPosition();
    // Taken on the first call alone. A later call may come in the middle of a slide, and taking
    // that height as the resting place would let the bar drift a little each time.
    if (!m_BottomRestY) m_BottomRestY = from.y;
    // With a resting y of 0 and a height of 200, hiding goes to -260: the bar's own height plus 60
    // more. Showing returns to the stored 0.
    const float to = show ? *m_BottomRestY : *m_BottomRestY - bottom->Size().y - 60.0f;
    auto alive = m_Lifetime.Token();
    bottom->Object()
        ->GetEngine()
        .Tweens()
        .Float(from.y, to, 0.17f,
               [bottom, from, alive](float y)
               {
                   // Only y is animated; x keeps the value it had when the slide began. The token
                   // guards the raw pointer to the bar.
                   if (!alive.expired()) bottom->SetAnchoredPosition({from.x, y});
               })
        .SetEase(Platform::Ease::OutQuint);
}

void TownMainUIPresenter::ShowSideButtons(bool show)
{
    // The event buttons down the sides (the pass button among them) leave with the bars and
    // come back with them.
    if (uiView == nullptr) return;
    Show(uiView->LeftBtns, show);
    Show(uiView->RightBtns, show);
}

// Slides the bars and side buttons away, then runs action. When the screen is already hidden it
// returns without running action, so a caller that depends on it has to test haveShowMainUI first,
// as BtnTask does.
void TownMainUIPresenter::HideTownMainUI(std::function<void()> action)
{
    Platform::Log::Info("Town: hide animation");
    if (!haveShowMainUI) return;
    // Changed at the start and not at the end, so a show that comes in the middle of the slide is
    // not refused.
    haveShowMainUI = false;
    if (uiView != nullptr && uiView->Panel != nullptr)
        PlayState(uiView->Panel->Object(), PanelController, "Ani_TownMainUI_Panel_disappear");
    SlideBottom(false);
    ShowSideButtons(false);
    if (uiView == nullptr || uiView->MoveTop == nullptr)
    {
        // Without a top bar there is no slide to wait for, so the action runs at once and the
        // caller is not left waiting.
        if (action) action();
        return;
    }
    Platform::RectTransform* top = uiView->MoveTop;
    // The slide starts from wherever the bar is now, so turning round halfway does not jump.
    // Hidden is y 164.5 and shown is -35.5, a way of 200 units; ShowTownMainUI holds the other
    // end.
    const Platform::Vector2 from = top->AnchoredPosition();
    auto alive = m_Lifetime.Token();
    top->Object()
        ->GetEngine()
        .Tweens()
        .Float(from.y, 164.5f, 0.17f,
               [top, from, alive](float y)
               {
                   if (!alive.expired()) top->SetAnchoredPosition({from.x, y});
               })
        .SetEase(Platform::Ease::OutQuint)
        .OnComplete(
            [alive, action = std::move(action)]
            {
                if (!alive.expired() && action) action();
            });
}

// The counterpart of HideTownMainUI, with the same rule: called on a screen that is already shown,
// it returns without running action.
void TownMainUIPresenter::ShowTownMainUI(std::function<void()> action)
{
    Platform::Log::Info("Town: show animation");
    if (haveShowMainUI) return;
    haveShowMainUI = true;
    if (uiView != nullptr && uiView->Panel != nullptr)
        PlayState(uiView->Panel->Object(), PanelController, "Ani_TownMainUI_Panel");
    SlideBottom(true);
    ShowSideButtons(true);
    // Asked again on each return, because the answer may have changed while the screen was away.
    if (uiView != nullptr) Show(uiView->SettingRedPoint, SEAM(g_Hooks, settingRedPoint).Or(false));
    if (uiView == nullptr || uiView->MoveTop == nullptr)
    {
        if (action) action();
        return;
    }
    Platform::RectTransform* top = uiView->MoveTop;
    const Platform::Vector2 from = top->AnchoredPosition();
    auto alive = m_Lifetime.Token();
    top->Object()
        ->GetEngine()
        .Tweens()
        .Float(from.y, -35.5f, 0.17f,
               [top, from, alive](float y)
               {
                   if (!alive.expired()) top->SetAnchoredPosition({from.x, y});
               })
        .SetEase(Platform::Ease::OutQuint)
        .OnComplete(
            [alive, action = std::move(action)]
            {
                if (!alive.expired() && action) action();
            });
}

void TownMainUIPresenter::StopLives()
{
    // Zero stands for no running loop, so this may be called at any time and more than once.
    if (BanlanceCoroutine != 0) TimerMgr::Stop(BanlanceCoroutine);
    BanlanceCoroutine = 0;
}

void TownMainUIPresenter::StopDouble()
{
    if (DoubleTimeCoroutine != 0) TimerMgr::Stop(DoubleTimeCoroutine);
    DoubleTimeCoroutine = 0;
}

// Rebuilds the whole lives display from the model in one of three forms: a running buff, full
// lives, or a countdown to the next life. The Balance fields written here are what
// TickLivesCountdown reads on each frame.
void TownMainUIPresenter::ChangeEnergyHandle(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const ChangeEnergyEventArgs&>(base);
    const UserInfoModel& user = UserInfoModel::Instance();
    WriteGold(user.Coin);
    // The old loop is stopped before anything else, even without a view, so two loops can never
    // run on the same fields.
    StopLives();
    if (uiView == nullptr) return;
    auto alive = m_Lifetime.Token();
    const auto startCountdown = [this, alive]
    {
        // Only the frame loop asks the model again once the countdown has ended: asking from
        // here, inside the lives event, would raise the next event in the same dispatch and
        // never end when the model has no life to give yet.
        TickLivesCountdown(false);
        // A buff whose time is already below zero starts no loop. A refill whose time has passed
        // still does, and the loop's first tick then asks the model for the life.
        if (BanlanceCoroutine == 0 && !BalanceIsAdd &&
            LivesRemainingMs(false, NowMs(), BalanceTimeMs, BalanceStartTimeMs) < 0)
            return;
        BanlanceCoroutine = TimerMgr::LoopFrames(
            [this, alive]
            {
                if (!alive.expired()) TickLivesCountdown(true);
            });
    };
    if (e.Buff)
    {
        SetSprite(uiView->balanceIcon, LivesIcons[1]);
        SetText(uiView->balanceNum, std::string());
        BalanceTimeMs = e.Buff->EndTime;
        BalanceStartTimeMs = e.Buff->BeginTime;
        // False means counting to the end of a buff, true means waiting for the next life. The
        // flag picks the formula in LivesRemainingMs and the number sent when the time is up.
        BalanceIsAdd = false;
        Show(uiView->add, false);
        startCountdown();
        return;
    }
    SetSprite(uiView->balanceIcon, LivesIcons[0]);
    SetText(uiView->balanceNum, std::to_string(user.Energy));
    if (user.Energy == user.GetEnergyMax())
    {
        Show(uiView->add, false);
        SetText(uiView->time, Localized("Life.Board_4"));
        // The countdown sets its own size on this label, so the size is written again along with
        // the fixed text.
        SetTypeSize(uiView->time, TypeScale::Size("body"));
        return;
    }
    Show(uiView->add, true);
    BalanceIsAdd = true;
    // A refill has an end time only, so the start is cleared; otherwise the begin time of an
    // earlier buff would still be there.
    BalanceTimeMs = user.UEnergyTime;
    BalanceStartTimeMs = 0;
    startCountdown();
}

bool TownMainUIPresenter::TickLivesCountdown(bool askWhenEnded)
{
    const int64_t r = LivesRemainingMs(BalanceIsAdd, NowMs(), BalanceTimeMs, BalanceStartTimeMs);
    if (uiView != nullptr && uiView->time != nullptr)
    {
        // Text and size come from the same result, so a longer text can bring its own smaller size
        // with it.
        const CountdownText text = LivesCountdownText(CountdownSecondsShown(r));
        uiView->time->SetText(text.text);
        SetTypeSize(uiView->time, text.fontSize);
    }
    if (r >= 0) return true;
    // The direct call from ChangeEnergyHandle ends here; it draws the label and leaves the asking
    // to the frame loop.
    if (!askWhenEnded) return false;
    // Stopped before the model is asked, or the loop would send the same request again on every
    // frame until the answer arrives.
    StopLives();
    // A life came back, or the buff ended: the queued lives event rebuilds the display.
    UserInfoModel::Instance().SendChangeEnergy(BalanceIsAdd ? 5 : 6);
    return false;
}

void TownMainUIPresenter::OnRefreshDoubleState(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshDoubleState();
}

// Shows the time left of item 2005 and keeps it running on the frame loop. It may be called at any
// moment, since it drops the old loop and reads the item anew.
void TownMainUIPresenter::RefreshDoubleState()
{
    if (uiView == nullptr) return;
    // Comes before the item check, so a buff that is gone also ends the loop it had.
    StopDouble();
    const auto buff = ItemModel::Instance().GetItemById(2005);
    if (!buff)
    {
        Show(uiView->Double, false);
        return;
    }
    Show(uiView->Double, true);
    DoubleTimeMs = buff->EndTime;
    DoubleStartTimeMs = buff->BeginTime;
    auto alive = m_Lifetime.Token();
    const auto tick = [this, alive]
    {
        if (alive.expired() || uiView == nullptr) return;
        const int64_t now = NowMs();
        // Whole seconds, rounded toward zero: 90500 ms left gives 90. A buff that has not begun
        // yet counts as -1 and is hidden like one that has ended.
        const int64_t remaining = now < DoubleStartTimeMs ? -1 : (DoubleTimeMs - now) / 1000;
        if (remaining < 0)
        {
            Show(uiView->Double, false);
            // Ends the loop from inside its own tick. On the direct call below no loop is running
            // yet, so this does nothing there.
            StopDouble();
        }
        else
        {
            Show(uiView->Double, true);
            SetText(uiView->DoubleTime, ViewHelp::GetTimeBySecondToHOrM(static_cast<int>(remaining)));
        }
        // Read on every tick, so a change of league state shows without an event. In states 2 and
        // 3 the badge stays hidden, but the loop goes on and can show it again later.
        const int league = LeagueState();
        if (league == 2 || league == 3) Show(uiView->Double, false);
    };
    // Called once directly, so the badge is right at once and does not wait for the next frame.
    tick();
    if (ItemModel::Instance().GetItemById(2005)) DoubleTimeCoroutine = TimerMgr::LoopFrames(tick);
}

void TownMainUIPresenter::RefreshCanGetGift(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // A failed claim changes nothing, so the badge and the effect stay as they are.
    if (!static_cast<const ChapterRewardEventArgs&>(base).isSuccess) return;
    InitRed();
    if (SEAM(g_Hooks, redChapterReward).Or(false))
        CreateRedPointEffect();
    else
        DestroyRedPointEffect();
}

void TownMainUIPresenter::CreateRedPointEffect()
{
    if (uiView == nullptr) return;
    // Before the checks below, so the button's animation starts again even when the effect is
    // already there.
    if (uiView->TaskBtnAni != nullptr) PlayState(uiView->TaskBtnAni->Object(), TaskBtnController, "TownMainUI_TaskBtn");
    // The load ends in a callback. The flag covers the time until then and the id lookup the time
    // after, so repeated calls give one effect and not several.
    if (m_RedPointLoading || RedPointEffect() != nullptr) return;
    if (uiView->imgGift == nullptr) return;
    // Set before the load is asked for: a callback that ran at once would clear it, and setting it
    // afterwards would then block every later load.
    m_RedPointLoading = true;
    auto alive = m_Lifetime.Token();
    EffectPool::LoadEffect(RedPointEffectPath,
                           [this, alive](Platform::SceneObject* effect)
                           {
                               if (alive.expired())
                               {
                                   // Nobody is left to own the effect, so it is destroyed here.
                                   // The members are not touched, because the presenter may no
                                   // longer exist.
                                   if (effect != nullptr) effect->GetEngine().Destroy(effect);
                                   return;
                               }
                               m_RedPointLoading = false;
                               if (effect == nullptr) return; // the pool logged the failed load
                               if (uiView == nullptr || uiView->imgGift == nullptr)
                               {
                                   effect->GetEngine().Destroy(effect);
                                   return;
                               }
                               effect->SetParent(uiView->imgGift->Object(), false);
                               int rootOrder = 0;
                               if (uiView->UIObj != nullptr)
                                   rootOrder = uiView->UIObj->GetOrAddComponent<UIDepth>()->order;
                               UIDepth* depth = effect->GetOrAddComponent<UIDepth>();
                               depth->isUI = false;
                               // Counted from the screen's own depth: with a root order of 1000
                               // the effect gets 1500. A screen without a root node counts as 0.
                               depth->order = rootOrder + 500;
                               const int layer = Platform::Layers::NameToLayer("UI");
                               if (layer >= 0) effect->SetLayerRecursively(layer);
                               effect->SetLocalPosition({0.0f, 0.0f, 0.0f});
                               effect->SetLocalScale({0.5f, 0.5f, 0.5f});
                               // Kept as an id, so an effect destroyed together with its parent
                               // resolves to null and CreateRedPointEffect can load a new one.
                               m_RedPointEffect = effect->Id();
                           });
}

Platform::SceneObject* TownMainUIPresenter::RedPointEffect() const
{
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(m_RedPointEffect) : nullptr;
}

void TownMainUIPresenter::DestroyRedPointEffect()
{
    if (Platform::SceneObject* effect = RedPointEffect()) effect->GetEngine().Destroy(effect);
    // Cleared even when nothing was found, so no stale id remains.
    m_RedPointEffect = {};
}

void TownMainUIPresenter::RefreshFinishEventGift(Platform::EventSender, const Platform::EventArgsBase& base)
{
    if (static_cast<const TaskFinishEventArg&>(base).isSuccess) InitRed();
}

void TownMainUIPresenter::RefreshUI(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const ResChangeEventArg&>(base);
    const UserInfoModel& user = UserInfoModel::Instance();
    // The task coins are written in full; only the coins are held back by what is still waiting to
    // fly, so the number does not run ahead of the animation.
    if (e.ResId == 1002) WriteTaskCoin(user.TaskCoin);
    if (e.ResId == 1001) WriteGold(CoinsBeforeFly(user.Coin, PendingCoins()));
}

void TownMainUIPresenter::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase&)
{
    Close();
}

void TownMainUIPresenter::RefreshLevel(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // A lost level does not change the top level, so the labels are left alone. GameOverSucceeded
    // also checks the event's id before it casts.
    if (uiView == nullptr || !GameOverSucceeded(base)) return;
    const std::string level = ViewHelp::LevelTitle(UserInfoModel::Instance().TopLevel);
    for (Platform::TextLabel* label : {uiView->levelNumGreen, uiView->levelNumPurple, uiView->levelNumRed})
        SetText(label, level);
}

void TownMainUIPresenter::OnPlayTownAnim(Platform::EventSender, const Platform::EventArgsBase&)
{
    PlayAnimator();
}

// Runs when the screen opens and again on the play event: pending rewards open the fly-in panel,
// then the task panel gets its turn.
void TownMainUIPresenter::PlayAnimator()
{
    UserInfoModel& user = UserInfoModel::Instance();
    if (!user.GetTemp().empty()) OpenPanel(UIName::TownMainAnim, false, {});
    TaskPanelPop();
    // Only after TaskPanelPop, which compares this flag with isEnterGame; cleared earlier, it
    // would change that comparison.
    user.isEnterGame1 = false;
}

// Decides whether the task panel opens by itself after a level or a cutscene, and on its first run
// also connects the buttons.
void TownMainUIPresenter::TaskPanelPop()
{
    UserInfoModel& user = UserInfoModel::Instance();
    const bool changed = user.isEnterGame != user.isEnterGame1 || user.isEnterDrama;
    // Without the hook the condition is false, so the panel does not open by itself; after a
    // cutscene the screen is then simply shown again.
    const bool condition = SEAM(g_Hooks, checkTableCondition).Or(false, 22);
    if (changed && condition)
    {
        // Back from a cutscene the screen is set up anew with its click lock closed; the task
        // panel (its finish animation, bar and chapter reward) then waits for the lock.
        if (!isCanClick && user.isEnterDrama && m_LockTimer != 0)
            m_TaskPanelAfterDrama = !m_AfterLanguageChange;
        else
            BtnTask();
        // Cleared after the branches above have read it, so one cutscene leads to one opening.
        user.isEnterDrama = false;
    }
    else if (user.isEnterDrama)
        ShowTownMainUI();
    // The flag means that the buttons are already connected, in spite of its name. PlayAnimator
    // may run many times on one screen, but the listeners are set once.
    if (!isFirst)
    {
        InitClick();
        isFirst = true;
    }
}

void TownMainUIPresenter::SetActiveBtnPos()
{
    if (uiView == nullptr) return;
    const auto active = [](auto* button)
    { return button != nullptr && button->Object() != nullptr && button->Object()->ActiveSelf(); };
    // While either of these two buttons is active, the layout of both columns is switched off and
    // their children stay where they are. Otherwise the layout arranges them again.
    const bool frozen = active(uiView->PushOffBtn) || active(uiView->MasterChefBtn);
    for (Platform::RectTransform* column : {uiView->LeftBtns, uiView->RightBtns})
        if (column != nullptr && column->Object() != nullptr)
            if (auto* layout = column->Object()->GetComponent<Platform::VerticalLayoutGroup>())
                layout->SetEnabled(!frozen);
}

void TownMainUIPresenter::OnResetActivityBtn(Platform::EventSender, const Platform::EventArgsBase&)
{
    // A button that appears or goes changes the answer, so the columns are judged again.
    SetActiveBtnPos();
}

void TownMainUIPresenter::OpenUguiSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const OpenUISuccessEventArgs&>(base);
    if (e.uiName == UIName::TownMainUI) Platform::Log::Info("Open UI {0} success cost {1}(s)", "TownMainUI", 1);
    // Opening either of the two panels counts as having seen the news, so the dot on the button
    // goes out.
    if ((e.uiName == UIName::MasterChefMain || e.uiName == UIName::MasterChefRule) && uiView != nullptr &&
        uiView->MasterChefBtn != nullptr && uiView->MasterChefBtn->Object() != nullptr)
        if (Platform::SceneObject* dot = uiView->MasterChefBtn->Object()->FindDeep("_MasterChefPoint"))
            dot->SetActive(false);
}

void TownMainUIPresenter::SetClubState(bool inTeam, bool redDot, const std::string& icon)
{
    if (uiView == nullptr) return;
    // The dot needs a team: a redDot passed in without one is ignored.
    Show(uiView->ClubRed, inTeam && redDot);
    // An icon named "7" gives the path ending in ClubBadge/7.png. Without a team, or with an empty
    // name, the default picture is used.
    SetSprite(uiView->ClubIcon,
              inTeam && !icon.empty() ? "Assets/GameMain/Sprites/ClubBadge/" + icon + ".png" : DefaultClubIcon);
}

void TownMainUIPresenter::RefreshClubState()
{
    const bool joined = SEAM(g_Hooks, joinClub).Or(false);
    // Ready is tested first, so without the hook there is no dot. With it, a value of 0 shows the
    // dot and 1 or more does not.
    const bool red = SEAM(g_Hooks, teamLastRequestTime).Ready() && g_Hooks.teamLastRequestTime() < 1;
    SetClubState(joined, red, joined ? SEAM(g_Hooks, selfTeamIcon).Or(std::string()) : std::string());
}

void TownMainUIPresenter::CheckTeamOpen()
{
    if (uiView == nullptr) return;
    // The two fallbacks differ on purpose of the code below: without hooks the feature counts as
    // on, yet the button stays hidden until teamOpen says yes.
    const bool featureOn = SEAM(g_Hooks, clubFeatureOn).Or(true);
    if (!featureOn)
    {
        Show(uiView->ClubBtn, false);
        return;
    }
    Show(uiView->ClubBtn, SEAM(g_Hooks, teamOpen).Or(false));
    const UserInfoModel& user = UserInfoModel::Instance();
    const bool red = SEAM(g_Hooks, teamLastRequestTime).Ready() && g_Hooks.teamLastRequestTime() < 1;
    // Here the team comes from the user model, while RefreshClubState asks the hooks.
    SetClubState(user.TeamId != 0, red, user.TeamIcon);
}

void TownMainUIPresenter::InitSensitive()
{
    SEAM(g_Hooks, initSensitive)();
}

// The town screen's own flight for sign-in rewards, without the overlay panel. It holds back the
// counter and the pop-up queue now and starts the flight after a short wait.
void TownMainUIPresenter::SignPlayAnimator(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const PlaySignAnimEventArgs&>(base);
    const UserInfoModel& user = UserInfoModel::Instance();
    // Held at 0 like the overlay copy: the counter never shows a negative balance.
    WriteGold(CoinsBeforeFly(user.Coin, PendingCoins()));
    // Holds the pop-up queue only when something will fly. From here on every path has to end in
    // ReleasePopQueue, or the next panel would not come.
    if (!user.GetTemp().empty()) CheckPanelPopMgr::Instance().ChangeState(PanelState::Animator);
    // A wait of zero or less becomes half a second.
    const float wait = e.waitTime > 0 ? e.waitTime : 0.5f;
    // Copied out, because the timer fires after this handler has returned and the event can no
    // longer be relied on.
    const Platform::Vector3 pos = e.pos;
    auto alive = m_Lifetime.Token();
    TimerMgr::SetTimeout(
        [this, alive, pos]
        {
            if (alive.expired())
            {
                // The screen closed meanwhile: the queue must not stay held.
                ReleasePopQueue();
                return;
            }
            SignDispatch(pos);
        },
        wait);
}

void TownMainUIPresenter::SignDispatch(Platform::Vector3 pos)
{
    UserInfoModel& user = UserInfoModel::Instance();
    std::vector<Communication::PropRef> list = user.GetTemp();
    // Something else may have taken the list during the wait; then there is nothing to land and
    // the queue is let go at once.
    if (list.empty()) return ReleasePopQueue();
    // Emptied here, so no second flight shows the same rewards. The loop below walks the copy made
    // above.
    user.ClearTemp();
    auto alive = m_Lifetime.Token();
    // Each entry lands on its counter; the pop-up queue moves on once the whole dispatch has
    // landed, whatever kinds it held (coins or stars alone included).
    m_SignFlying = static_cast<int>(list.size());
    for (const auto& entry : list)
    {
        float landing = 0.0f;
        std::function<void()> land;
        if (entry.ItemId == 1001)
        {
            // Equals the time the last coin needs in TownMainAnimPresenter: 0.8 waiting, 0.6
            // dipping and 1.0 climbing. No coin flies here; only the number follows that timing.
            landing = 2.4f;
            land = [this] { WriteGold(UserInfoModel::Instance().Coin); };
        }
        else if (entry.ItemId == 1002)
        {
            // One less until the landing, as in the fly-in panel: 12 reads 11 for three seconds
            // and then 12.
            WriteTaskCoin(static_cast<int64_t>(user.TaskCoin) - 1);
            landing = 3.0f;
            land = [this] { WriteTaskCoin(UserInfoModel::Instance().TaskCoin); };
        }
        else
        {
            // Pop, pause and flight add up to about 2.02 seconds. The move below waits 1.6666666,
            // the first two together, and flies 0.35, so the item arrives as this timer fires.
            landing = 0.2333333f + 1.4333333f + 0.35f;
            // Without the template or its root nothing is drawn and land stays empty, but the
            // entry keeps its timer and is still counted off.
            if (uiView != nullptr && uiView->FlyItem != nullptr && uiView->FlyItem->Object() != nullptr &&
                uiView->FlyRoot != nullptr)
            {
                Platform::SceneObject* templ = uiView->FlyItem->Object();
                Platform::Engine& engine = templ->GetEngine();
                Platform::SceneObject* item = engine.Instantiate(*templ, uiView->FlyRoot->Object());
                item->SetName(std::to_string(entry.ItemId));
                item->SetActive(true);
                item->SetPosition(pos);
                DressFlyItem(*item, entry.ItemId, entry.Num);
                Platform::SceneObject* target = FlyItemTarget(uiView, entry.ItemId);
                if (target != nullptr)
                    engine.Tweens()
                        .Move(item, target->Position(), 0.35f)
                        .SetEase(Platform::Ease::InBack)
                        .SetDelay(1.6666666f);
                const Platform::SceneObjectId id = item->Id();
                // Found again by id, because the copy may have been removed before the timer
                // fires.
                land = [id, &engine]
                {
                    if (Platform::SceneObject* made = engine.Resolve(id)) engine.Destroy(made);
                };
            }
        }
        TimerMgr::SetTimeout(
            [this, alive, land]
            {
                // The check stands before land, since the coin and star steps hold a bare pointer
                // to this screen. With the screen gone, the queue is let go and nothing else is
                // touched.
                if (alive.expired()) return ReleasePopQueue();
                if (land) land();
                // Each entry has one timer, and the last to fire ends the flight. With coins, a
                // star and an item the star does it, at 3.0 seconds.
                if (--m_SignFlying == 0) EndSignFly();
            },
            landing);
    }
}

void TownMainUIPresenter::EndSignFly()
{
    ReleasePopQueue();
}

// A free function that uses no member of the screen, so a timer can still call it after the screen
// has closed.
void ReleasePopQueue()
{
    // The next panel is asked for first; the state is reset below only if it still reads Animator
    // afterwards, so a state that a newly opened panel has set is not overwritten.
    CheckPanelPopMgr::Instance().PopNextPanel();
    // The queue may not have been waiting for a next panel; the animation state must not
    // outlive the fly-in either way, or no queued pop-up would ever open again.
    if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->GetCurrentState() == PanelState::Animator)
        ui->ChangeState(PanelState::None);
}
} // namespace Orvik::Hud
