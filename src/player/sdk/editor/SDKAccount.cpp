/*
 * Plays the publisher SDK on the desktop. Login, user-source and product requests are answered
 * before they return: with fixed test values in developer mode, with a failure or an empty text
 * otherwise. Pay posts the order to the store set with SetStore, waits for the reply and turns it
 * into a result for the callback. The store address and the fake pay result are process-wide,
 * shared by all instances.
 */
#include "player/sdk/editor/SDKAccount.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/util/Base64Helper.h"
#include "platform/core/Log.h"
#include "platform/framework/HttpClient.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Channels::Editor
{
using Platform::Log;

namespace
{
constexpr const char* NoAccountMessage = "the publisher account is not available on this build";
constexpr const char* NoStoreMessage = "payments are not available on this build";

// A login signature of the SDK's form (344 Base64 characters) made from a seed text: plainly
// a test value, so no real signature ever ships in the game.
std::string TestSignature(const char* seed)
{
    // 258 bytes give the 344 characters: 258 / 3 * 4. The guest seed has 34 characters, so eight
    // copies make 272 bytes and the resize cuts them to 258. The seed must not be empty, or the
    // loop would not end.
    const std::string text = seed;
    std::string bytes;
    while (bytes.size() < 258)
        bytes += text;
    bytes.resize(258);
    return Orvik::Base64Helper::Encode(bytes);
}

bool IsWebAddress(const std::string& url)
{
    // Searching from position 0 makes rfind a plain prefix test. Case counts, so an upper-case
    // scheme is not taken as a web address.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
} // namespace

SDKAccount::SDKAccount(bool developerMode, std::function<void(const std::string&)> openUrl)
    : m_DeveloperMode(developerMode), m_OpenUrl(std::move(openUrl))
{
}

void SDKAccount::AnswerLogin(int32_t userType, const char* userId, const char* signatureSeed, const char* time)
{
    // The listener is called straight from the request; when it is the facade, the answer is
    // queued there and the game hears it later.
    if (m_SdkAccountListener == nullptr) return;
    if (!m_DeveloperMode)
    {
        m_SdkAccountListener->OnLogin(false, 0, "", "", "", NoAccountMessage, "");
        return;
    }
    m_SdkAccountListener->OnLogin(true, userType, userId, TestSignature(signatureSeed), time,
                                  "Desktop channel login with fixed data", "HK");
}

void SDKAccount::AutoLogin()
{
    AnswerLogin(GuestUserType, "1000000001", "editor simulation guest signature ", "1700000000");
}

void SDKAccount::ThirdPartyLogin(const std::string& /*loginType*/)
{
    // Whatever login type is asked for, the answer is the Facebook test user, whose id and
    // signature differ from the guest's.
    AnswerLogin(FacebookUserType, "1000000002", "editor simulation facebook signature ", "1700000100");
}

void SDKAccount::Logout()
{
    if (m_SdkAccountListener) m_SdkAccountListener->OnLogout(true, "");
}

void SDKAccount::TrackGameEvent(const std::string& eventName, const std::string& eventKey,
                                const std::string& eventValue)
{
    // no publisher SDK to send to: the event is only shown to the developer
    Log::Debug("Game event {0} {1} {2}", eventName, eventKey, eventValue);
}

namespace
{
std::optional<Interface::PayResult>& FakePaySlot()
{
    // Made on the first call, so the value can be set before any channel exists; it starts as
    // none.
    static std::optional<Interface::PayResult> s_Result;
    return s_Result;
}

std::string& StoreSlot()
{
    static std::string s_Url;
    return s_Url;
}
} // namespace

void SDKAccount::SetStore(const std::string& url)
{
    // Store() is then empty or ends in a slash, so Pay can append "pay" directly. The empty test
    // must come first, as back() on an empty string is undefined.
    StoreSlot() = url.empty() || url.back() == '/' ? url : url + "/";
}

const std::string& SDKAccount::Store()
{
    return StoreSlot();
}

namespace
{
// The store's answer text to a result; none for a text that is no answer.
std::optional<Interface::PayResult> StoreResult(const std::string& text)
{
    // Words must match exactly, so "Success" is none. The word "unknown" is a proper answer; none
    // marks a text that Pay logs as an error before it reports Unknown too.
    if (text == "success") return Interface::PayResult::Success;
    if (text == "failed") return Interface::PayResult::Failed;
    if (text == "cancelled") return Interface::PayResult::Canceled;
    if (text == "unknown") return Interface::PayResult::Unknown;
    return std::nullopt;
}
} // namespace

void SDKAccount::SetFakePay(std::optional<Interface::PayResult> result)
{
    FakePaySlot() = result;
}

std::optional<Interface::PayResult> SDKAccount::FakePay()
{
    return FakePaySlot();
}

std::optional<Interface::PayResult> SDKAccount::ParseFakePay(const std::string& text)
{
    if (text == "success") return Interface::PayResult::Success;
    if (text == "failed") return Interface::PayResult::Failed;
    if (text == "cancelled") return Interface::PayResult::Canceled;
    if (text == "unknown") return Interface::PayResult::Unknown;
    return std::nullopt;
}

void SDKAccount::Pay(const std::string& roleId, const std::string&, int32_t, const std::string&,
                     const std::string& productId, int32_t, const std::string& cpOrderId,
                     const std::string& cpProductId, const std::string&, Interface::PayCallback payCallback)
{
    // Captures by reference, which holds only because each call comes before Pay returns. An empty
    // callback is skipped, but the order is still sent to the store.
    const auto answer = [&](Interface::PayResult result, const std::string& message)
    {
        if (payCallback) payCallback(result, productId, cpOrderId, message);
    };
    // Nothing has been sent yet, so Failed is certain here; once the exchange has started, a
    // missing answer can only be Unknown.
    if (!HasStore())
    {
        Log::Warning("SDKAccount: Pay refused for {0}: there is no store on this desktop", productId);
        return answer(Interface::PayResult::Failed, NoStoreMessage);
    }
    int64_t player = 0;
    try
    {
        // stoll throws on text that does not start with a number and on overflow, and both become
        // player 0; "12ab" gives 12.
        player = std::stoll(roleId);
    }
    catch (const std::exception&)
    {
        player = 0;
    }
    const nlohmann::json body = {{"order", cpOrderId}, {"product", cpProductId}, {"player", player}};
    Platform::HttpRequestSpec spec;
    spec.url = Store() + "pay";
    spec.post = true;
    // The dump is kept in a variable because assign takes two iterators, and both must come from
    // the same string.
    const std::string text = body.dump();
    spec.body.assign(text.begin(), text.end());
    spec.contentType = "application/json";
    spec.timeoutSeconds = 10.0f;
    // A loopback exchange of a few bytes: the store answers before Pay returns.
    const std::shared_ptr<Platform::HttpOperation> exchange = Platform::HttpClient::Perform(spec);
    if (!exchange->IsSuccess())
    {
        // The store may have taken the payment: the order waits for it at the next start.
        Log::Error("SDKAccount: the store at {0} did not answer the payment of order {1} ({2} {3}); it stays pending",
                   Store(), cpOrderId, exchange->StatusCode(),
                   exchange->Error().empty() ? exchange->Text() : exchange->Error());
        return answer(Interface::PayResult::Unknown, "");
    }
    const nlohmann::json reply = nlohmann::json::parse(exchange->Text(), nullptr, false);
    // The tests run in this order to guard the read: a failed parse is no object, a const json
    // must not be indexed by a missing key, and get on a non-string throws.
    const std::optional<Interface::PayResult> result =
        reply.is_object() && reply.contains("result") && reply["result"].is_string()
            ? StoreResult(reply["result"].get<std::string>())
            : std::nullopt;
    if (!result)
    {
        Log::Error("SDKAccount: the store's answer to order {0} is not one: {1}", cpOrderId,
                   exchange->Text().substr(0, 200));
        return answer(Interface::PayResult::Unknown, "");
    }
    // A result was found, so reply is known to be an object. {"result":"success","receipt":"r1"}
    // reports Success with message r1; with "failed" the receipt is dropped and the message is
    // empty.
    const std::string receipt =
        reply.contains("receipt") && reply["receipt"].is_string() ? reply["receipt"].get<std::string>() : "";
    Log::Info("SDKAccount: the store answers order {0} of {1}: {2}", cpOrderId, productId,
              reply["result"].get<std::string>());
    answer(*result, *result == Interface::PayResult::Success ? receipt : std::string());
}

void SDKAccount::OpenURL(const std::string& url)
{
    // only web pages: the address opens outside the game
    if (!IsWebAddress(url))
    {
        Log::Error("SDKAccount: OpenURL refused {0}: not a web address", url);
        return;
    }
    if (m_OpenUrl)
        m_OpenUrl(url);
    else
        Log::Info("SDKAccount: OpenURL {0}", url);
}

void SDKAccount::UnbindPlatform(int32_t unbindType)
{
    Log::Info("Call UnbindPlatform unbindType {0}", unbindType);
}

void SDKAccount::GetUserSource()
{
    // Outside developer mode an empty source is still answered, so a caller waiting for
    // OnGetUserSource is not left without one.
    if (m_SdkAccountListener) m_SdkAccountListener->OnGetUserSource(m_DeveloperMode ? "editor_test_source" : "");
}

void SDKAccount::RequestProductDetail(const std::vector<std::string>& productIDList)
{
    if (m_SdkAccountListener == nullptr) return;
    if (!m_DeveloperMode) return m_SdkAccountListener->OnGetProductDetail(false, {});
    // Each id asked for is answered as an existing product at one price, 9900000 millionths being
    // 9.9 dollars; no ids give a success with an empty list.
    std::vector<Interface::ProductDetail> products;
    products.reserve(productIDList.size());
    for (const std::string& id : productIDList)
        products.push_back({id, "USD", "US$9.9", 9900000});
    m_SdkAccountListener->OnGetProductDetail(true, products);
}

} // namespace Channels::Editor
