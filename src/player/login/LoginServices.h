#pragma once
// What the login needs of its neighbours, as hooks the composition fills: the player models,
// the local offline server, the publisher account SDK and the configuration managers.
// The composition root fills every hook (the start-up seam check names one left empty); the
// answer written beside a hook is what the login does when a test leaves it empty, and none
// reports a step as done that did not happen. Installed once, read on the main thread only.

#include "net/protocol/records/LoginBeans.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvik
{
// The player models (answer fan-out, per-account files).
struct LoginPlayerHooks
{
    // Publishes the player-info event built from the answer at once; may throw (a model that
    // cannot take its part). Default: nothing to fan out to.
    std::function<void(const Communication::InitResponseBean&)> publishPlayerInfo;
    // Publishes the user-initialised event, queued. Default: tells the remote value switches
    // directly (they wait for it).
    std::function<void()> publishUserInitFinished;
    // Per-account state of a registered player id (player files, daily cache, SDK label).
    std::function<void(int64_t playerId)> initWithPlayerId;
    std::function<void(bool)> setNeedCG;         // the opening comic is due
    std::function<std::string()> levelTestGroup; // the user model's level test group
    std::function<void(const std::string&)> setLevelTestGroup;
    std::function<void()> clearMemoryData; // models cleared and initialised again
    std::function<bool()> isMiniGameAbTestOpen;
};

// The local offline server. Default offline init: the "init" request goes out as an offline
// request, which fails with code 0 while no local server answers it.
struct LoginLocalServerHooks
{
    std::function<void(int64_t playerId)> initialPlayer; // loads the local state of the player
    std::function<void(const Communication::InitResponseBean&)> refreshServerModel;
    std::function<void(const Communication::InitRequestBean&,
                       std::function<void(const Communication::InitResponseBean&)> success,
                       std::function<void(int code)> failed)>
        offlineInit;
};

// The publisher account SDK (answers come back through SDKLoginManager). Default: no SDK on
// this build, so a login request fails and a logout succeeds, each on a later frame.
struct LoginSdkHooks
{
    std::function<void()> autoLogin;
    std::function<void(const std::string& loginType)> thirdPartyLogin;
    std::function<void()> logout;
    std::function<void(const std::string& distinctId, const std::string& playerId)> bindUserID;
};

// The configuration steps of the graph. Defaults: the managers of config/.
struct LoginConfigHooks
{
    std::function<void()> constantsInit;        // clean, then the server download
    std::function<void()> constantsOfflineInit; // cancel the download, then shipped and cached values
    std::function<bool()> isInReview;
    std::function<void()> abTestInit;
    std::function<void(std::function<void()> finish)> abTestOfflineInit; // cancels the request first
    std::function<void()> abTestApply;                                   // clean, then apply to the constants
    std::function<void()> valueControlInit;
    std::function<void()> valueControlForce; // evaluate now with whatever has arrived
    std::function<void()> activityInit;      // the live-event registry
    std::function<void()> levelConfigInit;   // publishes the level-config-ready event
    std::function<void()> clearConfig;       // constants, level definitions, guides, live events
};

struct LoginServices
{
    LoginPlayerHooks player;
    LoginLocalServerHooks localServer;
    LoginSdkHooks sdk;
    LoginConfigHooks config;
    // Facts of the running build. Defaults: the remote-configuration environment.
    std::function<bool()> isMobilePlatform; // Android or iPhone: the SDK graphs and chains
    std::function<std::string()> deviceUniqueIdentifier;
    std::function<bool()> isDeveloperMode;
    // --offline: nothing goes to the game server (registration fails, server login and the
    // configuration steps take their offline sources at once, no level-patch check).
    bool offline = false;
    // The scene the menu asks for after login (town or comic); default: a queued scene change.
    std::function<void(bool needComic)> enterGame;
    // The common message box with a title and a content key; default: logged.
    std::function<void(const std::string& titleKey, const std::string& contentKey)> showPopup;

    static LoginServices& Current();
    static void Install(LoginServices services);
    // Puts every hook on the start-up seam check; the composition root calls it once the
    // layers that fill hooks with the framework's components have run.
    static void AddToSeamCheck();
    static void Reset();
};
} // namespace Orvik
