#pragma once
// The account channel of the desktop player and the editor. With the developer mode (--dev)
// it plays the SDK at once with a test account: login answers with test values, products cost
// "US$9.9". Without it there is no publisher account on the desktop: logins and product
// requests answer failure and the user source is empty. Payments go to the store stand-in, a
// process of its own on loopback (SetStore): its answer, with its signed receipt as the
// message of a success, comes back before Pay returns. Without a store Pay answers Failed.
//
// Answers go to the listener (the facade, which queues them to the main thread) inside the
// request; the pay callback is called directly, on the caller's thread.

#include "player/sdk/ISDKAccount.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Channels::Editor
{

class SDKAccount final : public Interface::ISDKAccount
{
public:
    // openUrl opens an address in the system's browser (null: the address is only logged).
    explicit SDKAccount(bool developerMode, std::function<void(const std::string&)> openUrl = {});

    // The store stand-in's address ("http://127.0.0.1:PORT/"); empty: this desktop has no store.
    static void SetStore(const std::string& url);
    static const std::string& Store();
    static bool HasStore() { return !Store().empty(); }
    // The answer the --fake-pay run's store is started with (success, failed, cancelled or
    // unknown); none without the option.
    static void SetFakePay(std::optional<Interface::PayResult> result);
    static std::optional<Interface::PayResult> FakePay();
    // "success", "failed", "cancelled", "unknown"; none for any other text.
    static std::optional<Interface::PayResult> ParseFakePay(const std::string& text);

    static constexpr int32_t GuestUserType = 10;
    static constexpr int32_t FacebookUserType = 11;

    void SetListener(Interface::ISDKAccountListener* listener) override { m_SdkAccountListener = listener; }
    void AutoLogin() override;
    void ThirdPartyLogin(const std::string& loginType) override;
    void Logout() override;
    bool IsLogin() override { return m_DeveloperMode; }
    void BindUserID(const std::string&, const std::string&) override {}
    void TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                        const std::string& eventValue) override;
    void EnterServer(const std::string&, const std::string&, const std::string&, int32_t, int32_t, int64_t,
                     int32_t) override
    {
    }
    void GotoSupport() override {}
    void Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel, const std::string& serverId,
             const std::string& productId, int32_t purchaseType, const std::string& cpOrderId,
             const std::string& cpProductId, const std::string& timestamp, Interface::PayCallback payCallback) override;
    void OpenURL(const std::string& url) override;
    void UnbindPlatform(int32_t unbindType) override;
    void GetUserSource() override;
    bool GetOpenGamePointStatus() override { return false; }
    void RequestProductDetail(const std::vector<std::string>& productIDList) override;

private:
    void AnswerLogin(int32_t userType, const char* userId, const char* signatureSeed, const char* time);

    bool m_DeveloperMode = false;
    std::function<void(const std::string&)> m_OpenUrl;
    Interface::ISDKAccountListener* m_SdkAccountListener = nullptr; // the facade, borrowed
};

} // namespace Channels::Editor
