/*
 * Connects the login layer to the rest of the game by filling tables of callbacks, so that the
 * login reaches the engine, the models and the protocol through these entries. The command line is
 * first read into LoginOptions; WireLogin then installs a LoginServices table, and WireLoginHost
 * adds the entries that need the communication host to the table in force. Most entries look up
 * their singleton or component when called, so they see its state at that moment. Several hold the
 * engine or the host by reference, so both must outlive any call through the tables. UnwireLogin
 * takes the login's table and the account listener down again.
 */
#include "app/LoginComposition.h"

#include "app/CommunicationHost.h"
#include "app/CoreSeams.h"
#include "app/DriveComposition.h"
#include "app/ProcedureMenu.h"
#include "config/ErrorCodeDesc.h"
#include "config/abtest/ABTestMgr.h"
#include "config/constants/ConstantsEvents.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "gameserver/GameServer.h"
#include "gameserver/InProcessGameServer.h"
#include "level/minigame/MiniGameModel.h"
#include "localserver/LocalServerComponent.h"
#include "localserver/ServerModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/ProtocolLanguage.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/DailyModel.h"
#include "player/PlayerDataManager.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "player/login/LevelPatch.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"
#include "player/login/SDKLoginManager.h"
#include "player/login/SyncManager.h"
#include "player/sdk/SDKAccount.h"
#include "player/sdk/editor/SDKAccount.h"
#include "shop/ShopConstantsMgr.h"
#include "ui/core/UGUIComponent.h"

#include <charconv>
#include <filesystem>

namespace Orvik::App
{
namespace
{
// Hands the account facade's answers (already on the main thread) to the login's listener.
class SdkAnswers final : public Channels::Interface::ISDKAccountListener
{
public:
    void OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                 const std::string& timestamp, const std::string& message, const std::string& area) override
    {
        SDKLoginManager::Instance().OnLogin(success, userType, userID, sign, timestamp, message, area);
    }
    void OnLogout(bool success, const std::string& message) override
    {
        SDKLoginManager::Instance().OnLogout(success, message);
    }
    void OnGetUserSource(const std::string& userSource) override
    {
        SDKLoginManager::Instance().OnGetUserSource(userSource);
    }
    void OnGetProductDetail(bool success, const std::vector<Channels::Interface::ProductDetail>& details) override
    {
        // Product details go to the shop's constants, while the other three answers go to the
        // login manager.
        ShopConstantsMgr::Instance().OnGetProductDetail(success, details);
    }
};

// The facade is made on first use, once the engine runs.
SDKAccount& Sdk()
{
    // The facade keeps only a pointer to its listener, so the listener is a static that outlives
    // this call. The comparison makes repeated calls cheap and also attaches the listener again
    // after UnwireLogin has set it to null.
    static SdkAnswers answers;
    SDKAccount& sdk = SDKAccount::Instance();
    if (sdk.Listener() != &answers) sdk.SetListener(&answers);
    return sdk;
}
} // namespace

// The result says whether the word was recognised, not whether it was valid: a bad value also
// returns true, with error set, its option unchanged and i still on the option word. On success i
// ends on the last word used. With --fake-pay at index 3 and success at index 4, i enters as 3 and
// leaves as 4.
bool ParseLoginOption(const std::vector<std::string>& args, size_t& i, LoginOptions& options, std::string& error)
{
    const std::string& a = args[i];
    if (a == "--login")
    {
        options.report = true;
        return true;
    }
    if (a == "--fake-pay")
    {
#if !ORVIK_DEVTOOLS
        // Test payments grant paid goods for nothing: only a developer build takes them.
        error = "--fake-pay is a developer option: this build has no developer tools (ORVIK_DEVTOOLS off)";
        return true;
#endif
        // The bound is tested first, so args[i + 1] is not read when the option is the last word.
        // The value is kept as text once ParseFakePay accepts it.
        if (i + 1 >= args.size() || !Channels::Editor::SDKAccount::ParseFakePay(args[i + 1]))
        {
            error = "--fake-pay needs success, failed, cancelled or unknown";
            return true;
        }
        options.fakePay = args[++i];
        return true;
    }
    if (a == "--store")
    {
        // Only a store on this machine: the payment and its receipt never leave loopback.
        if (i + 1 >= args.size() || args[i + 1].rfind("http://127.0.0.1:", 0) != 0)
        {
            error = "--store needs the store's address, http://127.0.0.1:PORT/";
            return true;
        }
        options.store = args[++i];
        // The prefix test has already proved the string non-empty, so back() is defined here.
        if (options.store.back() != '/') options.store += '/';
        return true;
    }
    if (a == "--offline")
    {
        options.offline = true;
        return true;
    }
    if (a == "--server")
    {
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test. It is case-sensitive: a scheme in capitals is refused.
        if (i + 1 >= args.size() || (args[i + 1].rfind("http://", 0) != 0 && args[i + 1].rfind("https://", 0) != 0))
        {
            error = "--server needs an http:// or https:// URL";
            return true;
        }
        options.server = args[++i];
        // WireLogin appends "protocol?uid=" straight onto this value, so it must end in a slash.
        // One is added only when missing.
        if (options.server.back() != '/') options.server += '/';
        return true;
    }
    // An unknown word leaves i, options and error untouched, so the caller can offer it to another
    // parser.
    return false;
}

void WireLogin(Platform::Engine& engine, const LoginOptions& options)
{
    MenuOptions menu;
    menu.headless = engine.IsHeadless();
    menu.playByTap = BotBoard();
    // The login report needs both --login and a headless engine; with a window the option has no
    // effect on the menu.
    menu.reportLogin = options.report && engine.IsHeadless();
    // The number handed to quit is ignored; the engine only gets a request to stop.
    menu.quit = [&engine](int) { engine.RequestQuit(); };
    ProcedureMenu::Options = menu;

    // This is a copy of the current table, so entries not assigned below keep their present value,
    // and nothing changes for the login until Install at the end.
    LoginServices services = LoginServices::Current();
    services.offline = options.offline;
    // The game's own entry after login; the developer roads replace it.
    services.enterGame = &ProcedureMenu::EnterGameScene;
    // The platform is asked on every call, so a later change of the environment is seen. Any value
    // except 3 counts as mobile.
    services.isMobilePlatform = [] { return RemoteConfigEnvironment::Current().AppPlatform() != 3; };
    services.showPopup = [](const std::string& titleKey, const std::string& contentKey)
    {
        // Without a localization component the key itself is shown, so the message box still opens
        // with some text.
        const auto localize = [](const std::string& key)
        { return Framework::HasLocalization() ? Framework::Localization().GetString(key) : key; };
        CoreScreens::OpenMessageBox(localize(titleKey), localize(contentKey), std::string(), nullptr);
    };
    services.player.isMiniGameAbTestOpen = [] { return MiniGameModel::Instance().GetAbTestIsOpen(); };
    services.isDeveloperMode = [&engine] { return engine.IsDeveloperMode(); };
    services.deviceUniqueIdentifier = [&engine] { return engine.Device().uniqueIdentifier; };
    // The constants' running init is cancelled before the offline one starts, and the shop's
    // catalogue is cleared before its own offline init, so keep the order within each pair.
    services.config.constantsOfflineInit = []
    {
        ConstantsMgr::Instance().CancelInit();
        ConstantsMgr::Instance().OfflineInit();
        ShopConstantsMgr::Instance().Clear();
        ShopConstantsMgr::Instance().OfflineInit();
    };
    services.config.isInReview = [] { return ConstantsMgr::Instance().IsInReview(); };
    services.config.abTestOfflineInit = [](std::function<void()> finish)
    {
        ABTestMgr::Instance().AbVersionCancelInit();
        ABTestMgr::Instance().AbVersionOfflineInit(finish);
    };
    services.config.abTestApply = []
    {
        ABTestMgr::Instance().Clean();
        ABTestMgr::Instance().InitConstants();
    };
    services.config.valueControlInit = []
    {
        ServerValueControl::Instance().Clean();
        ServerValueControl::Instance().Init();
    };
    services.config.valueControlForce = []
    {
        // Told directly: no other listener hears of events that did not happen.
        auto e = ConstantsFinishEventArgs::Create();
        // One event object serves both handlers, which run inside this call with no sender.
        ServerValueControl::Instance().OnConstantsFinish(nullptr, *e);
        ServerValueControl::Instance().OnUserInitFinish(nullptr, *e);
    };
    services.config.levelConfigInit = [] { LevelConfigModel::Init(); };
    services.config.clearConfig = []
    {
        ConstantsMgr::Instance().Clear();
        LevelConfigModel::Clear();
    };
    services.player.clearMemoryData = []
    {
        // The registry has cleared and initialised the models; the pop-up queue goes too.
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->ClearQueuePanel();
    };
    // The player models take their parts of the answer from one event, at once.
    ServerValueControl::SetUserInitFinishEventId(UserInitFinishEventArgs::EventId);
    services.player.publishPlayerInfo = [](const Communication::InitResponseBean& answer)
    {
        // When there is no event component, nothing is published and the caller is not told.
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(nullptr, MsgGetPlayerInfoEventArgs::Create(answer));
    };
    services.player.publishUserInitFinished = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, UserInitFinishEventArgs::Create());
    };
    // The player id is set first; the daily cache and the label are handled only after it. Keep
    // this order when adding steps that depend on the player.
    services.player.initWithPlayerId = [](int64_t playerId)
    {
        PlayerDataManager::Init(playerId);
        DailyModel::Instance().ReadCache();
        UserLabelModel::Instance().SetSdkLabel();
    };
    // The local offline server: the state of the registered player, the copy of an online
    // answer, and the offline "init".
    services.localServer.initialPlayer = [](int64_t playerId)
    {
        if (LocalServerComponent* local = Framework::HasLocalServer()) local->OpenPlayer(playerId);
    };
    services.localServer.refreshServerModel = [](const Communication::InitResponseBean& answer)
    {
        if (LocalServerComponent* local = Framework::HasLocalServer()) local->RefreshFromServer(answer);
    };
    services.localServer.offlineInit = [](const Communication::InitRequestBean& request,
                                          std::function<void(const Communication::InitResponseBean&)> success,
                                          std::function<void(int)> failed)
    {
        // Exactly one branch takes the request, so the callbacks may be moved in the second.
        // Without a local server component the request goes through the ordinary protocol, with
        // the same success and failure callbacks.
        if (LocalServerComponent* local = Framework::HasLocalServer())
            local->OfflineInit(request, success, failed);
        else
            Communication::ProtocolFacade::Init(request, std::move(success), std::move(failed));
    };
    services.player.setNeedCG = [](bool value) { UserInfoModel::Instance().isNeedCG = value; };
    services.player.levelTestGroup = [] { return UserInfoModel::Instance().levelTestGroup; };
    services.player.setLevelTestGroup = [](const std::string& group)
    { UserInfoModel::Instance().levelTestGroup = group; };
    // The account entries all go through Sdk() when called, not while wiring, so the facade is not
    // created early and its listener is attached before the request is made.
    services.sdk.autoLogin = [] { Sdk().AutoLogin(); };
    services.sdk.thirdPartyLogin = [](const std::string& type) { Sdk().ThirdPartyLogin(type); };
    services.sdk.logout = [] { Sdk().Logout(); };
    services.sdk.bindUserID = [](const std::string& distinctId, const std::string& playerId)
    { Sdk().BindUserID(distinctId, playerId); };
    // The local table is moved from here on; later changes must go through
    // LoginServices::Current(), as WireLoginHost does.
    LoginServices::Install(std::move(services));

    // The remote configuration reads the player and the protocol from here.
    RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    env.uid = [] { return LoginModel::Instance().uid; };
    env.area = [] { return LoginModel::Instance().area; };
    env.deviceUniqueIdentifier = [&engine] { return engine.Device().uniqueIdentifier; };
    // An empty server leaves both address functions as they were. Otherwise each lambda owns a
    // copy of the URL, so options need not outlive this call.
    if (!options.server.empty())
    {
        env.serverUrl = [url = options.server] { return url; };
        env.protocolUrl = [url = options.server] { return url + "protocol?uid="; };
    }
}

namespace
{
// The player whose stored file ("Account/<player id>/ServerModel.json") was written last, with
// the account the device's own game server keeps for it when that server answers in-process.
StoredLogin StoredLoginOf(CommunicationHost& host, const std::filesystem::path& data)
{
    // Works in two stages: the newest stored player is picked from the folders, then the account
    // is looked up by that id. A playerId of 0 means nothing was found; uid and sk are filled only
    // when the lookup succeeds.
    StoredLogin login;
    std::filesystem::file_time_type newest{};
    std::error_code ec;
    // With the error code passed in, a missing Account folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(data / "Account", ec))
    {
        const std::string name = entry.path().filename().string();
        int64_t id = 0;
        // The whole folder name must be a positive number. "12" passes; "12a" stops early at the
        // letter, "abc" fails to parse, "0" and "-5" fail the range test, and a number too large
        // for 64 bits reports an error.
        const auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
        if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size() || id <= 0) continue;
        const auto written =
            std::filesystem::last_write_time(entry.path() / LocalServer::ServerModel::ServerModelName, ec);
        // A folder without the stored file sets ec and is skipped. The first valid folder is taken
        // whatever its time, because a default file time need not lie before real ones. After that
        // only a strictly newer file wins: times 10, 30, 20 keep the second, and a tie keeps the
        // one met first.
        if (ec || (login.playerId != 0 && written <= newest)) continue;
        login.playerId = id;
        newest = written;
    }
    GameServer::InProcessGameServer* local = host.InProcessServer();
    GameServer::GameServer* server = local != nullptr && login.playerId != 0 ? local->Server() : nullptr;
    if (server == nullptr) return login;
    const GameServer::Found<GameServer::Account> account = server->Store().FindAccountByPlayerId(login.playerId);
    // Without a matching account the player id is still returned, with uid and sk unset.
    if (!account) return login;
    login.uid = account->uid;
    login.sk = account->sk;
    return login;
}
} // namespace

// Unlike WireLogin, this changes the services through a reference to the table in force, so each
// assignment counts at once and no Install follows.
void WireLoginHost(Platform::Engine& engine, CommunicationHost& host, const LoginOptions& options)
{
    LoginModel::SetCacheFolder(engine.GetFolders().persistentData);
    LevelPatchModel::SetCacheFolder(engine.GetFolders().persistentData);
    if (!options.server.empty()) host.SetServerOverride(options.server);
    CommunicationHooks hooks;
    hooks.isOnlineMode = [] { return LoginModel::Instance().isOnlineMode; };
    hooks.playerId = [] { return LoginModel::Instance().playerId; };
    // The failure callback given to SyncStart takes no code, while the hook's takes one, so a
    // failed start is reported as 0. ProtocolSync below passes its own code through.
    hooks.syncStart = [](std::function<void()> ready, std::function<void(int)> fail)
    { SyncManager::Instance().SyncStart(std::move(ready), [fail] { fail(0); }); };
    hooks.protocolSync = [](std::function<void()> ok, std::function<void(int)> fail)
    { SyncManager::Instance().ProtocolSync(std::move(ok), std::move(fail)); };
    // Every request head carries the code of the language the player reads.
    hooks.language = []
    {
        // Without a localization component the language code is an empty string.
        const Platform::LocalizationComponent* localization = Framework::HasLocalization();
        return localization ? ProtocolLanguageCode(localization->GetLanguage()) : std::string();
    };
    hooks.showError = [](int code) { ErrorCodeDesc::Instance().ToString(code); };
    hooks.track = [](const std::string& eventName, const std::string& key, const std::string& value)
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties[key] = value;
        Analytics::Track(eventName, properties);
    };
    host.SetHooks(std::move(hooks));
    LoginServices& services = LoginServices::Current();
    // The downloads run as routines on the host's object, which lives as long as the game.
    services.config.constantsInit = [&host]
    {
        ConstantsMgr::Instance().Clean();
        ConstantsMgr::Instance().Init(host);
        // Every login downloads its own catalogue (a second account must not keep the first's).
        ShopConstantsMgr::Instance().Clear();
        // The shop hands its routine steps to this callback, which starts them on the host, so the
        // host must outlive the download.
        ShopConstantsMgr::Instance().Init([&host](Platform::RoutineStep step) { host.StartRoutine(std::move(step)); });
    };
    services.config.abTestInit = [&host] { ABTestMgr::Instance().AbVersionInit(host); };
    // The folder path is copied and the host is held by reference. The scan runs on each call, so
    // it finds files written after wiring.
    services.localServer.storedLogin = [&host, data = engine.GetFolders().persistentData]
    { return StoredLoginOf(host, data); };
}

void UnwireLogin()
{
    // HasInstance is asked first so that shutting down does not create the facade merely to clear
    // its listener.
    if (SDKAccount::HasInstance()) SDKAccount::Instance().SetListener(nullptr);
    // Drops the callbacks that hold the engine and the host by reference.
    LoginServices::Reset();
    ProcedureMenu::Options = MenuOptions{};
}
} // namespace Orvik::App
