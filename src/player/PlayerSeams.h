#pragma once
// What the player models need of layers above them or not yet built: the account SDK, the
// login model, the re-login chain, panels, the local offline server's state, the shop
// list, the battle pass, analytics facts. The composition root fills every slot (the start-up
// seam check names one left empty); the readers still step over an empty one safely.

#include "config/constants/ConstantsHelp.h"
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

struct PlayerSeams
{
    // Account SDK.
    std::function<void(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                       int32_t roleLevel, int32_t vipLevel, int32_t diamonds, int32_t castleLevel)>
        enterServer;
    // Without this slot a purchase fails at once with Failed.
    std::function<void(const PayOrder& order, PayCallback callback)> pay;
    // Asks the SDK for the user source; the answer comes back through UserLabelModel::GetUserSource.
    std::function<void()> getUserSource;
    bool isAndroid = false;
    // The ad layer's hook, called with (1, false) each time an interstitial or rewarded advert opens.
    std::function<void(std::function<void(int32_t times, bool init)>)> installAdCountHook;

    // Device and login.
    std::function<bool()> isNetworkReachable;
    std::function<bool()> isOnlineMode;
    std::function<std::string()> loginIp;
    std::function<std::string()> environment; // the app configuration's environment ("dev", "prod", ...)
    std::function<bool()> isDeveloperMode;    // the --dev run
    std::function<std::string()> gameServerId;
    std::function<std::string()> languageName;
    std::function<void(const std::string& userId)> setCrashReportUserId;
    std::function<void()> setDebugLogLevel;
    std::string deviceModel = "desktop";
    std::string deviceOs = "linux";
    std::string appVersion = "0.0.0";

    // The re-login chain of the offline mode: success or failure step.
    std::function<void(std::function<void()> success, std::function<void()> failed)> syncStart;
    // Opens a panel by its UIName number with optional texts.
    std::function<void(int32_t uiName, std::vector<std::string> texts)> openPanel;
    // The GM command of the test environments.
    std::function<void(const std::string& command, std::vector<std::string> args, std::function<void()> success,
                       std::function<void()> failed)>
        gmProtocol;

    // The local offline server's state.
    std::function<int64_t()> serverModelPlayerId;
    std::function<void(int32_t shopId)> serverOrderComplete;
    std::function<void(int32_t videoCount)> serverSetVideoCount;
    std::function<void(double paySum)> serverSetPaySum;
    std::function<void()> serverSave;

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
    std::function<bool(const PendingOrder& order)> orderPending;
    std::function<std::optional<std::vector<SingleArrayItemInfoRef>>(const std::string& orderId)> orderDeliver;
    std::function<void(const std::string& orderId)> orderClosed;
    std::function<std::vector<PendingOrder>()> pendingOrders;
    // Asks the store again for the result of an order paid before (false: nobody can answer).
    std::function<bool(const PayOrder& order, PayCallback callback)> restorePayment;

    // The shop list (current, or the default one), looked up by product key.
    std::function<std::optional<ShopConstantsHelp::ShopConstantData>(int32_t shopId)> findShopProduct;
    std::function<std::vector<ShopConstantsHelp::ShopConstantData>()> currentShops;
    // End of the running battle pass in Unix ms; none without one.
    std::function<std::optional<int64_t>()> battlePassEndMs;

    // Level facts for analytics and the win-streak counter.
    std::function<int32_t()> currentLevelId;
    std::function<int32_t()> currentLevelHistoryId;
    std::function<int32_t()> currentLevelDifficulty;
    std::function<void()> initWinStreak;

    // The sprite path of a head id (the settings model's head icons); empty: no sprite.
    std::function<std::string(const std::string& headId)> headIconPath;
};

PlayerSeams& GetPlayerSeams();
} // namespace Orvik
