/*
 * Carries account requests to a Java helper object by method name and turns the calls Java makes
 * back into listener calls or a pay callback. Requests go through CallHelper, apart from OpenURL,
 * which has its own catch; answers enter at Invoke, which checks the arguments and picks the
 * matching handler. Login, logout, user source and product details reach the listener inside the
 * answering call, while pay results and the logout after an unbind are posted through m_Post. Both
 * directions share the pay callback, so it sits behind m_PayMutex.
 */
#include "player/sdk/halvo/SDKAccount.h"

#include "platform/core/Log.h"
#include "player/sdk/ChannelPayloads.h"

#include <exception>
#include <optional>
#include <utility>

namespace Channels::Halvo
{
using Bridge::JavaValue;
using Platform::Log;

namespace
{
// Argument readers for calls from the Java side: null texts read as empty.
std::optional<int32_t> IntArg(const std::vector<JavaValue>& args, size_t index)
{
    if (index >= args.size()) return std::nullopt;
    // get_if yields null for a value of another kind, where std::get would throw into the calling
    // Java thread.
    if (const auto* value = std::get_if<int32_t>(&args[index])) return *value;
    return std::nullopt;
}

std::optional<std::string> TextArg(const std::vector<JavaValue>& args, size_t index)
{
    if (index >= args.size()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&args[index])) return *value;
    // A null counts as a present text, so a null message does not make ReadArgs refuse the whole
    // call. IntArg has no such rule: a null where an int belongs is refused.
    if (std::holds_alternative<std::monostate>(args[index])) return std::string();
    return std::nullopt;
}

// Reads the arguments of one callback (kinds given as 'i' for int, 't' for text).
bool ReadArgs(std::string_view method, const std::vector<JavaValue>& args, std::string_view kinds,
              std::vector<int32_t>& ints, std::vector<std::string>& texts)
{
    // The counts must match exactly, and the loop stops at the first bad argument. The output
    // lists may then be partly filled, so callers may use them only when the result is true.
    bool ok = args.size() == kinds.size();
    for (size_t i = 0; ok && i < kinds.size(); ++i)
    {
        // Ints and texts go to separate lists, so an index counts within its kind and not among
        // the arguments: "ittt" with 0, "p1", "o1", "ok" gives ints {0} and texts {"p1", "o1",
        // "ok"}.
        if (kinds[i] == 'i')
        {
            const auto value = IntArg(args, i);
            ok = value.has_value();
            if (ok) ints.push_back(*value);
        }
        else
        {
            auto value = TextArg(args, i);
            ok = value.has_value();
            if (ok) texts.push_back(std::move(*value));
        }
    }
    if (!ok) Log::Error("SDKAccount: the Java call {0} has arguments of the wrong number or kind; ignored", method);
    return ok;
}
} // namespace

SDKAccount::SDKAccount(Bridge::IAndroidBridge* bridge, Interface::MainThreadPost post) : m_Post(std::move(post))
{
    if (bridge == nullptr)
    {
        Log::Warning("SDKAccount: no Java bridge; the account SDK is not available");
        return;
    }
    try
    {
        // Java's calls to the listener interface arrive at Invoke on this object. All members are
        // initialised before this body runs, so an early answer finds a usable mutex and m_Post,
        // and a null listener.
        m_AndroidHelper = bridge->NewObject(HelperClass, ListenerInterface, *this);
    }
    catch (const std::exception& e)
    {
        Log::Error("Error {0}", e.what());
        // A null helper is the one sign of "not available" that the requests test.
        m_AndroidHelper.reset();
    }
}

void SDKAccount::SetListener(Interface::ISDKAccountListener* listener)
{
    m_SdkAccountListener = listener;
}

// True means only that the Java call returned without an exception; what the SDK makes of the
// request comes later through Invoke. result is written on success alone.
bool SDKAccount::CallHelper(std::string_view method, const std::vector<JavaValue>& args, JavaValue* result)
{
    if (!m_AndroidHelper) return false;
    try
    {
        JavaValue value = m_AndroidHelper->Call(method, args);
        if (result) *result = std::move(value);
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Error("Error {0}", e.what());
        return false;
    }
}

bool SDKAccount::AskHelper(std::string_view method)
{
    JavaValue result;
    if (!CallHelper(method, {}, &result)) return false;
    const bool* answer = std::get_if<bool>(&result);
    // A reply that is not a boolean reads as false, just like a failed call.
    return answer != nullptr && *answer;
}

void SDKAccount::AutoLogin()
{
    // CallHelper tests the helper too; testing here keeps the log from announcing a call that is
    // not made.
    if (!m_AndroidHelper) return;
    Log::Info("SDKAccount: Call AutoLogin()");
    CallHelper("autoLogin", {});
}

void SDKAccount::ThirdPartyLogin(const std::string& loginType)
{
    if (!m_AndroidHelper) return;
    Log::Info("SDKAccount: Call ThirdPartyLogin()");
    CallHelper("thirdLogin", {loginType});
}

void SDKAccount::Logout()
{
    if (!m_AndroidHelper) return;
    Log::Info("SDKAccount: Call Logout()");
    CallHelper("logout", {});
}

bool SDKAccount::IsLogin()
{
    if (!m_AndroidHelper) return false;
    Log::Info("SDKAccount: Call IsLogin()");
    // The login state is not cached: each call asks Java, and a failed call looks the same as
    // being logged out.
    return AskHelper("hasLogin");
}

void SDKAccount::BindUserID(const std::string& distinctId, const std::string& playerId)
{
    if (!m_AndroidHelper) return;
    // the analytics distinct id identifies the device: only its digest is logged
    Log::Info("BindUserID DistinctId: {0} playerId: {1}", Platform::MaskSecret(distinctId), playerId);
    // a failure is logged here too: nothing of the SDK's may throw into the login tasks
    CallHelper("setAfAndTa", {distinctId, playerId});
}

void SDKAccount::TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                                const std::string& eventValue)
{
    // The result is dropped, so without a helper the event is lost silently.
    CallHelper("trackGameEvent", {eventName, eventKey, eventValue});
}

void SDKAccount::EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                             int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel)
{
    const std::string json =
        EnterServerData::Of(serverId, roleId, roleName, roleLevel, vipLevel, diamonds, castleLevel).ToJson();
    if (!m_AndroidHelper) return;
    Log::Info("SDKAccount: Call EnterServer(){0}", json);
    CallHelper("reportServerCode", {json});
}

void SDKAccount::GotoSupport()
{
    if (!m_AndroidHelper) return;
    Log::Info("SDKAccount: Call GotoSupport()");
    CallHelper("showPresentFAQView", {});
}

void SDKAccount::Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                     const std::string& serverId, const std::string& productId, int32_t purchaseType,
                     const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp,
                     Interface::PayCallback payCallback)
{
    const std::string json =
        PayData::Of(roleId, roleName, roleLevel, serverId, productId, purchaseType, cpOrderId, cpProductId, timestamp)
            .ToJson();
    {
        std::lock_guard lock(m_PayMutex);
        // Stored before the helper is called, because the answer may come on another thread before
        // googlePay returns. It is copied, not moved, since the failure path below still needs it.
        // There is one slot, so the ids passed with an answer, not the callback, tell which order
        // it is for.
        m_PayCallback = payCallback;
    }
    bool sent = false;
    if (m_AndroidHelper)
    {
        Log::Info("SDKAccount: Call Pay(){0}", json);
        sent = CallHelper("googlePay", {json});
    }
    // No payment was started, so no answer would ever come: the buyer hears Failed instead
    // of waiting for ever.
    if (!sent && payCallback && m_Post)
    {
        // The failure takes the same route as a real answer. The captures are copies, because the
        // reference parameters may be gone when the action runs.
        m_Post(
            [payCallback, productId, cpOrderId]
            { payCallback(Interface::PayResult::Failed, productId, cpOrderId, "the account SDK is not available"); });
    }
}

void SDKAccount::OpenURL(const std::string& url)
{
    if (!m_AndroidHelper) return;
    Log::Info("Callback SDKAccount.OpenURL{0}", url);
    try
    {
        // Called directly and not through CallHelper, so that a failure is logged with its own
        // text.
        m_AndroidHelper->Call("hlvSDKOpenLink", {url});
    }
    catch (const std::exception& e)
    {
        Log::Error("SDKAccount OpenURL Error {0}", e.what());
    }
}

void SDKAccount::UnbindPlatform(int32_t unbindType)
{
    CallHelper("hlvSDKUnbindPlatform", {unbindType});
}

void SDKAccount::GetUserSource()
{
    CallHelper("getHlvSDKSetAdChannelData", {});
}

bool SDKAccount::GetOpenGamePointStatus()
{
    return AskHelper("getOpenGamePointStatus");
}

void SDKAccount::RequestProductDetail(const std::vector<std::string>& productIDList)
{
    // The whole list goes out as one JSON text; an empty list is sent like any other.
    const std::string json = ProductDetailRequest{productIDList}.ToJson();
    CallHelper("hlvSDKRequestGoogleSkuDetail", {json});
}

// Hands out a copy, so the lock is released before the callback is posted or run.
Interface::PayCallback SDKAccount::StoredPayCallback()
{
    std::lock_guard lock(m_PayMutex);
    return m_PayCallback;
}

void SDKAccount::Invoke(std::string_view method, const std::vector<JavaValue>& args)
{
    // Once ReadArgs succeeds, the kinds string fixes the list sizes: "iiittttt" allows i[0] to
    // i[2] and t[0] to t[4]. Change a kinds string and its indexes together.
    std::vector<int32_t> i;
    std::vector<std::string> t;
    if (method == "onLogin")
    {
        if (ReadArgs(method, args, "iiittttt", i, t)) onLogin(i[0], i[1], i[2], t[0], t[1], t[2], t[3], t[4]);
    }
    else if (method == "onLogout")
    {
        if (ReadArgs(method, args, "it", i, t)) onLogout(i[0], t[0]);
    }
    else if (method == "onPayResult")
    {
        if (ReadArgs(method, args, "ittt", i, t)) onPayResult(i[0], t[0], t[1], t[2]);
    }
    else if (method == "onHlvSDKUnbindPlatform")
    {
        if (ReadArgs(method, args, "it", i, t)) onHlvSDKUnbindPlatform(i[0], t[0]);
    }
    else if (method == "onHlvSDKSetAdChannelDataCallback")
    {
        if (ReadArgs(method, args, "t", i, t)) onHlvSDKSetAdChannelDataCallback(t[0]);
    }
    else if (method == "onHlvSDKRequestGoogleSkuDetail")
    {
        if (ReadArgs(method, args, "it", i, t)) onHlvSDKRequestGoogleSkuDetail(i[0], t[0]);
    }
    else
    {
        Log::Warning("SDKAccount: the Java side called an unknown method {0}; ignored", method);
    }
}

void SDKAccount::onLogin(int32_t status, int32_t /*statusCode*/, int32_t userType, const std::string& userID,
                         const std::string& sign, const std::string& timestamp, const std::string& message,
                         const std::string& area)
{
    Log::Info("Callback SDKAccount.onAutoLogin");
    // Status 0 means success here, as for logout and unbind. The pointer is loaded once, so
    // SetListener(nullptr) on another thread cannot make it null between test and use.
    if (auto* listener = m_SdkAccountListener.load())
        listener->OnLogin(status == 0, userType, userID, sign, timestamp, message, area);
}

void SDKAccount::onLogout(int32_t status, const std::string& message)
{
    Log::Info("Callback SDKAccount.onLogout");
    if (auto* listener = m_SdkAccountListener.load()) listener->OnLogout(status == 0, message);
}

void SDKAccount::onPayResult(int32_t status, const std::string& productId, const std::string& cpOrderId,
                             const std::string& message)
{
    Log::Info("SDKAccount: onPayResult");
    Log::Info("SDKAccount: onPayResult status: {0} productId: {1} cpOrderId {2} message: {3}", status, productId,
              cpOrderId, message);
    // The slot stays filled after an answer, so a further answer before the next Pay still finds
    // the callback.
    Interface::PayCallback callback = StoredPayCallback();
    if (!callback || !m_Post) return;
    const Interface::PayResult result = PayResultOfStatus(status);
    // Copies are captured because the texts belong to Invoke's local list, which is gone once
    // Invoke returns.
    m_Post([callback, result, productId, cpOrderId, message] { callback(result, productId, cpOrderId, message); });
}

void SDKAccount::onHlvSDKUnbindPlatform(int32_t status, const std::string& message)
{
    Log::Info("HalvoSDK Unbind Platform status {0} message {1}", status, message);
    if (status != 0) return;
    // the SDK may answer on its own thread; requests belong to the main thread
    if (!m_Post) return;
    // The queued action does not keep this object alive, so it tests the token when it runs, not
    // when it is queued, and does nothing if the account has been destroyed.
    m_Post(
        [this, alive = m_Lifetime.Token()]
        {
            if (!alive.expired()) Logout();
        });
}

void SDKAccount::onHlvSDKSetAdChannelDataCallback(const std::string& userOrigin)
{
    Log::Info("Callback SDKAccount.onHlvSDKSetAdChannelDataCallback");
    if (auto* listener = m_SdkAccountListener.load()) listener->OnGetUserSource(userOrigin);
}

void SDKAccount::onHlvSDKRequestGoogleSkuDetail(int32_t code, const std::string& detail)
{
    Log::Info("Callback SDKAccount.onHlvSDKRequestGoogleSkuDetail {0}", code);
    auto* listener = m_SdkAccountListener.load();
    if (listener == nullptr) return;
    // A non-zero code and a detail text that cannot be parsed both answer false with an empty
    // list, so the listener hears of the failure either way.
    if (code != 0) return listener->OnGetProductDetail(false, {});
    const std::optional<ProductDetailResponse> response = ProductDetailResponse::Parse(detail);
    if (!response) return listener->OnGetProductDetail(false, {});
    listener->OnGetProductDetail(true, response->productDetails);
}

} // namespace Channels::Halvo
