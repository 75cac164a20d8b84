/*
 * Fills the callback tables of the town HUD, reward window, pop-up checks, panel manager, start
 * menu, mail grants and settings, so that those lower layers can reach player, team, event and
 * level data without including it. WireHud runs the steps in turn. Most of them copy the installed
 * table, overwrite some slots and put it back, then give SeamAudit a function that reads the live
 * table. The callbacks look up their models when they are called, not when they are wired. Slots
 * with nothing behind them are marked with StandIn and a reason.
 */
#include "app/HudWiring.h"

#include "config/constants/ServerValueControl.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/time/WallClock.h"
#include "hud/HudEvents.h"
#include "hud/mail/MailModel.h"
#include "hud/mail/TownScreenHooks.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/setting/SettingHeadPanelPresenter.h"
#include "hud/setting/SettingModel.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "level/LevelHelperBridge.h"
#include "liveops/collect/leveltarget/PushOffModel.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassEvents.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RunChance.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskModel.h"
#include "team/TeamModel.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/UGUIComponent.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <random>

namespace Orvik::App
{
namespace
{
// Looks the screen up on each call rather than keeping a pointer, and answers null when there is
// no panel manager, so callers have to test the result.
Hud::TownMainUIPresenter* TownScreen()
{
    UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
}

MatchPassModel* Pass()
{
    return ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
}

// The club feature follows its remote switch; with no switch read (or none set) it is on.
bool ClubFeatureOn()
{
    // The row's value is the key under which the remote switch is looked up, so without a row
    // there is nothing to ask for.
    const Orvik::DRTeamconfig* row = TeamModel::Instance().GetClubConfigByType(TeamModel::TeamConfig::TeamAB);
    const ServerValueControl& remote = ServerValueControl::Instance();
    // Until the remote values have finished loading the answer is true, so it can turn from on to
    // off during a session.
    if (row == nullptr || !remote.IsAbTestInitComplete()) return true;
    const AbTestFuncData* config = remote.GetConfig(row->Value());
    return config == nullptr || config->ConstantData.GetBoolValue();
}

// The level-target event's pieces wait to be counted in, or its progress is to be refreshed.
void CheckPushOffAnim()
{
    // An id of 0 means that no such event is open.
    const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::PushOff);
    auto* model = ActivityMgr::Instance().GetActivityModelByType<PushOffModel>(ActivityEnum::PushOff);
    UGUIComponent* ui = Framework::HasUGUI();
    if (id == 0 || model == nullptr || ui == nullptr) return;
    const auto type = static_cast<Constant::LevelTargetType>(model->GeTargetType(id));
    // Three outcomes: empty opens nothing, false says pieces are waiting to be counted in, true
    // asks for a progress refresh.
    std::optional<bool> data;
    // Waiting pieces go first: when both conditions hold the panel gets false, and the refresh
    // test is not even run.
    if (ActivityHelper::HaveTempNumByType(type) != 0)
        data = false;
    else if (model->IsNeedRefresh(false) && model->IsFirst)
        data = true;
    // The flag travels as a plain bool inside std::any, so the panel has to take it out as exactly
    // that type.
    if (data)
        ui->OpenQueuePanel(UIName::PushOffAnimPanel, UIConfig::UILayer::Panel, {}, std::any(*data), true,
                           PanelConfig::TownGroup);
}

void WireTownHud()
{
    // Starts from the installed table, so slots that are not assigned below keep what they already
    // had.
    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    town.settingRedPoint = [] { return SettingModel::Instance().GetRedPointState(); };
    town.trackLeagueClick = [] { FullLevel::FullLevelModel::Instance().Track("clickIcon", -1, -1, -1, -1); };
    town.dramaPreview = [] { return Hud::MenuPresenter::IsDramaPreviewModel; };
    town.clubFeatureOn = &ClubFeatureOn;
    town.teamOpen = [] { return TeamModel::Instance().Open(); };
    town.joinClub = [] { return TeamModel::Instance().JoinClub(); };
    town.teamLastRequestTime = [] { return TeamModel::Instance().GetLastRequestTime(); };
    town.selfTeamIcon = [] { return TeamModel::Instance().GetSelfTeamData().icon(); };
    town.openLevelStart = []
    { Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level); };
    // The wall clock, so a --clock run's countdowns read the same moment as its events.
    town.nowMs = [] { return WallClock::UnixMillisecondsNow(); };
    town.levelCount = [] { return LevelConfigModel::ConfigsCount(); };
    town.openUI = [](UIName name, UIConfig::UILayer layer, std::any data, bool animate)
    {
        // Without a panel manager the request is dropped, not kept for later.
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(name, layer, {}, std::move(data), animate);
    };
    Hud::TownHudHooks::Set(std::move(town));
    // The audit gets a function that returns the current table, not a copy, so slots filled after
    // this point are seen too.
    Platform::SeamAudit::RegisterTable([]() -> const Hud::TownHudHooks& { return Hud::TownHudHooks::Current(); });
}

void WireRewardWindow()
{
    // Starts from an empty table, unlike the town's: a slot filled earlier and not named here is
    // not carried over.
    RewardWindowSeams reward;
    reward.coin = [] { return int64_t{UserInfoModel::Instance().Coin}; };
    reward.energy = [] { return static_cast<int>(UserInfoModel::Instance().Energy); };
    reward.topLevel = [] { return static_cast<int>(UserInfoModel::Instance().TopLevel); };
    reward.difficulty = []
    {
        // With no level config the difficulty reads as 0, so the window cannot tell that case from
        // a level whose difficulty is 0.
        const LevelDetailPtr config = LevelConfigModel::GetCurrentGameConfig();
        return config ? static_cast<int>(config->difficulty) : 0;
    };
    reward.fullLevelState = [] { return static_cast<int>(FullLevel::FullLevelModel::Instance().CurrentState()); };
    reward.showTownMainUI = []
    {
        if (Hud::TownMainUIPresenter* town = TownScreen()) town->ShowTownMainUI();
    };
    CommonRewardPresenter::SetSeams(std::move(reward));
    Platform::SeamAudit::RegisterTable([]() -> const RewardWindowSeams& { return CommonRewardPresenter::Seams(); });
}

void WirePopChecks()
{
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    // Replaces one entry of the copied list; the other checks stay as they were.
    pop.checks[1] = &CheckPushOffAnim;
    pop.topLevel = [] { return std::optional<int>(UserInfoModel::Instance().TopLevel); };
    // Back in town from a level or a story, as the town screen's own task-panel check reads it.
    pop.backFromLevelOrDrama = []
    {
        // Example: isEnterGame true with isEnterGame1 false answers true; both true with
        // isEnterDrama false answers false.
        const UserInfoModel& user = UserInfoModel::Instance();
        return user.isEnterGame != user.isEnterGame1 || user.isEnterDrama;
    };
    pop.turnPlatePrepare =
        Platform::StandIn("PopCheckSeams.turnPlatePrepare", "the wheel keeps no opening level of its own", [] {});
    pop.advertRow2Count =
        Platform::StandIn("PopCheckSeams.advertRow2Count", "the shop group's advert check has no trigger",
                          []() -> std::optional<int> { return std::nullopt; });
    pop.advertRow2Show = Platform::StandIn("PopCheckSeams.advertRow2Show",
                                           "the shop group's advert check has no trigger", [] { return false; });
    CheckPanelPopMgr::SetSeams(std::move(pop));
    CheckPanelPopMgr::AddSeamsToCheck();
}

void WirePanelManager()
{
    UGUISeams seams = UGUIComponent::Seams();
    seams.isAssetReady = [](const std::string& path) { return UpdateManager::IsAssetReady(path); };
    seams.taskSprites = [] { return TaskModel::Instance().GetNeedLoadSpriteAssets(); };
    seams.matchPassSprites =
        Platform::StandIn("UGUISeams.matchPassSprites", "the pass's reward sprites load with their cells",
                          [] { return std::vector<std::string>{}; });
    // HasBase is tested before Base is used, so a question asked before that component exists gets
    // false.
    seams.isEditorResourceMode = []
    { return Framework::HasBase() != nullptr && Framework::Base().EditorResourceMode(); };
    UGUIComponent::SetSeams(std::move(seams));
    Platform::SeamAudit::RegisterTable([]() -> const UGUISeams& { return UGUIComponent::Seams(); });
}

void WireMenu(Platform::Engine& engine)
{
    Hud::MenuHooks hooks = Hud::MenuHooks::Current();
    // Play is the start menu's own: it fills the slot when it opens.
    hooks.pressPlay = Platform::StandIn("MenuHooks.pressPlay", "the start menu is not open", [] {});
    // This callback and the clipboard one in WireSettings hold the engine by reference, so the
    // engine must outlive both.
    hooks.developerMode = [&engine] { return engine.IsDeveloperMode(); };
    hooks.thirdPartyLogin =
        Platform::StandIn("MenuHooks.thirdPartyLogin", "the desktop has no third-party account", [] { return false; });
    hooks.thirdPartyPress =
        Platform::StandIn("MenuHooks.thirdPartyPress", "the desktop has no third-party account", [] {});
    // 1.0 reports the preload as complete from the first time it is asked.
    hooks.preloadProgress = Platform::StandIn("MenuHooks.preloadProgress",
                                              "the desktop reads its assets when they are used", [] { return 1.0f; });
    // The debug Match button: the test level through the level start panel.
    hooks.openTestLevel = []
    {
        // The game type and the test config are in place before the panel opens, so it does not
        // open on the previous game's type.
        Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::TestMatch;
        LevelConfigModel::InitTestConfig();
        Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level);
    };
    // A count of 5 draws from 0 to 4. A count of 0 or less gives 0 without drawing, because the
    // range would end below its start.
    hooks.randomTip = [](int count)
    { return count > 0 ? Platform::RunChance::Current().NextInRange("tips", 0, count - 1) : 0; };
    Hud::MenuHooks::Set(std::move(hooks));
    Platform::SeamAudit::RegisterTable([]() -> const Hud::MenuHooks& { return Hud::MenuHooks::Current(); });
}

void WireMail()
{
    MailModel::GrantSeams grant;
    // The pass-VIP buff lasts to the end of the open pass's whole cycle.
    grant.passSecondsLeft = []() -> std::optional<int64_t>
    {
        const int id = ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass);
        // No open pass answers nullopt, which stays distinct from a pass whose time has run out,
        // answered as 0.
        if (id == 0) return std::nullopt;
        // Milliseconds become whole seconds with the rest cut off: 90,500 ms left gives 90.
        const int64_t left = (ActivityHelper::GetEndTime(id, false) - WallClock::UnixMillisecondsNow()) / 1000;
        return left > 0 ? left : 0;
    };
    grant.onDoubleBuff = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(nullptr, RefreshDoubleStateEventArgs::Create());
    };
    grant.onPassVip = []
    {
        // The record is marked before the event goes out, so handlers that read it find the new
        // state. A missing pass or record skips the mark but not the event.
        if (MatchPassModel* pass = Pass())
            if (Communication::BattlePassRef* record = pass->GetServerBattleInfo()) record->Vip = true;
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(nullptr, RefreshMatchPassUnClaimedNumEventArgs::Create());
    };
    MailModel::SetGrantSeams(std::move(grant));
    Platform::SeamAudit::RegisterTable([]() -> const MailModel::GrantSeams& { return MailModel::CurrentGrantSeams(); });
}

void WireSettings(Platform::Engine& engine)
{
    SettingHeadPanelPresenter::SetClipboard([&engine](const std::string& text)
                                            { engine.Backend().SetClipboardText(text); });
    // The clipboard is a single callback with no table to read, so its slot is described by hand,
    // and whether it is filled is asked when the audit collects the slots.
    Platform::SeamAudit::Register(
        "SettingHeadPanel",
        [](std::vector<Platform::SeamSlot>& out) {
            out.push_back({"SettingHeadPanel", "clipboard", SettingHeadPanelPresenter::HasClipboard()});
        });
}
} // namespace

void WireHud(Platform::Engine& engine)
{
    WireTownHud();
    WireRewardWindow();
    WirePopChecks();
    WirePanelManager();
    WireMenu(engine);
    WireMail();
    WireSettings(engine);
}
} // namespace Orvik::App
