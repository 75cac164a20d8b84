/*
 * Connects the core layers, which know each other just through tables of callbacks, to the game's
 * models and components. WireCoreSeams fills the tables that need no framework component at wiring
 * time, and WireCoreComponentSeams adds the error panels and the login check later. Several fill
 * functions copy the current table, change their own slots and install the copy, so that slots
 * filled elsewhere are carried over; others write straight into a shared table. The callbacks run
 * much later and fetch components and models at that moment, with a neutral value such as 0 or an
 * empty text where a component is checked and absent.
 */
#include "app/CoreSeams.h"

#include "config/ErrorCodeDesc.h"
#include "config/abtest/AbTestData.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/constants/ServerValueControl.h"
#include "config/datatable/DataTableUtility.h"
#include "frame/analytics/Analytics.h"
#include "frame/app/AppRoot.h"
#include "frame/core/Framework.h"
#include "frame/core/ModuleComponent.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/procedure/StartupHooks.h"
#include "frame/procedure/StartupProcedures.h"
#include "frame/time/TimeUtils.h"
#include "frame/time/WallClock.h"
#include "hud/setting/SettingModel.h"
#include "level/minigame/MiniGameModel.h"
#include "level/panels/start/CrabModel.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerModel.h"
#include "match/model/BoardContext.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/procedure/LevelProcedures.h"
#include "net/protocol/CommunicationComponent.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/login/LogoutEventArgs.h"
#include "player/login/SyncManager.h"
#include "quest/tasks/TaskMgr.h"
#include "shop/ads/OrvikAdsManager.h"
#include "team/ui/EnergyBagModel.h"
#include "town/map/BigMapRoot.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"
#include "ui/form/UGuiForm.h"
#include "ui/layout/TypeScale.h"

#include <charconv>
#include <memory>

namespace Orvik::App
{
namespace
{
constexpr Platform::LogColor kMagenta{255, 0, 255, 255};

// Null until the panel manager exists, so callers test the result each time and do not keep it.
UGUIComponent* Ui()
{
    return Framework::HasUGUI();
}

// Without localization the key itself is returned, so the caller still has a text to show.
std::string Localize(const std::string& key)
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    return localization ? localization->GetString(key) : key;
}

// Accepts a text only if the whole of it is a number that fits 32 bits, and gives 0 otherwise.
// "120" gives 120, while "12a", an empty text, a leading space and a number too large all give 0.
int32_t ParsedHistoryId(const std::optional<std::string>& text)
{
    int32_t value = 0;
    if (!text) return 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end pointer is compared because from_chars stops without an error at the first character
    // that is not a digit: for "12a" it reports success with 12.
    return ec == std::errc() && end == text->data() + text->size() ? value : 0;
}

// Writes into the shared table through a reference, so each slot takes effect at once and there is
// no install step at the end.
void FillPlayerSeams(const std::string& gameVersion)
{
    PlayerSeams& seams = GetPlayerSeams();
    // Assigning replaces a hook set before; just the last one installed is kept.
    seams.installAdCountHook = [](std::function<void(int32_t, bool)> hook)
    { OrvikSDK::Runtime::Ad::OrvikAdsManager::AddCount = std::move(hook); };
    seams.isOnlineMode = [] { return LoginModel::Instance().isOnlineMode; };
    seams.loginIp = [] { return LoginModel::Instance().Ip(); };
    seams.environment = [] { return RemoteConfigEnvironment::Current().EnvironmentName(); };
    seams.gameServerId = []
    {
        const CommunicationComponent* communication = Framework::HasCommunication();
        // Server id 0, as the text "0", stands for no communication component.
        return std::to_string(communication ? communication->ServerID() : 0);
    };
    seams.languageName = []
    {
        const Platform::LocalizationComponent* localization = Framework::HasLocalization();
        return localization ? std::string(localization->LanguageName()) : std::string("English");
    };
    seams.setCrashReportUserId = Platform::StandIn("PlayerSeams.setCrashReportUserId",
                                                   "no crash reporter on this desktop", [](const std::string&) {});
    seams.setDebugLogLevel = [] { Platform::Log::SetLevel(Platform::LogLevel::Debug); };
    seams.syncStart = [](std::function<void()> success, std::function<void()> failed)
    { SyncManager::Instance().SyncStart(std::move(success), std::move(failed)); };
    seams.openPanel = [](int32_t uiName, std::vector<std::string> texts)
    {
        UGUIComponent* ui = Ui();
        if (ui == nullptr) return;
        // With no texts the panel gets an empty std::any, not an empty list; otherwise the any
        // holds a std::vector of strings, and the panel must ask for exactly that type.
        ui->OpenUI(static_cast<UIName>(uiName), UIConfig::UILayer::Panel, {},
                   texts.empty() ? std::any() : std::any(std::move(texts)), true);
    };
    seams.serverModelPlayerId = []
    {
        const auto& base = LocalServer::ServerModel::Instance().ServerBaseInfoValue;
        // The local server's record is preferred; the client's own id is the fallback while that
        // record does not exist.
        return base ? base->PlayerId : UserInfoModel::Instance().PlayerId;
    };
    seams.serverOrderComplete = [](int32_t shopId)
    {
        if (LocalServerComponent* server = Framework::HasLocalServer())
            LocalServer::ServerModel::Instance().OrderComplete(shopId, server->World(),
                                                               WallClock::UnixMillisecondsNow());
    };
    seams.serverSetVideoCount = [](int32_t count)
    {
        // The reference matters: the record is created inside the model on first use and then
        // changed in place. Nothing is saved here; that is left to the serverSave slot.
        auto& action = LocalServer::ServerModel::Instance().ServerUserActionInfo;
        if (!action) action.emplace();
        action->VideoCount = count;
    };
    seams.serverSetPaySum = [](double paySum)
    {
        auto& action = LocalServer::ServerModel::Instance().ServerUserActionInfo;
        if (!action) action.emplace();
        action->PaySum = paySum;
    };
    seams.serverSave = [] { LocalServer::ServerModel::Instance().Save(false); };
    // Turns the seconds left into an end time in Unix milliseconds; an empty result means no local
    // server or no running time to report.
    seams.battlePassEndMs = []() -> std::optional<int64_t>
    {
        LocalServerComponent* server = Framework::HasLocalServer();
        if (server == nullptr) return std::nullopt;
        const int64_t now = WallClock::UnixMillisecondsNow();
        const std::optional<int64_t> left = server->World().BattlePassSecondsLeft(now);
        if (!left) return std::nullopt;
        // Uses the same now that the remaining time was computed with, so the two clock readings
        // cannot drift apart. With now at 1,000,000 and 90 seconds left the end is 1,090,000.
        return now + *left * 1000;
    };
    seams.currentLevelId = []
    {
        // No current level gives id 0, and the history id below does the same, also for a history
        // text that is not a number.
        const auto definition = LevelConfigModel::CurrentDefinition();
        return definition ? definition->LevelId : 0;
    };
    seams.currentLevelHistoryId = []
    {
        const auto definition = LevelConfigModel::CurrentDefinition();
        return definition ? ParsedHistoryId(definition->HistoryId) : 0;
    };
    seams.currentLevelDifficulty = [] { return LevelConfigModel::GetDifficultyByGameType(); };
    seams.initWinStreak = [] { Level::CrabModel::Instance().Init(); };
    // A row without a head (bots, fresh players) shows the frame alone.
    seams.headIconPath = [](const std::string& head)
    { return head.empty() ? std::string() : SettingModel::Instance().GetHeadIconName(head); };
    seams.appVersion = gameVersion;
}

// Slots guarded by a test keep a value set earlier, the device identifier among them; the others
// are overwritten on every call. Anything that is to win over these defaults must therefore be set
// in a guarded slot before this runs.
void FillRemoteConfigEnvironment(const std::string& version)
{
    RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    // --server fills the two addresses first; otherwise the build information's.
    if (!env.serverUrl) env.serverUrl = [] { return RemoteConfigEnvironment::BuildServerUrl(); };
    if (!env.protocolUrl) env.protocolUrl = [] { return RemoteConfigEnvironment::Current().ServerUrl(); };
    // The protocol version of this build, as the game-server channel sends it in every head.
    env.protocolVersionNum = [version]
    {
        // A live channel is asked first, so this number matches the one it sends. Before it exists
        // the number is worked out from the version, which the lambda holds as its own copy.
        if (CommunicationComponent* communication = Framework::HasCommunication())
            return communication->GetProtocolVersionNum();
        return CommunicationComponent::ProtocolVersionOf(version);
    };
    env.appPlatform = &RemoteConfigEnvironment::DeviceAppPlatform;
    env.isIOS = &RemoteConfigEnvironment::DeviceIsIOS;
    if (!env.deviceUniqueIdentifier) env.deviceUniqueIdentifier = &RemoteConfigEnvironment::DeviceIdentifier;
    env.environmentName = &RemoteConfigEnvironment::AppConfigEnvironment;
}

void FillErrorPanels()
{
    // Starts from the panels already set, so an entry not named below keeps its value when the
    // table is put back.
    ErrorCodeDescPanels panels = ErrorCodeDesc::Instance().Panels();
    panels.openMessageBox = &CoreScreens::OpenMessageBox;
    panels.openSyncErrorBox = [](const std::string& title, const std::string& content, const std::string& yes,
                                 const std::string& no, std::function<void()> onNo)
    { CoreScreens::OpenYesNoBox(title, content, yes, no, std::move(onNo)); };
    panels.isCommonTipsOpen = &CoreScreens::IsTipOpen;
    panels.closeCommonTips = &CoreScreens::CloseTip;
    panels.openCommonTips = [](const std::string& key, const std::optional<TipInfo>& info)
    {
        // Unpacks the record into a plain pair for OpenTip: tipKey "k" with tipValue 3 becomes
        // {"k", 3}. Without a record the tip is opened with the key alone.
        CoreScreens::OpenTip(key, info ? std::optional<std::pair<std::string, int>>({info->tipKey, info->tipValue})
                                       : std::nullopt);
    };
    panels.fireLogout = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(&ErrorCodeDesc::Instance(), LogoutEventArgs::Create());
    };
    ErrorCodeDesc::Instance().SetPanels(std::move(panels));
}

void FillStartupHooks()
{
    // Copies the current table so that hooks installed earlier are passed on. WireStartupHooks
    // builds its table from scratch and does not carry over the slots set here, so the order of
    // the two matters: this one belongs after it.
    StartupHooks hooks = StartupHooks::Current();
    hooks.serverId = []
    {
        const CommunicationComponent* communication = Framework::HasCommunication();
        return communication ? communication->ServerID() : 0;
    };
    hooks.systemLanguageCode = &ProcedureLaunch::DeviceLanguageCode;
    hooks.startLevelHelper = Platform::StandIn(
        "StartupHooks.startLevelHelper",
        "the level helper starts with the level flow (start panel or level road), not at preload", [] {});
    hooks.setMainFont = [](const std::string& fontAsset) { UGuiForm::SetMainFont(fontAsset); };
    StartupHooks::Install(std::move(hooks));
}

// Watches the panel manager's "opened" notices until the returned stop runs.
struct PanelWatch
{
    // May be empty, in which case notices are ignored.
    std::function<void(const std::string&)> onOpened;
    void OnOpened(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        // The cast is valid because this handler is subscribed for OpenUISuccessEventArgs::EventId
        // alone; subscribing it to another event would make it read the wrong type.
        const UIName name = static_cast<const OpenUISuccessEventArgs&>(e).uiName;
        if (onOpened) onOpened(UguiIHelp::GetUIEnumToString(name));
    }
};

void FillModuleHooks()
{
    ModuleHooks hooks = ModuleHooks::Current();
    hooks.watchOpenedPanels = [](std::function<void(const std::string&)> onOpened) -> std::function<void()>
    {
        Platform::EventComponent* events = Framework::HasEvent();
        // Returns a stop that does nothing, so the caller can run it without a test. Such a watch
        // does not begin later, when the event component appears.
        if (events == nullptr) return [] {};
        // The event component is given a raw pointer, and the returned closure is what keeps the
        // watch alive. The caller must therefore hold on to the closure until it has run it.
        auto watch = std::make_shared<PanelWatch>();
        watch->onOpened = std::move(onOpened);
        events->Subscribe(OpenUISuccessEventArgs::EventId, watch.get(), &PanelWatch::OnOpened);
        // Stopped at quit too, once the event pool has dropped every handler.
        return [watch]
        {
            // The component is fetched again, as it may be gone by now. Check comes before
            // Unsubscribe so that a handler that is no longer registered, as after a second stop,
            // is not removed twice.
            if (Platform::EventComponent* current = Framework::HasEvent())
                if (current->Check(OpenUISuccessEventArgs::EventId, watch.get(), &PanelWatch::OnOpened))
                    current->Unsubscribe(OpenUISuccessEventArgs::EventId, watch.get(), &PanelWatch::OnOpened);
        };
    };
    hooks.registerConsoleCommand =
        Platform::StandIn("ModuleHooks.registerConsoleCommand", "the desktop's log console takes no typed commands",
                          [](const std::string&, std::function<void()>) {});
    hooks.logAbTests = []
    {
        if (!ServerValueControl::HasInstance()) return;
        // All groups are collected into one text and logged as a single entry, one line for each
        // group; a constant without a value ends in an empty field.
        std::string text;
        for (const auto& [name, data] : ServerValueControl::Instance().GetServerControlData())
        {
            const ConstantsHelp::ConstantData& c = data.ConstantData;
            text += fmt::format("A/B group {0}: {1}  {2}   {3}   {4}\n", data.AbTestName(), c.Key(), c.Type(), c.id,
                                c.value.value_or(""));
        }
        // The text is passed as an argument and not as the format, so braces inside a configured
        // value are printed as they are.
        Platform::Log::Info(kMagenta, "{0}", text);
    };
    hooks.logUserLabels = []
    {
        const auto labels = UserLabelModel::Instance().GetLabelCache();
        // No return is needed after this message, since the loop below has nothing to visit.
        if (labels.empty()) Platform::Log::Info(kMagenta, "The player's segment data is empty");
        for (const auto& [source, label] : labels)
            Platform::Log::Info(kMagenta, "Segment source {0}: {1}", source, label);
    };
    ModuleHooks::Install(std::move(hooks));
}

void FillSceneLoadingHooks()
{
    SceneLoadingHooks hooks = SceneLoadingHooks::Current();
    // The mask on the guide layer takes every tap while a curtain is up.
    hooks.openMask = []
    {
        if (UGUIComponent* ui = Ui()) ui->OpenUI(UIName::SceneLoadingMask, UIConfig::UILayer::Guide, {}, {}, true);
    };
    hooks.closeMask = []
    {
        // Closing is asked for just when the mask is open, so a closeMask without a matching
        // openMask does nothing.
        if (UGUIComponent* ui = Ui(); ui != nullptr && ui->IsOpenView(UIName::SceneLoadingMask))
            ui->CloseUI(UIName::SceneLoadingMask);
    };
    hooks.touchDisable = [] { Match::BoardContext::TouchDisable(); };
    hooks.touchEnable = [] { Match::BoardContext::TouchEnable(); };
    // The difficulty of the level being left, or of the league level when one is played.
    hooks.townCurtainDifficulty = []
    {
        // A league level in play takes precedence over the running procedure. HasInstance is asked
        // first, so Instance() is not called while the model does not exist.
        if (FullLevel::FullLevelModel::HasInstance() &&
            FullLevel::FullLevelModel::Instance().OpenStartLevelState == FullLevel::FullLevelModel::LevelType::Gaming)
            return static_cast<int>(LevelConfigModel::GetDifficultyByGameType());
        const Platform::ProcedureComponent* procedures = Framework::HasProcedure();
        // The cast gives null when there is no current procedure or when it is not the game one,
        // and both then lead to difficulty 0.
        const auto* game =
            procedures ? dynamic_cast<const Match::ProcedureGame*>(procedures->CurrentProcedure()) : nullptr;
        return game ? game->GetLevelDifficulty() : 0;
    };
    hooks.preloadQueuedPanels = []
    {
        UGUIComponent* ui = Ui();
        if (ui == nullptr || ui->QueuePanelCount() == 0) return;
        const std::vector<PanelInfo>* waiting = ui->QueueOf(1);
        if (waiting == nullptr) return;
        // Loads the assets of the first two waiting panels at most, without opening them: of five
        // waiting, entries 0 and 1 are loaded, and of one, just entry 0. The size is tested first,
        // so a short queue is not read past its end.
        for (size_t i = 0; i < waiting->size() && i < 2; ++i)
            ui->LoadAssetsBeforeOpen((*waiting)[i].ComponentName);
    };
    hooks.townPreloadPaths = [] { return Town::BigMapRoot::Instance().GetPreLoadPath(); };
    hooks.localize = &Localize;
    hooks.titleType = []
    {
        const TypeStep* title = TypeScale::Named("title");
        // The face is copied into a string of its own. If the scale has no step of that name, a
        // default-constructed type is returned.
        return title ? SceneLoadingTitleType{title->size, std::string(title->face)} : SceneLoadingTitleType{};
    };
    SceneLoadingHooks::Install(std::move(hooks));
}

// The client's models that take their parts of an online answer copied into the device state.
void FillServerRefresh()
{
    // Assigns through the returned reference, so this replaces a listener set before.
    ServerRefreshListener() = [](const Communication::InitResponseBean& init)
    {
        // Keeps a missing list apart from an empty one: no LifeBagNames leaves this empty, while a
        // list without entries gives an empty vector.
        std::optional<std::vector<std::string>> names;
        if (init.LifeBagNames)
        {
            names.emplace();
            // A null name becomes an empty string rather than being skipped, so positions are
            // kept: "a", null, "b" stays three entries long.
            for (const std::optional<std::string>& name : *init.LifeBagNames)
                names->push_back(name.value_or(std::string()));
        }
        EnergyBag::EnergyBagModel::Instance().InitData(names, init.LifeBagReqTime);
        UserLabelModel::Instance().Init(init.UserAction, init.Label);
        // Null activities are dropped here, unlike the names above, so three entries with one null
        // give two. SetInitData is called even when the answer has no activities, and then gets an
        // empty list.
        std::vector<Communication::ActivityInfoRef> activities;
        if (init.ActivityInfo)
            for (const auto& info : *init.ActivityInfo)
                if (info) activities.push_back(*info);
        ActivityMgr::Instance().SetInitData(std::move(activities));
    };
}
} // namespace

// Apart from WireCoreSeams because it works on the tables that are completed later; calling it
// fills the panels before the login services join the check.
void WireCoreComponentSeams()
{
    FillErrorPanels();
    LoginServices::AddToSeamCheck();
}

void FillAnalyticsEnvironment(AnalyticsEnvironment& environment)
{
    // Id 0 is reported until the user model exists; asking HasInstance first avoids reaching for
    // the model too early.
    environment.playerId = [] { return UserInfoModel::HasInstance() ? UserInfoModel::Instance().PlayerId : 0; };
    // Builds a fresh object at each call, so the energy, coins, level and time are those of that
    // moment. Texts that are not set are sent as empty strings.
    environment.dynamicSuperProperties = []
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_common_level"] = FullLevel::FullLevelModel::Instance().GetLevelByTrack();
        properties["g_common_taskIdList"] = TaskMgr::GCommonTaskIdList.value_or("");
        properties["g_common_taskPro"] = TaskMgr::GCommonTaskPro.value_or("");
        const UserInfoModel& user = UserInfoModel::Instance();
        properties["g_current_energy"] = user.Energy;
        properties["g_common_coin"] = user.Coin;
        properties["g_common_star"] = user.TaskCoin;
        properties["g_event_upload_time"] = TimeUtils::FormatDateTimeDash(WallClock::Now());
        // The key is added just when the activities are initialized and the pass has a record,
        // with 1 for Vip and 0 otherwise. Without a record it is left out, so a missing key
        // differs from 0.
        if (ActivityMgr::HasInstance() && ActivityMgr::Instance().IsInit)
            if (auto* pass = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass))
                if (const auto* record = pass->GetServerBattleInfo()) properties["g_pass_state"] = record->Vip ? 1 : 0;
        return properties;
    };
}

// Call this before the engine runs. The random provider keeps a reference to the engine, which
// must outlive it, while the version text is copied into the tables.
void WireCoreSeams(Platform::Engine& engine, const std::string& gameVersion)
{
    FillPlayerSeams(gameVersion);
    FillRemoteConfigEnvironment(gameVersion);
    FillStartupHooks();
    FillModuleHooks();
    FillSceneLoadingHooks();
    FillServerRefresh();
    DataTableUtility::SetTopLevelProvider([] { return UserInfoModel::Instance().TopLevel; });
    // The limit itself is never drawn: 5 asks for Range(0, 5). A limit of 0 or less returns 0
    // without touching the generator, so an empty choice does not pass it an empty range.
    DataTableUtility::SetRandomProvider([&engine](int maxExclusive)
                                        { return maxExclusive > 0 ? engine.Random().Range(0, maxExclusive) : 0; });
}
} // namespace Orvik::App
