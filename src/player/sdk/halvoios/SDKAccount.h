#pragma once
// The iPhone account channel. It reaches no native SDK: its requests only log, and its
// answers are class-wide entry points that a native side would call (on any thread). The
// listener and the pay callback are class-wide too, shared by every instance.

#include "player/sdk/ISDKAccount.h"

#include <string>
#include <vector>

namespace Channels::HalvoIOS
{

class SDKAccount final : public Interface::ISDKAccount
{
public:
    // post queues pay results (and the unbind's logout) to the main thread; class-wide.
    explicit SDKAccount(Interface::MainThreadPost post);
    ~SDKAccount() override;

    // [requests] main thread
    void SetListener(Interface::ISDKAccountListener* listener) override;
    void AutoLogin() override;
    void ThirdPartyLogin(const std::string& loginType) override;
    void Logout() override;
    bool IsLogin() override; // always false: nothing native is attached
    void BindUserID(const std::string& distinctId, const std::string& playerId) override;
    void TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                        const std::string& eventValue) override;
    void EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                     int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel) override;
    void GotoSupport() override;
    void Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel, const std::string& serverId,
             const std::string& productId, int32_t purchaseType, const std::string& cpOrderId,
             const std::string& cpProductId, const std::string& timestamp, Interface::PayCallback payCallback) override;
    void OpenURL(const std::string& url) override;
    void UnbindPlatform(int32_t unbindType) override;
    void GetUserSource() override;
    bool GetOpenGamePointStatus() override;
    void RequestProductDetail(const std::vector<std::string>& productIDList) override;

    // [answers] class-wide entry points for the native side, any thread.
    static void onLogin(int32_t status, int32_t statusCode, int32_t userType, const std::string& userID,
                        const std::string& sign, const std::string& timestamp, const std::string& message,
                        const std::string& area);
    static void onLogout(int32_t status, const std::string& message);
    static void onPayResult(int32_t status, const std::string& productId, const std::string& cpOrderId,
                            const std::string& message);
    // status 0: asks the facade (not the channel) to log out, on the main thread.
    static void onHlvSDKUnbindPlatform(int32_t status, const std::string& message);
    static void onHlvSDKSetAdChannelDataCallback(const std::string& userOrigin);
    static void onHlvSDKRequestSkuDetail(int32_t code, const std::string& detail);
};

} // namespace Channels::HalvoIOS
