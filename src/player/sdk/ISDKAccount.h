#pragma once
// What every account channel offers (requests, in slot order) and what it answers
// (ISDKAccountListener). A channel stands for the publisher's account and payment SDK on
// one platform; the game reaches it only through the facade Orvik::SDKAccount.
//
// Threads: requests are made on the main thread. Answers may come on any thread; the facade
// queues login, logout, user-source and product-detail answers to the main thread, and the
// channels queue pay results themselves (MainThreadPost).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Channels::Interface
{

// The result of a payment as the game sees it; the numbers are stored and sent.
enum class PayResult : int32_t
{
    Success = 0,
    Failed = 1,
    Canceled = 2,
    Unknown = 3,
};

// One store product as the SDK describes it; the fields are also the JSON keys of the
// product-detail answer.
struct ProductDetail
{
    std::string productId;
    std::string currencyCode; // e.g. "USD"
    std::string price;        // as the store displays it
    int64_t priceMicros = 0;  // millionths of the currency unit

    bool operator==(const ProductDetail&) const = default;
};

// (result, productId, cpOrderId, message); always called on the main thread.
using PayCallback = std::function<void(PayResult result, const std::string& productId, const std::string& cpOrderId,
                                       const std::string& message)>;

// Runs an action on the main thread later, in the order posted; callable from any thread.
using MainThreadPost = std::function<void(std::function<void()> action)>;

class ISDKAccountListener
{
public:
    virtual ~ISDKAccountListener() = default;
    // userType as the SDK reports it: 10 guest, 11 Facebook. The signature and user id are
    // credentials: never log them.
    virtual void OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                         const std::string& timestamp, const std::string& message, const std::string& area) = 0;
    virtual void OnLogout(bool success, const std::string& message) = 0;
    virtual void OnGetUserSource(const std::string& userSource) = 0;
    // productDetails is empty when success is false.
    virtual void OnGetProductDetail(bool success, const std::vector<ProductDetail>& productDetails) = 0;
};

class ISDKAccount
{
public:
    virtual ~ISDKAccount() = default;
    // Borrowed: the listener outlives the channel (the facade owns the channel).
    virtual void SetListener(ISDKAccountListener* listener) = 0;
    virtual void AutoLogin() = 0;                                   // answer: OnLogin
    virtual void ThirdPartyLogin(const std::string& loginType) = 0; // answer: OnLogin
    virtual void Logout() = 0;                                      // answer: OnLogout
    virtual bool IsLogin() = 0;
    virtual void BindUserID(const std::string& distinctId, const std::string& playerId) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                                const std::string& eventValue) = 0;
    virtual void EnterServer(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                             int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel) = 0;
    virtual void GotoSupport() = 0;
    // timestamp is the remark the facade has already turned into Base64.
    virtual void Pay(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                     const std::string& serverId, const std::string& productId, int32_t purchaseType,
                     const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp,
                     PayCallback payCallback) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void UnbindPlatform(int32_t unbindType) = 0;
    virtual void GetUserSource() = 0; // answer: OnGetUserSource
    virtual bool GetOpenGamePointStatus() = 0;
    virtual void RequestProductDetail(const std::vector<std::string>& productIDList) = 0; // answer: OnGetProductDetail
};

} // namespace Channels::Interface
