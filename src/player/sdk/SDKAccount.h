#pragma once
// The one entry to the publisher's account and payment SDK. Every request goes to the
// channel chosen for the running platform (Android, iPhone, or the editor channel on the
// desktop); every answer of the channel is queued to the main thread and handed there to the
// game's one listener (the login side's SDK login manager). Pay results skip the facade:
// the channel calls the pay callback, on the main thread.
//
// Usage:
//   SDKAccount::Instance().SetListener(&sdkLoginManager);   // borrowed; set null before it dies
//   SDKAccount::Instance().AutoLogin();                      // answer: listener's OnLogin, a later frame
//
// Requests on the main thread only. Answers may arrive on any thread.

#include "frame/core/Singleton.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/DeviceInfo.h"
#include "player/sdk/ISDKAccount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Channels::Bridge
{
class IAndroidBridge;
}

namespace Orvik
{

class SDKAccount final : public Singleton<SDKAccount>, public Channels::Interface::ISDKAccountListener
{
public:
    using ISDKAccount = Channels::Interface::ISDKAccount;
    using ISDKAccountListener = Channels::Interface::ISDKAccountListener;
    using PayResult = Channels::Interface::PayResult;
    using PayCallback = Channels::Interface::PayCallback;
    using ProductDetail = Channels::Interface::ProductDetail;
    using MainThreadPost = Channels::Interface::MainThreadPost;

    // Values of purchaseType; the game passes PurchaseTypeNormal.
    static constexpr int32_t PurchaseTypeNormal = 1;
    static constexpr int32_t PurchaseTypePeriod = 2;

    // What decides the channel. DefaultSetup reads the running engine: its platform, its
    // developer mode (--dev, which alone enables the editor channel's test account and instant
    // payments), the installed Android bridge and its main-thread queue.
    struct ChannelSetup
    {
        Platform::RuntimePlatform platform = Platform::RuntimePlatform::Other;
        bool developerMode = false;
        Channels::Bridge::IAndroidBridge* androidBridge = nullptr; // borrowed; null: no Java side
        MainThreadPost post;                                       // where pay results are queued
        std::function<void(const std::string& url)> openUrl;       // editor channel: the browser
    };
    static ChannelSetup DefaultSetup();
    // iPhone: the iOS channel; Android: the Android channel; anything else: the editor channel.
    static std::unique_ptr<ISDKAccount> CreateChannel(const ChannelSetup& setup);

    // Tests and fakes: replaces the channel and gives it the facade as its listener.
    void UseChannel(std::unique_ptr<ISDKAccount> channel);
    ISDKAccount& Channel() { return *m_SdkAccount; }
    // Where answers are queued (default: the running engine's main-thread queue).
    void SetMainThreadPost(MainThreadPost post);

    // The game's listener, borrowed. An answer whose turn on the main thread comes while no
    // listener is set is dropped.
    void SetListener(ISDKAccountListener* listener) { m_SdkAccountListener = listener; }
    ISDKAccountListener* Listener() const { return m_SdkAccountListener; }

    // [requests] forwarded unchanged to the channel, except Pay.
    void AutoLogin();
    void ThirdPartyLogin(const std::string& loginType);
    void Logout();
    bool IsLogin();
    void BindUserID(const std::string& distinctId, const std::string& playerId);
    void TrackGameEvent(const std::string& eventName, const std::string& eventKey, const std::string& eventValue);
    void EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                     int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel);
    void GotoSupport();
    // The channel gets timestamp as the Base64 text of its UTF-8 bytes (empty stays empty).
    // payCallback runs once per result on the main thread (the editor channel: before Pay
    // returns); without --dev the desktop answers Failed at once.
    void Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel, const std::string& serverId,
             const std::string& productId, int32_t purchaseType, const std::string& cpOrderId,
             const std::string& cpProductId, const std::string& timestamp, PayCallback payCallback);
    void OpenURL(const std::string& url);
    void UnbindPlatform(int32_t unbindType);
    void GetUserSource();
    bool GetOpenGamePointStatus();
    void RequestProductDetail(const std::vector<std::string>& productIDList);

    // [answers] from the channel, any thread: queued to the main thread.
    void OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                 const std::string& timestamp, const std::string& message, const std::string& area) override;
    void OnLogout(bool success, const std::string& message) override;
    void OnGetUserSource(const std::string& userSource) override;
    void OnGetProductDetail(bool success, const std::vector<ProductDetail>& productDetails) override;

private:
    friend class Singleton<SDKAccount>;
    SDKAccount();
    // Queues the action; it runs only while this facade is alive.
    void Queue(std::function<void(ISDKAccountListener&)> deliver);

    std::unique_ptr<ISDKAccount> m_SdkAccount;           // _sdkAccount, never null
    ISDKAccountListener* m_SdkAccountListener = nullptr; // _sdkAccountListener, borrowed
    MainThreadPost m_Post;
    Platform::Lifetime m_Lifetime; // queued answers of a destroyed facade are dropped
};

} // namespace Orvik
