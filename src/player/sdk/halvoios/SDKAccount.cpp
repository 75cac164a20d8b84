/*
 * Logs most account requests without passing them on, and hands the answers that come in through
 * the on... methods to the listener or the pay callback. The listener, callback and post function
 * live in one process-wide Shared and not in the object, so the constructor, destructor and
 * answers all work on the same slots. Pay fills the callback slot and onPayResult reads it. Pay
 * results and the logout after an unbind are posted; the other answers reach the listener
 * directly, on the calling thread.
 */
#include "player/sdk/halvoios/SDKAccount.h"

#include "platform/core/Log.h"
#include "player/sdk/ChannelPayloads.h"
#include "player/sdk/SDKAccount.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace Channels::HalvoIOS
{
using Platform::Log;

namespace
{
// The class-wide slots: the native side may answer on any thread.
struct Shared
{
    std::atomic<Interface::ISDKAccountListener*> listener{nullptr}; // _sdkAccountListener
    // Guards payCallback and post; the listener is atomic and is read without it.
    std::mutex mutex;
    Interface::PayCallback payCallback; // _payCallback
    Interface::MainThreadPost post;
};

Shared& S()
{
    // Built on first use, which C++ makes thread-safe, so an answer that arrives before any
    // SDKAccount exists finds empty slots and is dropped.
    static Shared shared;
    return shared;
}

Interface::MainThreadPost Post()
{
    // Returns a copy so the caller posts with the lock released. Were post to run its action at
    // once under the lock, an action reaching Pay would lock the same mutex twice.
    std::lock_guard lock(S().mutex);
    return S().post;
}
} // namespace

SDKAccount::SDKAccount(Interface::MainThreadPost post)
{
    std::lock_guard lock(S().mutex);
    // The slot is shared, so a newer object's post function replaces the earlier one.
    S().post = std::move(post);
}

SDKAccount::~SDKAccount()
{
    // the facade that listened is going: later native answers find no listener, and the
    // buyer's callback is not called after its channel is gone
    S().listener.store(nullptr);
    // The post function stays set, so a successful unbind can still be queued after this; its
    // action checks for the facade itself.
    std::lock_guard lock(S().mutex);
    S().payCallback = nullptr;
}

void SDKAccount::SetListener(Interface::ISDKAccountListener* listener)
{
    S().listener.store(listener);
}

void SDKAccount::AutoLogin()
{
    Log::Info("SDKAccount: Call AutoLogin()");
}

void SDKAccount::ThirdPartyLogin(const std::string& /*loginType*/)
{
    Log::Info("SDKAccount: Call ThirdPartyLogin()");
}

void SDKAccount::Logout()
{
    Log::Info("SDKAccount: Call Logout()");
}

bool SDKAccount::IsLogin()
{
    Log::Info("SDKAccount: Call IsLogin()");
    // A fixed answer: a successful onLogin goes to the listener and leaves no state here.
    return false;
}

void SDKAccount::BindUserID(const std::string& distinctId, const std::string& playerId)
{
    Log::Info("BindUserID DistinctId: {0} playerId: {1}", Platform::MaskSecret(distinctId), playerId);
}

void SDKAccount::TrackGameEvent(const std::string&, const std::string&, const std::string&) {}

void SDKAccount::EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                             int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel)
{
    const std::string json =
        EnterServerData::Of(serverId, roleId, roleName, roleLevel, vipLevel, diamonds, castleLevel).ToJson();
    Log::Info("SDKAccount: Call EnterServer(){0}", json);
}

void SDKAccount::GotoSupport()
{
    Log::Info("SDKAccount: Call GotoSupport()");
}

void SDKAccount::Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                     const std::string& serverId, const std::string& productId, int32_t purchaseType,
                     const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp,
                     Interface::PayCallback payCallback)
{
    {
        std::lock_guard lock(S().mutex);
        // Moved, since nothing below needs it; from here the callback is run only through
        // onPayResult. A second Pay replaces the first one's callback.
        S().payCallback = std::move(payCallback);
    }
    const std::string json =
        PayData::Of(roleId, roleName, roleLevel, serverId, productId, purchaseType, cpOrderId, cpProductId, timestamp)
            .ToJson();
    Log::Info("SDKAccount: Call Pay(){0}", json);
}

void SDKAccount::OpenURL(const std::string& url)
{
    Log::Info("Callback SDKAccount.OpenURL{0}", url);
}

void SDKAccount::UnbindPlatform(int32_t) {}

void SDKAccount::GetUserSource() {}

bool SDKAccount::GetOpenGamePointStatus()
{
    return false;
}

void SDKAccount::RequestProductDetail(const std::vector<std::string>& productIDList)
{
    Log::Info("RequestProductDetail: {0}", ProductDetailRequest{productIDList}.ToJson());
}

void SDKAccount::onLogin(int32_t status, int32_t /*statusCode*/, int32_t userType, const std::string& userID,
                         const std::string& sign, const std::string& timestamp, const std::string& message,
                         const std::string& area)
{
    Log::Info("Callback SDKAccount.onAutoLogin");
    // One load serves both the test and the call, so the destructor clearing the slot in between
    // cannot lead to a null call.
    if (auto* listener = S().listener.load())
        listener->OnLogin(status == 0, userType, userID, sign, timestamp, message, area);
}

void SDKAccount::onLogout(int32_t status, const std::string& message)
{
    Log::Info("Callback SDKAccount.onLogout");
    if (auto* listener = S().listener.load()) listener->OnLogout(status == 0, message);
}

void SDKAccount::onPayResult(int32_t status, const std::string& productId, const std::string& cpOrderId,
                             const std::string& message)
{
    Log::Info("SDKAccount: onPayResult");
    Log::Info("SDKAccount: onPayResult status: {0} productId: {1} cpOrderId {2} message: {3}", status, productId,
              cpOrderId, message);
    Interface::PayCallback callback;
    Interface::MainThreadPost post;
    {
        // Both slots are copied under one lock, so they belong to the same moment, and the lock is
        // released before posting.
        std::lock_guard lock(S().mutex);
        callback = S().payCallback;
        post = S().post;
    }
    if (!callback || !post) return;
    // Payment has more outcomes than success and failure, so its status is mapped and not just
    // compared with 0 as in onLogin.
    const Interface::PayResult result = PayResultOfStatus(status);
    post([callback, result, productId, cpOrderId, message] { callback(result, productId, cpOrderId, message); });
}

void SDKAccount::onHlvSDKUnbindPlatform(int32_t status, const std::string& message)
{
    Log::Info("HalvoSDK Unbind Platform status {0} message {1}", status, message);
    if (status != 0) return;
    const Interface::MainThreadPost post = Post();
    if (!post) return;
    // Captures nothing: the logout goes through the facade, looked up when the action runs.
    // HasInstance is asked first because the facade may have gone while the action was queued.
    post(
        []
        {
            if (Orvik::SDKAccount::HasInstance()) Orvik::SDKAccount::Instance().Logout();
        });
}

void SDKAccount::onHlvSDKSetAdChannelDataCallback(const std::string& userOrigin)
{
    Log::Info("Callback SDKAccount.onHlvSDKSetAdChannelDataCallback");
    if (auto* listener = S().listener.load()) listener->OnGetUserSource(userOrigin);
}

void SDKAccount::onHlvSDKRequestSkuDetail(int32_t code, const std::string& detail)
{
    Log::Info("Callback SDKAccount.onHlvSDKRequestSkuDetail {0} Detail: {1}", code, detail);
    auto* listener = S().listener.load();
    if (listener == nullptr) return;
    // The detail text is parsed only for code 0. Code 0 with unreadable text still answers false
    // with an empty list, the same as an error code.
    if (code != 0) return listener->OnGetProductDetail(false, {});
    const std::optional<ProductDetailResponse> response = ProductDetailResponse::Parse(detail);
    if (!response) return listener->OnGetProductDetail(false, {});
    listener->OnGetProductDetail(true, response->productDetails);
}

} // namespace Channels::HalvoIOS
