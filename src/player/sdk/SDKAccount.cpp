/*
 * Passes account and payment requests to one channel and brings the channel's answers back to the
 * game's listener on the main thread. The constructor reads the running engine, picks a channel
 * and registers the facade as its listener, so requests work as soon as the instance exists.
 * Answers copy their values into an action, which Queue posts; listener and lifetime are looked at
 * only when the action runs. Pay results take another path, from the channel straight to the
 * caller's callback.
 */
#include "player/sdk/SDKAccount.h"

#include "frame/util/Base64Helper.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "player/sdk/bridge/JavaBridge.h"
#include "player/sdk/editor/SDKAccount.h"
#include "player/sdk/halvo/SDKAccount.h"
#include "player/sdk/halvoios/SDKAccount.h"

#include <utility>

namespace Orvik
{
using Platform::Log;

namespace
{
// The running engine's main-thread queue; looked up at each post, since tests make engines
// one after another.
void PostToEngine(std::function<void()> action)
{
    // With no engine there is no queue to wait in, so the action is lost for good, including a pay
    // result posted through here.
    if (Platform::Engine* engine = Platform::Engine::Current())
        engine->PostToMainThread(std::move(action));
    else
        Log::Error("SDKAccount: an answer came with no engine running; dropped");
}
} // namespace

SDKAccount::ChannelSetup SDKAccount::DefaultSetup()
{
    ChannelSetup setup;
    // Without an engine the defaults stay: platform Other and no developer mode, which
    // CreateChannel turns into the editor channel with its test account off.
    if (const Platform::Engine* engine = Platform::Engine::Current())
    {
        setup.platform = engine->Device().platform;
        setup.developerMode = engine->IsDeveloperMode();
    }
    // Links open in the browser through the window; a headless run only logs them.
    setup.openUrl = [](const std::string& url)
    {
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr || !engine->Backend().OpenUrl(url)) Platform::Log::Info("SDKAccount: OpenURL {0}", url);
    };
    setup.androidBridge = Channels::Bridge::InstalledAndroidBridge();
    setup.post = &PostToEngine;
    return setup;
}

std::unique_ptr<SDKAccount::ISDKAccount> SDKAccount::CreateChannel(const ChannelSetup& setup)
{
    // the editor is the developer mode: never the default of a player
    if (setup.developerMode) return std::make_unique<Channels::Editor::SDKAccount>(true, setup.openUrl);
    // a pay result with nowhere to go would leave the buyer waiting
    MainThreadPost post = setup.post ? setup.post : MainThreadPost(&PostToEngine);
    // Developer mode has already returned above, whatever the platform. At most one case moves
    // post, so the move cannot leave another case with an empty one.
    switch (setup.platform)
    {
    case Platform::RuntimePlatform::IPhonePlayer:
        return std::make_unique<Channels::HalvoIOS::SDKAccount>(std::move(post));
    case Platform::RuntimePlatform::Android:
        return std::make_unique<Channels::Halvo::SDKAccount>(setup.androidBridge, std::move(post));
    default:
        return std::make_unique<Channels::Editor::SDKAccount>(false, setup.openUrl);
    }
}

SDKAccount::SDKAccount() : m_Post(&PostToEngine)
{
    // All members are set up before this body runs, so a channel that answers from within
    // SetListener already finds a working m_Post and lifetime.
    UseChannel(CreateChannel(DefaultSetup()));
}

void SDKAccount::UseChannel(std::unique_ptr<ISDKAccount> channel)
{
    // Every request dereferences m_SdkAccount unchecked, so null is swapped for an editor channel
    // without developer mode.
    if (!channel) channel = std::make_unique<Channels::Editor::SDKAccount>(false);
    m_SdkAccount = std::move(channel);
    m_SdkAccount->SetListener(this);
}

void SDKAccount::SetMainThreadPost(MainThreadPost post)
{
    // An empty post falls back to the engine's queue, since calling an empty std::function in
    // Queue would throw.
    m_Post = post ? std::move(post) : MainThreadPost(&PostToEngine);
}

// [requests]

void SDKAccount::AutoLogin()
{
    m_SdkAccount->AutoLogin();
}

void SDKAccount::ThirdPartyLogin(const std::string& loginType)
{
    m_SdkAccount->ThirdPartyLogin(loginType);
}

void SDKAccount::Logout()
{
    m_SdkAccount->Logout();
}

bool SDKAccount::IsLogin()
{
    return m_SdkAccount->IsLogin();
}

void SDKAccount::BindUserID(const std::string& distinctId, const std::string& playerId)
{
    m_SdkAccount->BindUserID(distinctId, playerId);
}

void SDKAccount::TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                                const std::string& eventValue)
{
    m_SdkAccount->TrackGameEvent(eventName, eventKey, eventValue);
}

void SDKAccount::EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                             int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel)
{
    m_SdkAccount->EnterServer(serverId, roleId, roleName, roleLevel, vipLevel, diamonds, castleLevel);
}

void SDKAccount::GotoSupport()
{
    m_SdkAccount->GotoSupport();
}

void SDKAccount::Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                     const std::string& serverId, const std::string& productId, int32_t purchaseType,
                     const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp,
                     PayCallback payCallback)
{
    // the remark travels as Base64 so the SDK's own JSON never has to carry the caller's text
    m_SdkAccount->Pay(roleId, roleName, roleLevel, serverId, productId, purchaseType, cpOrderId, cpProductId,
                      Base64Helper::EncodeBase64(timestamp), std::move(payCallback));
}

void SDKAccount::OpenURL(const std::string& url)
{
    m_SdkAccount->OpenURL(url);
}

void SDKAccount::UnbindPlatform(int32_t unbindType)
{
    m_SdkAccount->UnbindPlatform(unbindType);
}

void SDKAccount::GetUserSource()
{
    m_SdkAccount->GetUserSource();
}

bool SDKAccount::GetOpenGamePointStatus()
{
    return m_SdkAccount->GetOpenGamePointStatus();
}

void SDKAccount::RequestProductDetail(const std::vector<std::string>& productIDList)
{
    m_SdkAccount->RequestProductDetail(productIDList);
}

// [answers]

void SDKAccount::Queue(std::function<void(ISDKAccountListener&)> deliver)
{
    // This runs on whatever thread the channel answers on, so the listener is left alone until the
    // action runs. The action holds this, which may be gone by its turn; the token is what tells.
    m_Post(
        [this, alive = m_Lifetime.Token(), deliver = std::move(deliver)]
        {
            // Must come first: reading m_SdkAccountListener goes through this, which dangles once
            // the token has expired.
            if (alive.expired()) return;
            // Read now and not when posted: if the listener was cleared in between, the answer is
            // dropped, and if it was replaced, the new one gets it.
            if (m_SdkAccountListener == nullptr)
            {
                Log::Debug("SDKAccount: an answer came while nobody listens; dropped");
                return;
            }
            deliver(*m_SdkAccountListener);
        });
}

void SDKAccount::OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                         const std::string& timestamp, const std::string& message, const std::string& area)
{
    // Capturing a reference parameter by value copies the string itself. The action needs its own
    // copies, as the channel's strings may be gone by the time it runs.
    Queue([=](ISDKAccountListener& listener)
          { listener.OnLogin(success, userType, userID, sign, timestamp, message, area); });
}

void SDKAccount::OnLogout(bool success, const std::string& message)
{
    Queue([=](ISDKAccountListener& listener) { listener.OnLogout(success, message); });
}

void SDKAccount::OnGetUserSource(const std::string& userSource)
{
    Queue([=](ISDKAccountListener& listener) { listener.OnGetUserSource(userSource); });
}

void SDKAccount::OnGetProductDetail(bool success, const std::vector<ProductDetail>& productDetails)
{
    Queue([=](ISDKAccountListener& listener) { listener.OnGetProductDetail(success, productDetails); });
}

} // namespace Orvik
