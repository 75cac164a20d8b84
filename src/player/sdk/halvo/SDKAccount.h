#pragma once
// The Android account channel: calls the publisher SDK's Java helper by method name and
// implements its Java listener interface, through which the SDK answers on its own threads.
// Login, logout, user-source and product-detail answers go straight to the listener (the
// facade queues them); pay results are queued to the main thread here.
//
// Without a Java side (no bridge, or the helper could not be made) every request does
// nothing and the two questions answer false.

#include "platform/core/Lifetime.h"
#include "player/sdk/ISDKAccount.h"
#include "player/sdk/bridge/JavaBridge.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Channels::Halvo
{

class SDKAccount final : public Interface::ISDKAccount, public Bridge::IJavaProxy
{
public:
    static constexpr std::string_view ListenerInterface = "com.orvik.bridge.aggregation_halvo.SDKAggregationListener";
    static constexpr std::string_view HelperClass = "com.orvik.bridge.aggregation_halvo.SDKAggregationHelper";

    // bridge: borrowed, may be null. post queues pay results to the main thread.
    SDKAccount(Bridge::IAndroidBridge* bridge, Interface::MainThreadPost post);
    bool HasHelper() const { return m_AndroidHelper != nullptr; }

    // [requests] main thread
    void SetListener(Interface::ISDKAccountListener* listener) override;
    void AutoLogin() override;
    void ThirdPartyLogin(const std::string& loginType) override;
    void Logout() override;
    bool IsLogin() override;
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

    // [answers] the Java listener's methods, any thread. Invoke dispatches by name and checks
    // the argument kinds; a call it cannot read is logged and ignored.
    void Invoke(std::string_view method, const std::vector<Bridge::JavaValue>& args) override;
    void onLogin(int32_t status, int32_t statusCode, int32_t userType, const std::string& userID,
                 const std::string& sign, const std::string& timestamp, const std::string& message,
                 const std::string& area);
    void onLogout(int32_t status, const std::string& message);
    void onPayResult(int32_t status, const std::string& productId, const std::string& cpOrderId,
                     const std::string& message);
    void onHlvSDKUnbindPlatform(int32_t status, const std::string& message);
    void onHlvSDKSetAdChannelDataCallback(const std::string& userOrigin);
    void onHlvSDKRequestGoogleSkuDetail(int32_t code, const std::string& detail);

private:
    // Calls a helper method; a Java failure is logged as "Error {0}". False when it failed or
    // there is no helper.
    bool CallHelper(std::string_view method, const std::vector<Bridge::JavaValue>& args,
                    Bridge::JavaValue* result = nullptr);
    bool AskHelper(std::string_view method); // a boolean question; false on any failure
    Interface::PayCallback StoredPayCallback();

    std::atomic<Interface::ISDKAccountListener*> m_SdkAccountListener{nullptr}; // _sdkAccountListener (the facade)
    std::unique_ptr<Bridge::IJavaObject> m_AndroidHelper;                       // _androidHelper
    Interface::MainThreadPost m_Post;
    std::mutex m_PayMutex;                // the pay answer reads the callback on the SDK's thread
    Interface::PayCallback m_PayCallback; // _payCallback: the latest Pay's, kept until the next
    Platform::Lifetime m_Lifetime;        // actions it queued for itself
};

} // namespace Channels::Halvo
