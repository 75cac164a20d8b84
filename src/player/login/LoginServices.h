#pragma once
// What the login needs of its neighbours, as hooks the composition fills: the player models,
// the local offline server, the publisher account SDK and the configuration managers.
// The composition root fills every hook (the start-up seam check names one left empty); the
// answer written beside a hook is what the login does when a test leaves it empty, and none
// reports a step as done that did not happen. Installed once, read on the main thread only.

#include "net/protocol/records/LoginBeans.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvik
{
// The player models (answer fan-out, per-account files).
#define LOGIN_PLAYER_HOOKS(X)                                                                                          \
    /* Publishes the player-info event built from the answer at once; may throw (a model that */                       \
    /* cannot take its part). Default: nothing to fan out to. */                                                       \
    X(publishPlayerInfo, void(const Communication::InitResponseBean&))                                                 \
    /* Publishes the user-initialised event, queued. Default: tells the remote value switches */                       \
    /* directly (they wait for it). */                                                                                 \
    X(publishUserInitFinished, void())                                                                                 \
    /* Per-account state of a registered player id (player files, daily cache, SDK label). */                          \
    X(initWithPlayerId, void(int64_t playerId))                                                                        \
    X(setNeedCG, void(bool))         /* the opening comic is due */                                                    \
    X(levelTestGroup, std::string()) /* the user model's level test group */                                           \
    X(setLevelTestGroup, void(const std::string&))                                                                     \
    X(clearMemoryData, void()) /* models cleared and initialised again */                                              \
    X(isMiniGameAbTestOpen, bool())

struct LoginPlayerHooks
{
    SEAM_TABLE(LoginPlayerHooks, LOGIN_PLAYER_HOOKS)
};

// A login the device finds without its login cache: the player its stored player file names,
// with the account the device's own game server keeps for it (uid 0: the server is not the
// device's, or holds no account of that player).
struct StoredLogin
{
    int64_t playerId = 0; // 0: no stored player file
    int64_t uid = 0;
    std::string sk;
};

// The local offline server. Default offline init: the "init" request goes out as an offline
// request, which fails with code 0 while no local server answers it. Default stored login:
// none.
#define LOGIN_LOCAL_SERVER_HOOKS(X)                                                                                    \
    X(initialPlayer, void(int64_t playerId)) /* loads the local state of the player */                                 \
    X(storedLogin, StoredLogin())                                                                                      \
    X(refreshServerModel, void(const Communication::InitResponseBean&))                                                \
    X(offlineInit,                                                                                                     \
      void(const Communication::InitRequestBean&, std::function<void(const Communication::InitResponseBean&)> success, \
           std::function<void(int code)> failed))

struct LoginLocalServerHooks
{
    SEAM_TABLE(LoginLocalServerHooks, LOGIN_LOCAL_SERVER_HOOKS)
};

// The publisher account SDK (answers come back through SDKLoginManager). Default: no SDK on
// this build, so a login request fails and a logout succeeds, each on a later frame.
#define LOGIN_SDK_HOOKS(X)                                                                                             \
    X(autoLogin, void())                                                                                               \
    X(thirdPartyLogin, void(const std::string& loginType))                                                             \
    X(logout, void())                                                                                                  \
    X(bindUserID, void(const std::string& distinctId, const std::string& playerId))

struct LoginSdkHooks
{
    SEAM_TABLE(LoginSdkHooks, LOGIN_SDK_HOOKS)
};

// The configuration steps of the graph. Defaults: the managers of config/.
#define LOGIN_CONFIG_HOOKS(X)                                                                                          \
    X(constantsInit, void())        /* clean, then the server download */                                              \
    X(constantsOfflineInit, void()) /* cancel the download, then shipped and cached values */                          \
    X(isInReview, bool())                                                                                              \
    X(abTestInit, void())                                                                                              \
    X(abTestOfflineInit, void(std::function<void()> finish)) /* cancels the request first */                           \
    X(abTestApply, void())                                   /* clean, then apply to the constants */                  \
    X(valueControlInit, void())                                                                                        \
    X(valueControlForce, void()) /* evaluate now with whatever has arrived */                                          \
    X(activityInit, void())      /* the live-event registry */                                                         \
    X(levelConfigInit, void())   /* publishes the level-config-ready event */                                          \
    X(clearConfig, void())       /* constants, level definitions, guides, live events */

struct LoginConfigHooks
{
    SEAM_TABLE(LoginConfigHooks, LOGIN_CONFIG_HOOKS)
};

#define LOGIN_SERVICES(X)                                                                                              \
    /* Facts of the running build. Defaults: the remote-configuration environment. */                                  \
    X(isMobilePlatform, bool()) /* Android or iPhone: the SDK graphs and chains */                                     \
    X(deviceUniqueIdentifier, std::string())                                                                           \
    X(isDeveloperMode, bool())                                                                                         \
    /* The scene the menu asks for after login (town or comic); default: a queued scene change. */                     \
    X(enterGame, void(bool needComic))                                                                                 \
    /* The common message box with a title and a content key; default: logged. */                                      \
    X(showPopup, void(const std::string& titleKey, const std::string& contentKey))

struct LoginServices
{
    SEAM_TABLE(LoginServices, LOGIN_SERVICES)

    LoginPlayerHooks player;
    LoginLocalServerHooks localServer;
    LoginSdkHooks sdk;
    LoginConfigHooks config;
    // --offline: nothing goes to the game server (registration fails, server login and the
    // configuration steps take their offline sources at once, no level-patch check).
    bool offline = false;

    static LoginServices& Current();
    static void Install(LoginServices services);
    // Puts every hook on the start-up seam check; the composition root calls it once the
    // layers that fill hooks with the framework's components have run.
    static void AddToSeamCheck();
    static void Reset();
};
} // namespace Orvik
