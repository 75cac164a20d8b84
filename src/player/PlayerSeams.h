#pragma once
// What the player models need of layers above them or not yet built: the account SDK, the
// login model, the re-login chain, panels, the local offline server's state, the shop
// list, the battle pass, analytics facts. The composition root fills every slot (the start-up
// seam check names one left empty); the readers still step over an empty one safely.

#include "config/constants/ConstantsHelp.h"
#include "platform/core/SeamAudit.h"
#include "player/PurchaseEvents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
// The payment order handed to the account SDK.
struct PayOrder
{
    std::string roleId;
    std::string roleName;
    int32_t roleLevel = 0;
    std::string serverId;
    std::string productId; // the store's product id
    int32_t purchaseType = 1;
    std::string cpOrderId;
    std::string cpProductId;
    std::string timestamp; // the remark: the caller's JSON, or the time in Unix ms
};

using PayCallback = std::function<void(PayResult result, const std::string& productId, const std::string& cpOrderId,
                                       const std::string& message)>;

#define PLAYER_SEAMS(X)                                                                                                \
    /* Account SDK. */                                                                                                 \
    X(enterServer, void(const std::string& serverId, const std::string& roleId, const std::string& roleName,           \
                        int32_t roleLevel, int32_t vipLevel, int32_t diamonds, int32_t castleLevel))                   \
    /* Without this slot a purchase fails at once with Failed. */                                                      \
    X(pay, void(const PayOrder& order, PayCallback callback))                                                          \
    /* Asks the SDK for the user source; the answer comes back through UserLabelModel::GetUserSource. */               \
    X(getUserSource, void())                                                                                           \
    /* The ad layer's hook, called with (1, false) each time an interstitial or rewarded advert opens. */              \
    X(installAdCountHook, void(std::function<void(int32_t times, bool init)>))                                         \
    /* Device and login. */                                                                                            \
    X(isNetworkReachable, bool())                                                                                      \
    X(isOnlineMode, bool())                                                                                            \
    X(loginIp, std::string())                                                                                          \
    X(environment, std::string()) /* the app configuration's environment ("dev", "prod", ...) */                       \
    X(isDeveloperMode, bool())    /* the --dev run */                                                                  \
    X(gameServerId, std::string())                                                                                     \
    X(languageName, std::string())                                                                                     \
    X(setCrashReportUserId, void(const std::string& userId))                                                           \
    X(setDebugLogLevel, void())                                                                                        \
    /* The re-login chain of the offline mode: success or failure step. */                                             \
    X(syncStart, void(std::function<void()> success, std::function<void()> failed))                                    \
    /* Opens a panel by its UIName number with optional texts. */                                                      \
    X(openPanel, void(int32_t uiName, std::vector<std::string> texts))                                                 \
    /* The GM command of the test environments. */                                                                     \
    X(gmProtocol, void(const std::string& command, std::vector<std::string> args, std::function<void()> success,       \
                       std::function<void()> failed))                                                                  \
    /* The local offline server's state. */                                                                            \
    X(serverModelPlayerId, int64_t())                                                                                  \
    X(serverOrderComplete, void(int32_t shopId))                                                                       \
    X(serverSetVideoCount, void(int32_t videoCount))                                                                   \
    X(serverSetPaySum, void(double paySum))                                                                            \
    X(serverSave, void())                                                                                              \
    X(orderPending, bool(const PendingOrder& order))                                                                   \
    X(orderDeliver, std::optional<std::vector<SingleArrayItemInfoRef>>(const std::string& orderId))                    \
    X(orderClosed, void(const std::string& orderId))                                                                   \
    /* The server granted a pending order before: its goods came with the server's state. */                           \
    X(orderGrantedBefore, void(const std::string& orderId))                                                            \
    X(pendingOrders, std::vector<PendingOrder>())                                                                      \
    /* Asks the store again for the result of an order paid before (false: nobody can answer). */                      \
    X(restorePayment, bool(const PayOrder& order, PayCallback callback))                                               \
    /* The shop list (current, or the default one), looked up by product key. */                                       \
    X(findShopProduct, std::optional<ShopConstantsHelp::ShopConstantData>(int32_t shopId))                             \
    /* A store takes payments on this machine (unfilled: yes); without one a price reads "Not sold here". */           \
    X(sellsHere, bool())                                                                                               \
    X(currentShops, std::vector<ShopConstantsHelp::ShopConstantData>())                                                \
    /* End of the running battle pass in Unix ms; none without one. */                                                 \
    X(battlePassEndMs, std::optional<int64_t>())                                                                       \
    /* Level facts for analytics and the win-streak counter. */                                                        \
    X(currentLevelId, int32_t())                                                                                       \
    X(currentLevelHistoryId, int32_t())                                                                                \
    X(currentLevelDifficulty, int32_t())                                                                               \
    X(initWinStreak, void())                                                                                           \
    /* The sprite path of a head id (the settings model's head icons); empty: no sprite. */                            \
    X(headIconPath, std::string(const std::string& headId))

struct PlayerSeams
{
    // The device's record of paid orders (the local server's state): pending before the
    // store is asked (false: not recorded, so the store is not asked), delivered once with
    // the server's goods (none: not pending, nothing to grant), closed on failure.
    struct PendingOrder
    {
        std::string orderId;
        int32_t shopId = 0;
        bool isAddTemp = false;
        std::string storeProductId;
    };
    SEAM_TABLE(PlayerSeams, PLAYER_SEAMS)

    bool isAndroid = false;

    std::string deviceModel = "desktop";
    std::string deviceOs = "linux";
    std::string appVersion = "0.0.0";
};

PlayerSeams& GetPlayerSeams();
} // namespace Orvik
